#include <stdio.h>

#include <ruvize32.h>

int main(void) {
  char text[200];
  short session = 0;
  short code = 0;
  if (VurOvareInitSession(NULL, &session, &code) != 0 || code != 10 || session != -1) return 1;
  if (!VurOvareGetErrorText(-1, 104, sizeof text, text)) return 1;
  printf("%s\n", text);
  return 0;
}
