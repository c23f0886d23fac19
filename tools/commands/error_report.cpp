#include "error_report.h"

#include <cstdio>
#include <string_view>

#include "error_hints.h"
#include "ruvize32.h"
#include "text_encoding.h"

namespace {

// "ruvize: what: error CODE", the Swedish text, what it points at, and
// meaning, or the code's explanation when null.
void Report(const char* what, int code, std::string_view text, std::string_view at,
            const char* meaning) {
  std::fprintf(stderr, "ruvize: %s: error %d\n  %s\n", what, code, Windows1252ToUtf8(text).c_str());
  if (!at.empty()) std::fprintf(stderr, "  at: %s\n", UserTextToUtf8(at).c_str());
  std::fprintf(stderr, "  meaning: %s\n",
               meaning != nullptr ? meaning : ruvize::ErrorExplanation(code));
  PrintErrorHints(code, at);
}

}  // namespace

void ReportLibraryError(const char* what, short session, short code, const char* meaning) {
  char text[512];
  VurOvareGetErrorText(session, code, sizeof text, text);
  std::string_view all(text);
  std::size_t lineFeed = all.find('\n');
  Report(what, code, all.substr(0, lineFeed),
         lineFeed != std::string_view::npos ? all.substr(lineFeed + 1) : std::string_view(),
         meaning);
}

void ReportCompileError(const char* what, const ruvize::Error& error) {
  Report(what, error.code, error.text, error.statement, error.explanation.c_str());
}

void ReportError(const char* message) { std::fprintf(stderr, "ruvize: %s\n", message); }
