// Numbers and angles as a description is written: every number reads back
// as the double it was, every angle in a DEG form that cannot be misread.
#pragma once
#include <string>

// The shortest decimal that reads back as value, without an exponent where
// one is not needed.
std::string NumberText(double value);

// "15 30 12.5 DEG": degrees, minutes and seconds (to a microsecond of arc)
// as three fields. A negative angle carries its sign on every field that is
// not 0, since the reader combines the fields as DD*10000 + MM*100 + SS.
std::string DegAngle(double radians);

// Decimal degrees for comments: "-3.5".
std::string DecimalDegrees(double radians);
