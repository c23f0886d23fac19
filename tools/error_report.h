// Reporting the library's failures: the code, its Swedish text (with the
// failing statement for a compile error) and an English gloss.
#pragma once

// English meaning of a library error code; a fallback for unknown codes.
const char* ErrorGloss(int code);

// Prints "ruvize: what: error CODE", the library's text, its context when the
// session holds one, and meaning (the code's gloss when null), to standard
// error.
void ReportLibraryError(const char* what, short session, short code,
                        const char* meaning = nullptr);

// Prints "ruvize: message" to standard error.
void ReportError(const char* message);
