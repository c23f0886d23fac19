// The rules a table of step kinds keeps, as checks on any list of units: the
// kind table asserts them of itself (step_units.h), and the tests show that
// they refuse tables that break them.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "steps/step.h"

template <class... Units>
struct UnitList {};

namespace table_rules {

// The types the language gives its own kinds; no other lies below
// FirstAddedStepType.
constexpr int32_t LanguageStepTypes[] = {5,  6,  8,  9,  10, 11, 12, 13, 14, 18, 23, 24, 25,
                                         26, 30, 31, 32, 42, 43, 44, 45, 46, 47, 48, 50};

// A row of the table with the place of its unit in the list and its own place
// in the unit's Kinds; ownStatement: its type is also the code of a statement
// of its unit (CARTGEO, the inverse of GEOCART).
struct Row {
  StepKind kind;
  int unit;
  int place;
  bool ownStatement;
};

template <class Unit>
constexpr bool IsStatementOf(int32_t type) {
  if constexpr (requires { Unit::Statements; }) {
    for (int32_t keyword : Unit::Statements) {
      if (keyword == type) return true;
    }
  }
  return false;
}

template <class... Units>
consteval auto RowsOf(UnitList<Units...>) {
  std::array<Row, (std::size(Units::Kinds) + ... + 0)> rows{};
  std::size_t n = 0;
  int unit = 0;
  (
      [&] {
        int place = 0;
        for (const StepKind& kind : Units::Kinds) {
          rows[n++] = {kind, unit, place++, IsStatementOf<Units>(kind.type)};
        }
        ++unit;
      }(),
      ...);
  return rows;
}

// The inverse row that follows the forward one in its unit.
constexpr bool Pairs(const Row& inverse, const Row& forward) {
  return inverse.kind.inverse && !forward.kind.inverse && inverse.unit == forward.unit &&
         inverse.place == forward.place + 1;
}

template <class List>
consteval bool TypesAreUnique(List list) {
  const auto rows = RowsOf(list);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      if (rows[i].kind.type == rows[j].kind.type) return false;
    }
  }
  return true;
}

// A forward type's inverse number is its kind's alone, whether the kind has an
// inverse yet or not.
template <class List>
consteval bool NoTypeTakesAnInverseNumber(List list) {
  const auto rows = RowsOf(list);
  for (const Row& forward : rows) {
    if (forward.kind.inverse) continue;
    for (const Row& row : rows) {
      if (row.kind.type == InverseStepType(forward.kind.type) && !Pairs(row, forward)) {
        return false;
      }
    }
  }
  return true;
}

// Each inverse row follows the forward row of its method, takes what that
// gives and gives what it takes, and has its inverse number; only an inverse
// the language names with a statement of its own keeps that statement's code.
// A projection has its forward and its inverse row, in that order
// (ProjectionUnit reads them so).
template <class... Units>
consteval bool InversesFollowTheRule(UnitList<Units...> list) {
  const auto rows = RowsOf(list);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    if (!row.kind.inverse) continue;
    if (row.place == 0 || !Pairs(row, rows[i - 1])) return false;
    const StepKind& forward = rows[i - 1].kind;
    if (row.kind.takes != forward.gives || row.kind.gives != forward.takes) return false;
    const bool language = row.ownStatement && row.kind.type < FirstAddedStepType;
    if (row.kind.type != InverseStepType(forward.type) && !language) return false;
  }
  return ([] {
    if constexpr (requires { Units::Keyword; }) {
      return std::size(Units::Kinds) == 2 && !Units::Kinds[0].inverse && Units::Kinds[1].inverse;
    }
    return true;
  }() && ...);
}

// The language's kinds have exactly its types; every other forward type lies
// in the added range, below the inverses.
template <class List>
consteval bool TypesLieInTheirRanges(List list) {
  const auto rows = RowsOf(list);
  for (const Row& row : rows) {
    const int32_t type = row.kind.type;
    if (type < FirstAddedStepType) {
      bool fixed = false;
      for (int32_t language : LanguageStepTypes) fixed = fixed || type == language;
      if (!fixed) return false;
    } else if (!row.kind.inverse && type >= FirstAddedStepType + AddedInverseOffset) {
      return false;
    }
  }
  for (int32_t language : LanguageStepTypes) {
    bool listed = false;
    for (const Row& row : rows) listed = listed || row.kind.type == language;
    if (!listed) return false;
  }
  return true;
}

}  // namespace table_rules
