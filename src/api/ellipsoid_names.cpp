// The names ELLIPSOID statements can find in the catalogue.
#include <cstdio>

#include "common/char_class.h"
#include "config/ellipsoid_catalogue.h"
#include "ruvize_tool_support.hpp"

namespace ruvize {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

EllipsoidName Refused(std::string problem) { return {"", std::move(problem)}; }

// Without blanks, as the catalogue keeps a name.
std::string Compact(std::string_view name) {
  std::string compact;
  for (char c : name) {
    if (c != ' ' && c != '\t') compact.push_back(c);
  }
  return compact;
}

}  // namespace

std::string SoughtEllipsoidName(std::string_view name) {
  std::string upper;
  for (char c : Compact(name)) upper.push_back(static_cast<char>(ToUpper(c)));
  return upper;
}

EllipsoidName StatementEllipsoidName(const std::string& given,
                                     const std::vector<std::string>& others) {
  const std::string compact = Compact(given);
  if (compact.empty()) return Refused("the ellipsoid name is empty");
  if (compact.size() >= static_cast<std::size_t>(EllipsoidNameSize)) {
    char limit[64];
    std::snprintf(limit, sizeof limit, "' is longer than the catalogue's %d characters",
                  EllipsoidNameSize - 1);
    return Refused("the ellipsoid name '" + compact + limit);
  }
  if (IsDigit(compact.front())) {
    return Refused("the ellipsoid name '" + compact +
                   "' begins with a digit, which an ELLIPSOID statement reads as the axis and "
                   "the inverse flattening");
  }
  if (compact.find('/') != std::string::npos) {
    return Refused("the ellipsoid name '" + compact +
                   "' holds a '/', which ends an ELLIPSOID statement");
  }
  const std::string upper = SoughtEllipsoidName(compact);
  for (const std::string& other : others) {
    if (EndsWith(other, upper) || EndsWith(upper, other)) {
      const std::string& shorter = upper.size() < other.size() ? upper : other;
      const std::string& longer = upper.size() < other.size() ? other : upper;
      return Refused("an ELLIPSOID statement seeking '" + shorter + "' may find '" + longer +
                     "' (a name is also found at the end of a longer one), and '" + other +
                     "' is in the catalogue; choose another name");
    }
  }
  if (upper == compact) return {upper, ""};
  return {upper, "stored as '" + upper + "', the form in which ELLIPSOID statements seek it"};
}

}  // namespace ruvize
