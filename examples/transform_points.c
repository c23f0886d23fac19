/* Opens a session on a description, transforms a few points and prints them,
   or the error text. Usage: transform_points DESCRIPTION
   The library finds its VUROVARE.INI and the ellipsoid file TFELLIPS.TXT
   beside itself; a description named with a directory is used as given. */
#include <stdio.h>

#include "ruvize32.h"

enum { PointCount = 3, TextSize = 300 };

/* The library's texts are Windows-1252; terminals today expect UTF-8. */
static void PrintAsUtf8(const char* text) {
  for (const unsigned char* c = (const unsigned char*)text; *c != '\0'; ++c) {
    if (*c < 0x80) putchar(*c);
    else if (*c >= 0xA0) printf("%c%c", 0xC0 | (*c >> 6), 0x80 | (*c & 0x3F));
    else putchar('?');
  }
  putchar('\n');
}

static void PrintError(short session, short code) {
  char text[TextSize];
  VurOvareGetErrorText(session, code, TextSize, text);
  printf("error %d: ", code);
  PrintAsUtf8(text);
}

static void PrintPoints(const char* heading, const double points[PointCount][3]) {
  printf("%s\n", heading);
  for (int i = 0; i < PointCount; ++i) {
    printf("  %14.3f %14.3f %10.3f\n", points[i][0], points[i][1], points[i][2]);
  }
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s DESCRIPTION\n", argv[0]);
    return 2;
  }
  /* Each point is three doubles in the source system's coordinates. */
  double points[PointCount][3] = {
      {0.0, 0.0, 12.5},
      {125.250, -40.750, 13.1},
      {-310.0, 512.5, 9.8},
  };

  short session = -1;
  short code = 0;
  int failed = 0;
  if (!VurOvareInitSession(argv[1], &session, &code)) {
    PrintError(session, code);
    failed = 1;
  } else {
    PrintPoints("before:", (const double(*)[3])points);
    if (VurOvareCompute(session, PointCount, &points[0][0], &code)) {
      PrintPoints("after:", (const double(*)[3])points);
    } else {
      PrintError(session, code);
      failed = 1;
    }
  }
  /* A session number is handed out even when the compile fails. */
  if (session >= 0) VurOvareEndSession(session, &code);
  return failed;
}
