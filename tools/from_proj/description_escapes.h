// Text taken from a definition (names, remarks, units) as a description may
// hold it: no byte of it can end the comment it stands in or the statement
// it is part of, nor begin another.
#pragma once
#include <string>
#include <string_view>

// For a comment, which ends at a line end: control characters as \xHH.
std::string CommentText(std::string_view text);

// For a statement, which ends at '/' (and whose fields are split at white
// space): control characters and runs of blanks as one blank, no blank at
// either end, '/' as '-'.
std::string StatementText(std::string_view text);
