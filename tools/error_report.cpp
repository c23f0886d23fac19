#include "error_report.h"

#include <cstdio>
#include <string_view>

#include "error_hints.h"
#include "ruvize32.h"
#include "text_encoding.h"

namespace {

struct Gloss {
  int code;
  const char* text;
};

constexpr Gloss Glosses[] = {
    {1, "all twenty sessions are in use"},
    {2, "invalid session number"},
    {3, "the session is not active"},
    {4, "the description file is in none of the configured directories"},
    {5, "the ellipsoid file is in none of the configured directories"},
    {6, "programming error: invalid 'type' argument"},
    {7, "programming error: the list argument must be null"},
    {8, "programming error: a pointer argument is null"},
    {9, "there are no more items in the list"},
    {10, "programming error: a text argument is null"},
    {11, "cannot write VUROVARE.INI; the file may be read-only"},
    {101, "the ellipsoid file is missing, or wrongly named in VUROVARE.INI"},
    {102, "the description file is missing or cannot be read"},
    {103, "out of memory"},
    {104, "a word that is no keyword, or a keyword the statement does not take"},
    {105, "a statement ends too early or has fields left over, or SLUT/STOP is missing"},
    {106, "RETURN asks for other coordinates than its STACK saved"},
    {107, "RETURN names no earlier STACK"},
    {108, "inverse height formula with a factor of zero"},
    {109, "polynomial formula whose scale is not above zero"},
    {110, "INVERS is not allowed before a polynomial formula"},
    {111, "the inverse of the formula cannot be computed (singular matrix)"},
    {112, "no ellipsoid: none given yet, or the name is not in the ellipsoid file"},
    {113, "ellipsoid axis not above zero, or negative inverse flattening"},
    {114, "the central meridian's reference must be G or S"},
    {115, "the angle unit must be DEG, GON or SEC"},
    {116, "the system type must be PLAN before a second projection"},
};

}  // namespace

const char* ErrorGloss(int code) {
  for (const Gloss& gloss : Glosses) {
    if (gloss.code == code) return gloss.text;
  }
  return "no description of this error";
}

void ReportLibraryError(const char* what, short session, short code) {
  char text[512];
  VurOvareGetErrorText(session, code, sizeof text, text);
  std::string_view all(text);
  std::size_t lineFeed = all.find('\n');
  std::fprintf(stderr, "ruvize: %s: error %d\n  %s\n", what, code,
               Windows1252ToUtf8(all.substr(0, lineFeed)).c_str());
  std::string_view statement;
  if (lineFeed != std::string_view::npos) {
    statement = all.substr(lineFeed + 1);
    std::fprintf(stderr, "  at: %s\n", UserTextToUtf8(statement).c_str());
  }
  std::fprintf(stderr, "  meaning: %s\n", ErrorGloss(code));
  PrintErrorHints(code, statement);
}

void ReportError(const char* message) { std::fprintf(stderr, "ruvize: %s\n", message); }
