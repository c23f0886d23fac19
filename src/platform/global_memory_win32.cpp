// List blocks are movable global-memory blocks, locked once while the caller
// holds them; the handle is found again from the pointer.
#include "platform/global_memory.h"

#include <windows.h>

char* AllocateListBlock(std::size_t size) {
  HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (handle == nullptr) return nullptr;
  auto* block = static_cast<char*>(GlobalLock(handle));
  if (block == nullptr) GlobalFree(handle);
  return block;
}

char* GrowListBlock(char* block, std::size_t newSize) {
  if (block == nullptr) return AllocateListBlock(newSize);
  HGLOBAL handle = GlobalHandle(block);
  GlobalUnlock(handle);
  HGLOBAL grown = GlobalReAlloc(handle, newSize, GMEM_MOVEABLE | GMEM_ZEROINIT);
  // On failure the old block is kept, locked again as the caller had it.
  auto* locked = static_cast<char*>(GlobalLock(grown != nullptr ? grown : handle));
  return grown != nullptr ? locked : nullptr;
}

std::size_t ListBlockSize(char* block) { return GlobalSize(GlobalHandle(block)); }

void FreeListBlock(char* block) {
  if (block == nullptr) return;
  HGLOBAL handle = GlobalHandle(block);
  GlobalUnlock(handle);
  GlobalFree(handle);
}
