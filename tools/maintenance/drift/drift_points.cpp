// Reads points (three numbers a line, as Transform takes them) from standard
// input, runs them through a description and prints the results as hex floats.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ruvize.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: drift_points DESCRIPTION ELLIPSOIDFILE < points\n");
    return 2;
  }
  // The description is the file named, read here: no search, on any platform.
  std::ifstream file(argv[1], std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  ruvize::Configuration configuration;
  configuration.ellipsoidFile = argv[2];
  ruvize::Compiled compiled = ruvize::CompileText(text.str(), configuration);
  if (!compiled) {
    std::fprintf(stderr, "%s: error %d\n", argv[1], static_cast<int>(compiled.error.code));
    return 1;
  }
  double p[3];
  while (std::scanf("%lf %lf %lf", &p[0], &p[1], &p[2]) == 3) {
    compiled.transformation->Transform(p, 1);
    std::printf("%a %a %a\n", p[0], p[1], p[2]);
  }
  return 0;
}
