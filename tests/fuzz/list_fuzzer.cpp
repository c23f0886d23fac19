// Any bytes as a list block (the target adds the two closing NULs), read with
// types and text sizes drawn from the input: every text copied is terminated
// inside its buffer and the cursor never leaves the block.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "ruvize_error_codes.h"
#include "ruvize32.h"
#include "scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const int reads = input.ConsumeIntegralInRange(1, 64);
  std::vector<short> types(static_cast<std::size_t>(reads));
  std::vector<short> sizes(static_cast<std::size_t>(reads));
  for (int i = 0; i < reads; ++i) {
    types[i] = input.ConsumeIntegralInRange<short>(0, 3);
    sizes[i] = input.ConsumeIntegralInRange<short>(-2, 300);
  }
  std::vector<char> block = input.ConsumeRemainingBytes<char>();
  block.push_back('\0');
  block.push_back('\0');
  const char* end = block.data() + block.size();

  char* cursor = nullptr;
  for (int i = 0; i < reads; ++i) {
    // Exactly the size the call is told, so that ASan sees an overrun.
    std::vector<char> text(sizes[i] > 0 ? static_cast<std::size_t>(sizes[i]) : 1, '#');
    char* before = cursor;
    short code = -1;
    short done = VurOvareGetListItem(types[i], block.data(), &cursor, text.data(), sizes[i], &code);
    Require(done == (code == ErrNone ? 1 : 0), "result and code disagree");
    if (sizes[i] < 1) {
      Require(done == 1 && cursor == before, "a read without room changed something");
      continue;
    }
    if (done || code == ErrNoMoreItems) {
      Require(std::memchr(text.data(), '\0', text.size()) != nullptr, "a text is not terminated");
    }
    if (done) {
      Require(cursor > block.data() && cursor < end, "the cursor left the block");
    } else {
      Require(cursor == before, "a failed read moved the cursor");
    }
  }
  return 0;
}
