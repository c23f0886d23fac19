/*
 * Turns the text of a case file into blocks of checks. SplitLines joins continuation lines, and
 * Reader handles the resulting directives in order, keeping the current direction, tolerance and
 * accepted point until a check copies them. Faults are stored in the blocks instead of stopping
 * the reading, so the caller still gets the blocks that follow. Definitions live in a map shared
 * with included files.
 */
#include "support/case_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

constexpr const char* CasesDir = RUVIZE32_TEST_DIR "/cases/";

struct Line {
  int number;
  std::string directive;
  std::string rest;  // continuation lines joined with '\n'
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string Trimmed(const std::string& s) {
  // Both loops stop where begin meets end, so a string of blanks gives an empty one.
  std::size_t begin = 0, end = s.size();
  while (begin < end && IsBlank(s[begin])) ++begin;
  while (end > begin && IsBlank(s[end - 1])) --end;
  return s.substr(begin, end - begin);
}

bool ReadText(const std::string& path, std::string* text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::stringstream content;
  content << file.rdbuf();
  *text = content.str();
  return true;
}

// A line starting with a blank continues the one before; '#' starts a comment line.
std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    const std::string line = Trimmed(raw);
    // Tested on the trimmed line, so an indented '#' is a comment too. Skipped lines do not end a
    // directive: a continuation may follow them.
    if (line.empty() || line[0] == '#') continue;
    // With no directive before it, an indented line starts one itself. A joined directive keeps
    // the number of its first line.
    if (IsBlank(raw[0]) && !lines.empty()) {
      lines.back().rest += "\n" + line;
      continue;
    }
    const std::size_t space = line.find_first_of(" \t");
    lines.push_back({number, line.substr(0, space),
                     space == std::string::npos ? "" : Trimmed(line.substr(space))});
  }
  return lines;
}

// Splits at line feeds as well, so the words of a point or tolerance may run over continuation
// lines.
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool Number(const std::string& word, double* value) {
  char* end = nullptr;
  *value = std::strtod(word.c_str(), &end);
  // The whole word must be consumed: "1.5x" stops at the 'x' and is refused, though *value has
  // been written by then.
  return !word.empty() && *end == '\0';
}

// The size of one unit in metres or radians.
bool Unit(const std::string& name, double* size, bool* angle) {
  static const std::map<std::string, std::pair<double, bool>> units = {
      {"m", {1, false}},
      {"mm", {1e-3, false}},
      {"um", {1e-6, false}},
      {"nm", {1e-9, false}},
      {"rad", {1, true}},
      {"deg", {RadiansPerDegree, true}},
      {"arcsec", {RadiansPerDegree / 3600, true}}};
  const auto found = units.find(name);
  if (found == units.end()) return false;
  *size = found->second.first;
  *angle = found->second.second;
  return true;
}

// While inBlock_ is set, blocks.back() is the open block, and Fail, Check and EndBlock rely on
// that.
class Reader {
 public:
  Reader(std::string file, std::map<std::string, std::string>* definitions)
      : file_(std::move(file)), definitions_(definitions) {}

  void Read(const std::string& text) {
    for (const Line& line : SplitLines(text)) Directive(line);
    EndBlock();
  }

  std::vector<CaseBlock> blocks;

 private:
  // Before the first block is opened, each fault gets a block of its own to carry it. Inside a
  // block only the first fault is kept, so later ones that merely follow from it do not hide it.
  void Fail(int line, const std::string& why) {
    if (!inBlock_) {
      blocks.push_back({});
      blocks.back().file = file_;
      blocks.back().line = line;
      blocks.back().name = "fault_at_line_" + std::to_string(line);
    }
    CaseBlock& b = blocks.back();
    if (b.problem.empty()) {
      b.problem = why;
      b.problemLine = line;
    }
  }

