// Reporting the library's failures: the code, its Swedish text (with the
// failing statement for a compile error) and its English explanation.
#pragma once

#include "ruvize.hpp"

// Prints "ruvize: what: error CODE", the library's text, its context when the
// session holds one, and the explanation, to standard error.
void ReportLibraryError(const char* what, short session, short code);
// The same for a failed compile.
void ReportCompileError(const char* what, const ruvize::Error& error);

// Prints "ruvize: message" to standard error.
void ReportError(const char* message);
