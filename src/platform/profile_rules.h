// What both private-profile layers refuse or quote so that a value written by
// the library reads back as it was written.
#pragma once

// Whether the section, key and value (null: a deletion) can be written so that
// they read back the same: no line break anywhere, a section without ']', a key
// without '=' that begins with neither '[' nor ';', no blanks at the names' ends.
bool ProfileWritable(const char* section, const char* key, const char* value);

// A value with blanks at its ends, or one in double quotes, is written quoted:
// reading removes blanks around a value and one pair of quotes.
bool ProfileValueNeedsQuotes(const char* value);