  // Escapes (\n, \\, \xHH) resolved and ${NAME} replaced by its definition.
  bool Text(const std::string& raw, int line, std::string* out) {
    out->clear();
    for (std::size_t i = 0; i < raw.size(); ++i) {
      // A backslash at the very end has nothing to escape and is copied as it is.
      if (raw[i] == '\\' && i + 1 < raw.size()) {
        const char c = raw[++i];
        if (c == 'n') {
          *out += '\n';
        } else if (c == '\\') {
          *out += '\\';
        } else if (c == 'x' && i + 2 < raw.size() &&
                   std::isxdigit(static_cast<unsigned char>(raw[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(raw[i + 2]))) {
          *out += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
          // Stops on the second digit; the loop's own step moves past it.
          i += 2;
        } else {
          Fail(line, std::string("unknown escape \\") + c);
          return false;
        }
      } else if (raw.compare(i, 2, "${") == 0) {
        const std::size_t close = raw.find('}', i);
        // Without a closing brace the name runs to the end of the text, and the fault message
        // below shows it. A definition's text is inserted without being scanned again.
        const std::string name = raw.substr(i + 2, close - i - 2);
        const auto found = definitions_->find(name);
        if (close == std::string::npos || found == definitions_->end()) {
          Fail(line, "nothing is defined as " + name);
          return false;
        }
        *out += found->second;
        i = close;
      } else {
        *out += raw[i];
      }
    }
    return true;
  }

  bool Point(const Line& l, double* point) {
    const auto words = Words(l.rest);
    if (words.size() == 3 && Number(words[0], &point[0]) && Number(words[1], &point[1]) &&
        Number(words[2], &point[2])) {
      return true;
    }
    Fail(l.number, "a point is three numbers: " + l.rest);
    return false;
  }

  // "VALUE UNIT [VALUE UNIT]": the pair's tolerance, then the third's (exact if left out).
  bool Tolerance(const std::vector<std::string>& words, std::size_t first, int line,
                 CaseTolerance* t) {
    const std::size_t n = words.size() - first;
    double value[2], size[2];
    bool angle[2];
    // The bound of 4 keeps the index within the two-element arrays; longer lists skip the loop and
    // are refused below.
    for (std::size_t i = 0; i < n / 2 && n <= 4; ++i) {
      if (!Number(words[first + 2 * i], &value[i]) ||
          !Unit(words[first + 2 * i + 1], &size[i], &angle[i])) {
        Fail(line, "a tolerance is a number and a unit (m mm um nm rad deg arcsec)");
        return false;
      }
    }
    // The third component is a length, so an angle is refused there. "5 mm 1 m" gives a pair
    // tolerance of 0.005 and a third of 1.
    if ((n != 2 && n != 4) || (n == 4 && angle[1])) {
      Fail(line, "a tolerance is one or two numbers with units, the second a length");
      return false;
    }
    *t = {value[0] * size[0], angle[0], n == 4 ? value[1] * size[1] : 0.0};
    return true;
  }

  // Closes the open block, if there is one. Name comes after the other checks, and since Fail
  // keeps the first fault, a duplicate is reported only for a block without an earlier one.
  void EndBlock() {
    if (inBlock_ && acceptPending_) Fail(acceptLine_, "an accepted point is never checked");
    if (inBlock_ && blocks.back().checks.empty())
      Fail(blocks.back().line, "a block checks nothing");
    if (inBlock_) Name(blocks.back());
    acceptPending_ = false;
    haveAccept_ = false;
  }

  // A hash (FNV-1a) of the block's directives; a block the same as one before
  // it fails, under a name of its own.
  void Name(CaseBlock& b) {
    uint32_t hash = 2166136261u;
    // The unsigned char keeps bytes above 0x7f from being sign-extended before the exclusive or;
    // the product wraps at 32 bits.
    for (const unsigned char c : written_) hash = (hash ^ c) * 16777619u;
    // Eight hexadecimal digits and the NUL.
    char name[9];
    std::snprintf(name, sizeof name, "%08x", static_cast<unsigned>(hash));
    b.name = name;
    // emplace leaves an existing entry alone, so on a repeat first->second is still the line of
    // the earlier block.
    const auto [first, fresh] = names_.emplace(b.name, b.line);
    if (!fresh) {
      Fail(b.line, "the same block as line " + std::to_string(first->second));
      b.name += "_" + std::to_string(b.line);
    }
  }

  void Open(const Line& l, std::string description, std::string fixture) {
    // Must come before push_back, while blocks.back() is still the previous block and written_
    // still holds its directives.
    EndBlock();
    blocks.push_back({});
    CaseBlock& b = blocks.back();
    b.file = file_;
    b.line = l.number;
    b.forward = std::move(description);
    b.fixture = std::move(fixture);
    inBlock_ = true;
    // Direction and tolerance do not carry over from one block to the next.
    inverse_ = false;
    haveTolerance_ = false;
    written_.clear();
  }

  static bool HasInverse(const CaseBlock& b) { return b.computedInverse || !b.inverse.empty(); }

  // Takes the directive before ${NAME} is replaced, so changing a definition does not rename the
  // blocks that use it.
  void Write(const Line& l) { written_ += l.directive + " " + l.rest + "\n"; }

  void Check(const Line& l, CaseCheck check) {
    check.line = l.number;
    check.inverse = inverse_;
    blocks.back().checks.push_back(check);
  }

  void Directive(const Line& l) {
    const std::string& d = l.directive;
    std::string text;
    if (d == "define") {
      // The line feed counts as a separator, so the text may begin on a continuation line.
      const std::size_t space = l.rest.find_first_of(" \t\n");
      if (space == std::string::npos) return Fail(l.number, "define NAME TEXT");
      // References are resolved here, so a definition can use only names defined before it, and
      // redefining one of those later does not change it.
      if (Text(Trimmed(l.rest.substr(space + 1)), l.number, &text)) {
        (*definitions_)[l.rest.substr(0, space)] = text;
      }
      return;
    }
    if (d == "include") {
      if (!ReadText(std::string(CasesDir) + l.rest, &text))
        return Fail(l.number, "cannot read " + l.rest);
      // Shares the map, so definitions made in the included file hold for the rest of this one.
      // Its direction, tolerance and blocks stay its own.
      Reader included(l.rest, definitions_);
      included.Read(text);
      // An included file leaves a block behind if it opens one or if it has a fault; either way
      // the fault is reported at the include line.
      if (!included.blocks.empty()) {
        const CaseBlock& first = included.blocks.front();
        Fail(l.number, first.problem.empty() ? l.rest + " is included for its definitions only"
                                             : l.rest + ":" + std::to_string(first.problemLine) +
                                                   ": " + first.problem);
      }
      return;
    }
    if (d == "operation") {
      if (Text(l.rest, l.number, &text)) Open(l, text, "");
      // Follows Open, which clears written_, so that the opening directive is part of the block's
      // hash.
      Write(l);
      return;
    }
    if (d == "fixture") {
      const std::string path = std::string(CasesDir) + l.rest;
      if (!std::ifstream(path, std::ios::binary)) return Fail(l.number, "cannot read " + l.rest);
      Open(l, "", path);
      Write(l);
      return;
    }
    if (!inBlock_) return Fail(l.number, d + " before the first operation");
    Write(l);
    // The reference stays valid through the calls below, as Fail adds no block while one is open.
    CaseBlock& b = blocks.back();
    if (d == "inverse") {
      // A bare "inverse" asks for the inverse the library computes; with text after it, that text
      // is the reverse description.
      b.computedInverse = l.rest.empty();
      if (!b.computedInverse && Text(l.rest, l.number, &text)) b.inverse = text;
    } else if (d == "ellipsoids") {
      b.ellipsoidFile = std::string(CasesDir) + l.rest;
    } else if (d == "direction") {
      if (l.rest != "forward" && l.rest != "inverse")
        return Fail(l.number, "direction forward or inverse");
      // Holds for the checks that follow until another direction or a new block.
      inverse_ = l.rest == "inverse";
      if (inverse_ && !HasInverse(b)) Fail(l.number, "no inverse is given");
    } else if (d == "tolerance") {
      // A faulty tolerance also withdraws the one before it.
      haveTolerance_ = Tolerance(Words(l.rest), 0, l.number, &tolerance_);
    } else if (d == "accept") {
      if (acceptPending_) Fail(acceptLine_, "an accepted point is never checked");
      // acceptPending_ ends with the first check that uses the point, while haveAccept_ stays set,
      // so a roundtrip can reuse a point that an expect has already checked.
      haveAccept_ = acceptPending_ = Point(l, accept_);
      acceptLine_ = l.number;
    } else if (d == "expect") {
      ExpectDirective(l);
    } else if (d == "roundtrip") {
      RoundTrip(l);
    } else if (d == "context") {
      // Only the latest check can take a context, and only once.
      if (b.checks.empty() || b.checks.back().kind != CaseCheck::Error ||
          b.checks.back().checkContext) {
        return Fail(l.number, "context follows an expected error");
      }
      if (Text(l.rest, l.number, &text)) {
        b.checks.back().checkContext = true;
        b.checks.back().context = text;
      }
    } else {
      Fail(l.number, "unknown directive " + d);
    }
  }

  void ExpectDirective(const Line& l) {
    const auto words = Words(l.rest);
    CaseCheck check;
    // An expected error needs neither point nor tolerance, and it leaves a pending point pending.
    if (!words.empty() && words[0] == "error") {
      double code;
      if (words.size() != 2 || !Number(words[1], &code)) return Fail(l.number, "expect error CODE");
      check.kind = CaseCheck::Error;
      check.code = static_cast<int32_t>(code);
      return Check(l, check);
    }
    if (!acceptPending_) return Fail(l.number, "expect without an accepted point");
    if (!haveTolerance_) return Fail(l.number, "no tolerance is given");
    if (!Point(l, check.expected)) return;
    std::copy(accept_, accept_ + 3, check.in);
    check.tolerance = tolerance_;
    // A second expect therefore needs an accept of its own.
    acceptPending_ = false;
    Check(l, check);
  }

  void RoundTrip(const Line& l) {
    if (!haveAccept_) return Fail(l.number, "roundtrip without an accepted point");
    if (!HasInverse(blocks.back())) return Fail(l.number, "no inverse is given");
    auto words = Words(l.rest);
    CaseCheck check;
    check.kind = CaseCheck::RoundTrip;
    std::size_t first = 0;
    double count;
    // A tolerance has two or four words, so an odd number means that a count comes first: "100 5
    // mm" is 100 trips within 5 mm, while "5 mm" is a single trip.
    if (words.size() % 2 == 1) {
      if (!Number(words[0], &count) || count < 1)
        return Fail(l.number, "roundtrip [COUNT] [TOLERANCE]");
      check.count = static_cast<int>(count);
      first = 1;
    }
    if (words.size() > first) {
      // Applies to this check alone; the block's tolerance_ is left as it was.
      if (!Tolerance(words, first, l.number, &check.tolerance)) return;
    } else if (haveTolerance_) {
      check.tolerance = tolerance_;
    } else {
      return Fail(l.number, "no tolerance is given");
    }
    std::copy(accept_, accept_ + 3, check.in);
    acceptPending_ = false;
    Check(l, check);
  }

  std::string file_;
  // Not owned; it must outlive the reader.
  std::map<std::string, std::string>* definitions_;
  bool inBlock_ = false;
  bool inverse_ = false;
  bool haveTolerance_ = false;
  CaseTolerance tolerance_;
  bool haveAccept_ = false;
  bool acceptPending_ = false;
  int acceptLine_ = 0;
  double accept_[3] = {};
  std::string written_;                // the block's directives so far
  std::map<std::string, int> names_;  // the blocks' names and lines
};

}  // namespace

void PrintTo(const CaseBlock& block, std::ostream* os) { *os << block.file << ":" << block.line; }

std::vector<CaseBlock> ReadCaseText(const std::string& name, const std::string& text) {
  std::map<std::string, std::string> definitions;
  Reader reader(name, &definitions);
  reader.Read(text);
  // The blocks hold copies of the expanded texts, so they do not depend on the map that ends here.
  return reader.blocks;
}

std::vector<CaseBlock> ReadCaseFile(const std::string& name) {
  std::string text;
  if (ReadText(std::string(CasesDir) + name, &text)) return ReadCaseText(name, text);
  // An unreadable file gives one block carrying the fault, not an empty list.
  CaseBlock unread;
  unread.file = name;
  unread.name = "unread";
  unread.problem = "cannot read " + std::string(CasesDir) + name;
  return {unread};
}

std::string CaseDefinition(const std::string& name) {
  std::map<std::string, std::string> definitions;
  std::string text;
  // The result is not tested: if the file cannot be read, text stays empty and the lookup below
  // reports the missing name.
  ReadText(std::string(CasesDir) + "definitions.cases", &text);
  Reader(std::string("definitions.cases"), &definitions).Read(text);
  const auto found = definitions.find(name);
  if (found == definitions.end()) {
    ADD_FAILURE() << "definitions.cases defines no " << name;
    return "";
  }
  return found->second;
}
