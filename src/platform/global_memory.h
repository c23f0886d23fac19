// The blocks in which lists are handed to callers: one contiguous, zeroed
// block each, valid until released.
#pragma once
#include <cstddef>

char* AllocateListBlock(std::size_t size);  // zeroed; null when memory is exhausted
// The part beyond the old size is zeroed; null on failure, the old block kept.
char* GrowListBlock(char* block, std::size_t newSize);
void FreeListBlock(char* block);  // a null block is no error
// The bytes a block holds, at least the size it was made or grown to.
std::size_t ListBlockSize(char* block);
