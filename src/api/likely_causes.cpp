// The likely cause of a failed compile, read from the failing statement as
// the library shows it.
#include <algorithm>
#include <cctype>
#include <iterator>

#include "reading/keywords.h"
#include "ruvize_tool_support.hpp"

namespace {

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    std::size_t end = text.find(' ', at);
    words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

Token KeywordOf(const std::string& word) {
  std::string upper;
  for (char c : word) {
    upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return LookUpKeyword(upper.c_str());
}

// Words that open a statement. The system types and ELLIPSOID are also
// operands of FORMEL and HTRANS.
constexpr Token StatementWords[] = {
    TokFsystem,       TokTsystem,  TokSystem, TokTffil,   TokHtyp,    TokArea,
    TokGrundmedelfel, TokResidual, TokXysub,  TokCartgeo, TokGeocart, TokStack,
    TokReturn,        TokFormel,   TokHtrans, TokProj,    TokSlut};
constexpr Token OperandsToo[] = {TokPlan, TokLatlong, TokCart, TokEllipsoid};

bool OpensStatement(Token word, Token before) {
  // std::find, not std::ranges::find, whose niebloid objects a debug build
  // would export from the shared library.
  auto among = [word](const auto& words) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
  };
  if (among(StatementWords)) return true;
  return among(OperandsToo) && before != TokFormel &&
         before != TokHtrans;
}

bool HasDecimalComma(const std::string& word) {
  for (std::size_t i = 1; i + 1 < word.size(); ++i) {
    if (word[i] == ',' && std::isdigit(static_cast<unsigned char>(word[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(word[i + 1]))) {
      return true;
    }
  }
  return false;
}

}  // namespace

namespace ruvize {

std::vector<std::string> LikelyCauses(std::string_view statement) {
  std::vector<std::string> causes;
  std::vector<std::string> words = Words(statement);
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (OpensStatement(KeywordOf(words[i]), KeywordOf(words[i - 1]))) {
      causes.push_back("a '/' is missing before '" + words[i] +
                       "', so two statements were read as one");
      break;
    }
  }
  for (const std::string& word : words) {
    if (HasDecimalComma(word)) {
      causes.push_back("'" + word + "' has a decimal comma; numbers take a decimal point");
      break;
    }
  }
  return causes;
}

}  // namespace ruvize
