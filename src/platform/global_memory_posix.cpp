// Each block carries its size in front, so that growing can zero the new part.
#include "platform/global_memory.h"

#include <cstdint>
#include <cstring>

#include "platform/heap.h"

namespace {

// Keeps the texts as aligned as the heap's own blocks.
constexpr std::size_t HeaderSize = alignof(std::max_align_t);

std::size_t& SizeOf(char* block) {
  return *reinterpret_cast<std::size_t*>(block - HeaderSize);
}

}  // namespace

char* AllocateListBlock(std::size_t size) {
  if (size > SIZE_MAX - HeaderSize) return nullptr;
  auto* base = static_cast<char*>(HeapAllocate(HeaderSize + size));
  if (base == nullptr) return nullptr;
  char* block = base + HeaderSize;
  SizeOf(block) = size;
  return block;
}

char* GrowListBlock(char* block, std::size_t newSize) {
  if (block == nullptr) return AllocateListBlock(newSize);
  if (newSize > SIZE_MAX - HeaderSize) return nullptr;
  std::size_t oldSize = SizeOf(block);
  auto* base = static_cast<char*>(HeapReallocate(block - HeaderSize, HeaderSize + newSize));
  if (base == nullptr) return nullptr;
  char* grown = base + HeaderSize;
  if (newSize > oldSize) std::memset(grown + oldSize, 0, newSize - oldSize);
  SizeOf(grown) = newSize;
  return grown;
}

std::size_t ListBlockSize(char* block) { return SizeOf(block); }

void FreeListBlock(char* block) {
  if (block != nullptr) HeapRelease(block - HeaderSize);
}
