#include "error_hints.h"

#include <cstdio>
#include <string>

#include "bare_name_search.h"
#include "ruvize_error_codes.h"
#include "ruvize_tool_support.hpp"
#include "text_encoding.h"

void PrintErrorHints(int code, std::string_view statement) {
  for (const std::string& cause : ruvize::LikelyCauses(statement)) {
    std::fprintf(stderr, "  likely: %s\n", UserTextToUtf8(cause).c_str());
  }
  if (code == ErrDescriptionNotFound || code == ErrEllipsoidFileNotFound) {
    PrintSearchDirectories();
  }
}
