// The name under which a catalogue entry can be found by an ELLIPSOID
// statement, which seeks the name without blanks and upper-cased, as the first
// place in the file where it stands followed by a blank, also at the end of a
// longer name.
#pragma once
#include <string>
#include <vector>

struct EllipsoidName {
  std::string stored;   // what to store; empty when refused
  std::string problem;  // why it is refused, or a note on how it was changed
};

// The name given, against the names already in the catalogue.
EllipsoidName StatementName(const std::string& given, const std::vector<std::string>& others);

// The name without blanks or tabs, as the catalogue keeps it.
std::string CatalogueName(const std::string& name);
