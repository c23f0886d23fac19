// The typed names as their texts in the messages of failed expectations.
#pragma once
#include <ostream>

#include "ruvize_names.hpp"

namespace ruvize {

inline void PrintTo(Keyword keyword, std::ostream* os) { *os << NameOf(keyword); }
inline void PrintTo(OperandName name, std::ostream* os) { *os << NameOf(name); }

}  // namespace ruvize
