// The C++ engine from the installed headers and static library, reading the
// configuration beside the installed shared library: a failed compile gives
// its code and text, and the tool's helpers name its cause.
#include <cstdio>

#include <ruvize.hpp>
#include <ruvize_error_codes.h>
#include <ruvize_tool_support.hpp>

int main() {
  if (!ruvize::UseLibraryFile(RUVIZE32_LIBRARY)) return 1;
  const ruvize::Compiled compiled =
      ruvize::CompileText("FSYSTEM A/\nTSYSTEM B/\nNONSENSE/\nSLUT/\n");
  if (compiled || compiled.error.code != ErrBadKeyword) return 1;
  if (ruvize::LikelyCauses("FSYSTEM A TSYSTEM B").size() != 1) return 1;
  std::printf("%s\n", compiled.error.text.c_str());
  return 0;
}
