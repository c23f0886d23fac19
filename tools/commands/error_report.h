// Reporting the library's failures: the code, its Swedish text (with the
// failing statement for a compile error) and its English explanation.
#pragma once

#include "ruvize.hpp"

// Prints "ruvize: what: error CODE", the library's text, its context when the
// session holds one, and meaning (the code's explanation when null), to
// standard error.
void ReportLibraryError(const char* what, short session, short code,
                        const char* meaning = nullptr);
// The same for a failed compile or Inverse, with the error's own explanation.
void ReportCompileError(const char* what, const ruvize::Error& error);

// Prints "ruvize: message" to standard error.
void ReportError(const char* message);
