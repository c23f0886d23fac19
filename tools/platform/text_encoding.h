// The library's texts are Windows-1252 bytes; terminals want UTF-8.
#pragma once
#include <string>
#include <string_view>

std::string Windows1252ToUtf8(std::string_view text);

// Text taken from a user's file may already be UTF-8; anything else is read
// as Windows-1252.
std::string UserTextToUtf8(std::string_view text);

// A user's text as a message quotes it: in single quotes, as UTF-8, cut after
// QuotedCharacters characters (marked by "..."), with control characters as
// \xHH, so that a stray binary field cannot flood or garble the terminal.
inline constexpr std::size_t QuotedCharacters = 60;
std::string Quoted(std::string_view text);
