// Compiling a description text and running points through it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The points after the compiled chain; the compile must succeed.
std::vector<double> RunDescription(const std::string& text, std::vector<double> points);

// A compiled description as the case files see it: the outcome of the
// compile, what its ends are, and a way to run points (three doubles each,
// in place) through it.
struct CompiledCase {
  int32_t code = 0;
  std::string context;  // the failing statement, compacted
  bool sourceGeographic = false;
  bool targetGeographic = false;
  double ellipsoidA = -1;  // the last ellipsoid's semi-major axis; -1 for none
  std::function<void(std::vector<double>&)> run;
};

// The case files' only way into the library.
CompiledCase CompileCase(const std::string& text, const std::string& ellipsoidFile);
