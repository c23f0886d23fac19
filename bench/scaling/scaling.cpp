// How cost grows with the work, through the C++ engine API; pin it to one
// processor (taskset), as bench/scaling.sh does.
//   ruvize32_scaling calls [MAX]    points per call from 1 to MAX (10^7): ns a
//                                   point to the national grid on the scalar
//                                   path, four lanes and eight lanes
//   ruvize32_scaling compile [MAX]  statements from 1 to MAX (10^5): ms to
//                                   compile a description of that many
// Each figure is the median of five measurements.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../random_points.h"
#include "ruvize.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int Repetitions = 5;

const char* const Grid =
    "FSYSTEM A/ LATLONG DEG/ ELLIPSOID 6378137 298.257222101/ "
    "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/ TSYSTEM B/ PLAN METER/ SLUT/";

// A configuration directory whose VUROVARE.INI sets VectorMath.
struct ConfigDirectory {
  fs::path path;
  explicit ConfigDirectory(const char* vectorMath) {
    std::string pattern = (fs::temp_directory_path() / "ruvize32-scaling-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
    std::ofstream(path / "VUROVARE.INI") << "[Settings]\nVectorMath=" << vectorMath << "\n";
  }
  ~ConfigDirectory() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  // The ellipsoid file is the one beside the program.
  ruvize::Configuration Configuration() const {
    const fs::path program = fs::read_symlink("/proc/self/exe");
    return {path.string(), (program.parent_path() / "TFELLIPS.TXT").string()};
  }
};

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Measure>
double Median(Measure measure) {
  std::vector<double> values;
  for (int i = 0; i < Repetitions; ++i) values.push_back(measure());
  std::sort(values.begin(), values.end());
  return values[Repetitions / 2];
}

ruvize::Compiled CompileOrExit(const std::string& text, const ruvize::Configuration& c) {
  ruvize::Compiled compiled = ruvize::CompileText(text, c);
  if (!compiled) {
    std::fprintf(stderr, "compile failed: %d %s\n", compiled.error.code,
                 compiled.error.explanation.c_str());
    std::exit(1);
  }
  return compiled;
}

// Sizes from 1 to max, about four to an octave, with the block's edges.
std::vector<long> CallSizes(long max) {
  std::vector<long> sizes = {255, 257};
  for (double size = 1; size <= max; size *= std::pow(2.0, 0.25)) sizes.push_back(std::lround(size));
  sizes.push_back(max);
  std::sort(sizes.begin(), sizes.end());
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  std::erase_if(sizes, [max](long s) { return s > max; });
  return sizes;
}

int Calls(long max) {
  const ConfigDirectory paths[] = {ConfigDirectory("0"), ConfigDirectory("4"), ConfigDirectory("8")};
  std::vector<ruvize::Compiled> compiled;
  for (const ConfigDirectory& d : paths) compiled.push_back(CompileOrExit(Grid, d.Configuration()));
  const std::vector<double> in = RandomPoints({55, 69, 5, 25, -50, 2000}, max);
  std::vector<double> out(in.size());
  std::printf("# points_per_call scalar_ns lanes4_ns lanes8_ns (per point)\n");
  for (const long size : CallSizes(max)) {
    // Enough calls for about a fiftieth of a second, on the first points.
    const long calls = std::max(1L, 2000000 / size);
    std::printf("%ld", size);
    for (const ruvize::Compiled& c : compiled) {
      const double seconds = Median([&] {
        const auto start = std::chrono::steady_clock::now();
        for (long k = 0; k < calls; ++k) c.transformation->Transform(in.data(), out.data(), size);
        return Seconds(start);
      });
      std::printf(" %.2f", seconds * 1e9 / (static_cast<double>(calls) * size));
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}

// count statements that keep the point geographic every four (GEOCART,
// CARTGEO, the national grid and back), and the target system they end in.
std::string Description(long count) {
  static const char* const Cycle[4] = {"GEOCART/ ", "CARTGEO/ ",
                                       "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/ ",
                                       "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/ "};
  static const char* const EndsIn[4] = {"LATLONG DEG", "CART METER", "LATLONG DEG", "PLAN METER"};
  std::string text = "FSYSTEM A/ LATLONG DEG/ ELLIPSOID 6378137 298.257222101/ ";
  for (long i = 0; i < count; ++i) text += Cycle[i % 4];
  return text + "TSYSTEM B/ " + EndsIn[count % 4] + "/ SLUT/";
}

int Compile(long max) {
  const ConfigDirectory directory("8");
  std::printf("# statements ms per_statement_us\n");
  for (long count = 1; count <= max; count *= 10) {
    for (const long size : {count, 2 * count, 5 * count}) {
      if (size > max) break;
      const std::string text = Description(size);
      const double seconds = Median([&] {
        const auto start = std::chrono::steady_clock::now();
        CompileOrExit(text, directory.Configuration());
        return Seconds(start);
      });
      std::printf("%ld %.4f %.3f\n", size, seconds * 1e3, seconds * 1e6 / size);
      std::fflush(stdout);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "calls") return Calls(argc > 2 ? std::atol(argv[2]) : 10000000);
  if (mode == "compile") return Compile(argc > 2 ? std::atol(argv[2]) : 100000);
  std::fprintf(stderr, "usage: ruvize32_scaling calls [MAX] | compile [MAX]\n");
  return 2;
}
