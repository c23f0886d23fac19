// The library's texts are Windows-1252 bytes; terminals want UTF-8.
#pragma once
#include <string>
#include <string_view>

std::string Windows1252ToUtf8(std::string_view text);

// Text taken from a user's file may already be UTF-8; anything else is read
// as Windows-1252.
std::string UserTextToUtf8(std::string_view text);
