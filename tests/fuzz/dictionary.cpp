// Prints the keyword table as a libFuzzer dictionary, so the fuzzers know the
// language without a second copy of its words.
#include <cstdio>
#include <cstring>

#include "reading/keywords.h"

int main() {
  for (const KeywordRow& row : KeywordTable) {
    std::size_t length = std::strlen(row.keyword);
    if (row.keyword[length - 1] == '#') --length;
    std::printf("\"%.*s\"\n", static_cast<int>(length), row.keyword);
  }
  std::printf("\"/\"\n\"/*\"\n\" \"\n\"\\x0A\"\n\"1.5D3\"\n");
  return 0;
}
