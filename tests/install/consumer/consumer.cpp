#include <cstdio>

#include <ruvize32.h>
#include <ruvize_names.hpp>

// The typed names stand alone, beside the C header.
static_assert(ruvize::NameOf(ruvize::OperandName::CentralMeridian) == "central_meridian");

int main() {
  char text[200];
  short code = 0;
  char* list = nullptr;
  if (VurOvareFreeList(&list, &code) != 1 || code != 0) return 1;
  if (!VurOvareGetErrorText(-1, 104, sizeof text, text)) return 1;
  std::printf("%s\n", text);
  return 0;
}
