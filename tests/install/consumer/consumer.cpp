#include <cstdio>

#include <ruvize32.h>

int main() {
  char text[200];
  short code = 0;
  char* list = nullptr;
  if (VurOvareFreeList(&list, &code) != 1 || code != 0) return 1;
  if (!VurOvareGetErrorText(-1, 104, sizeof text, text)) return 1;
  std::printf("%s\n", text);
  return 0;
}
