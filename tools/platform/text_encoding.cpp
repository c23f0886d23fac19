#include "text_encoding.h"

#include <cstdint>

namespace {

// 0x80 to 0x9F; 0 where Windows-1252 has no character (shown as U+FFFD).
constexpr char16_t HighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void AppendUtf8(std::string* out, char32_t c) {
  if (c < 0x80) {
    out->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (c >> 6)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xE0 | (c >> 12)));
    out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Strict enough to tell UTF-8 from Windows-1252 text: well-formed sequences,
// no overlong two-byte forms.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    auto byte = static_cast<uint8_t>(text[i]);
    std::size_t continuation = 0;
    if (byte >= 0xF0 && byte < 0xF5) {
      continuation = 3;
    } else if (byte >= 0xE0 && byte < 0xF0) {
      continuation = 2;
    } else if (byte >= 0xC2 && byte < 0xE0) {
      continuation = 1;
    } else if (byte >= 0x80) {
      return false;
    }
    if (i + continuation >= text.size() && continuation > 0) return false;
    for (std::size_t k = 1; k <= continuation; ++k) {
      if ((static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += 1 + continuation;
  }
  return true;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    auto byte = static_cast<uint8_t>(c);
    if (byte >= 0x80 && byte < 0xA0) {
      char16_t mapped = HighControls[byte - 0x80];
      AppendUtf8(&out, mapped != 0 ? mapped : 0xFFFD);
    } else {
      AppendUtf8(&out, byte);
    }
  }
  return out;
}

std::string UserTextToUtf8(std::string_view text) {
  return IsUtf8(text) ? std::string(text) : Windows1252ToUtf8(text);
}

std::string Quoted(std::string_view text) {
  const std::string utf8 = UserTextToUtf8(text);
  std::string quoted = "'";
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<uint8_t>(utf8[i]);
    const bool continuation = (byte & 0xC0) == 0x80;
    if (!continuation && characters++ == QuotedCharacters) {
      quoted += "...";
      break;
    }
    if (byte < 0x20 || byte == 0x7F) {
      constexpr char Hex[] = "0123456789ABCDEF";
      quoted += {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xF]};
    } else {
      quoted.push_back(utf8[i]);
    }
  }
  return quoted + "'";
}
