// ruvize transform: point files through a description.
#pragma once
#include <string>
#include <vector>

enum class AngleUnit { Degrees, Radians, Gons };

struct TransformOptions {
  std::string description;  // empty when from and to name a registered pair
  std::string from;
  std::string to;
  bool inverse = false;  // run the description backwards, from its target to its source
  std::vector<std::string> inputs;  // standard input when empty; "-" is standard input
  AngleUnit angles = AngleUnit::Degrees;
  int precision = -1;  // -1: chosen by the target's kind; heights in metres
  std::string output;  // standard output when empty
  bool skipBad = false;
  int jobs = 0;  // worker threads, one session each; 0: one per processor
};

// The exit status: 0, or 1 after a reported failure.
int RunTransform(const TransformOptions& options);
