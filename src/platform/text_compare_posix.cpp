#include "platform/text_compare.h"

#include "common/char_class.h"

int CompareTextNoCase(const char* a, const char* b) {
  for (;; ++a, ++b) {
    int left = ToUpper(*a);
    int right = ToUpper(*b);
    if (left != right || left == 0) return left - right;
  }
}

int CompareText(const char* a, const char* b) {
  for (;; ++a, ++b) {
    int left = static_cast<unsigned char>(*a);
    int right = static_cast<unsigned char>(*b);
    if (left != right || left == 0) return left - right;
  }
}
