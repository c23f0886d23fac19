// Line numbers past 2^31, on a text of more than 2 GiB that takes one
// mebibyte of memory: the same mebibyte of line feeds mapped over and over.
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "reading/reader.h"

namespace {

TEST(StatementLine, CountsPastThirtyOneBits) {
  constexpr std::size_t Piece = std::size_t{1} << 20;
  constexpr std::size_t Pieces = 2049;  // 2^31 + 2^20 line feeds
  const int file = memfd_create("line-feeds", 0);
  ASSERT_GE(file, 0);
  const std::string feeds(Piece, '\n');
  ASSERT_EQ(write(file, feeds.data(), Piece), static_cast<ssize_t>(Piece));

  const std::size_t size = (Pieces + 1) * Piece;
  auto* text = static_cast<char*>(
      mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0));
  ASSERT_NE(text, MAP_FAILED);
  for (std::size_t k = 0; k < Pieces; ++k) {
    ASSERT_NE(mmap(text + k * Piece, Piece, PROT_READ, MAP_SHARED | MAP_FIXED, file, 0),
              MAP_FAILED);
  }
  char* last = text + Pieces * Piece;
  ASSERT_EQ(mprotect(last, Piece, PROT_READ | PROT_WRITE), 0);
  constexpr char Statement[] = "SLUT/";
  std::memcpy(last, Statement, sizeof Statement - 1);

  EXPECT_EQ(StatementLine(text, Pieces * Piece + sizeof Statement - 1, 0),
            static_cast<int64_t>(Pieces * Piece) + 1);
  munmap(text, size);
  close(file);
}

}  // namespace
