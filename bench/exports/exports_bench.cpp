// Every case through the exports of the shared library as a caller calls them
// (libruvize32.so here, RUVIZE32.dll under Wine): VurOvareCompute on 32767
// points a call, on the scalar path and on the widest vector path the
// processor has, each the median of repeated calls; where PROJ is built in
// (Linux), its operation on copies of the same points in the same loop. One
// line per case and path: the case, the path, our ns a point, PROJ's or "-".
//   ruvize32_exports_bench [REPEATS]
// bench/dll_side_by_side.sh runs the builds of both platforms in turn.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../cases.h"
#include "../proj_side.h"
#include "../session.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A path by its name in the output and its VectorMath value (8: the widest).
struct Path {
  const char* name;
  const char* vectorMath;
};

constexpr Path Paths[] = {{"scalar", "0"}, {"vector", "8"}};

bool RunCase(const BenchCase& c, const Path& path, int repeats) {
  UseVectorMath(path.vectorMath);
  std::vector<double> input = RandomPoints(c.area, PointCount);
  if (!c.prepare.empty()) {
    BenchSession prepare(c.prepare);
    if (!prepare.ok()) return false;
    prepare.Compute(input.data(), PointCount);
  }
  BenchSession session(c.description);
  if (!session.ok()) {
    std::fprintf(stderr, "%s: %s\n", c.name.c_str(), session.error().c_str());
    return false;
  }
  ProjOperation* proj = c.proj.empty() ? nullptr : CreateProjOperation(c.proj.c_str());
  std::vector<double> points(input.size());
  std::vector<double> ours, theirs;
  for (int r = 0; r <= repeats; ++r) {  // the first call of each warms up
    std::memcpy(points.data(), input.data(), input.size() * sizeof(double));
    auto start = std::chrono::steady_clock::now();
    session.Compute(points.data(), PointCount);
    if (r > 0) ours.push_back(Seconds(start));
    if (proj == nullptr) continue;
    std::memcpy(points.data(), input.data(), input.size() * sizeof(double));
    start = std::chrono::steady_clock::now();
    RunProjOperation(proj, c.projInverse, c.projSwapsInput, points.data(), PointCount);
    if (r > 0) theirs.push_back(Seconds(start));
  }
  DestroyProjOperation(proj);
  std::printf("%s %s %.2f", c.name.c_str(), path.name, Median(ours) * 1e9 / PointCount);
  if (theirs.empty()) {
    std::printf(" -\n");
  } else {
    std::printf(" %.2f\n", Median(theirs) * 1e9 / PointCount);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::atoi(argv[1]) : 15;
  if (repeats < 1) {
    std::fprintf(stderr, "usage: ruvize32_exports_bench [REPEATS]\n");
    return 2;
  }
  bool ok = true;
  for (const BenchCase& c : BenchCases()) {
    for (const Path& path : Paths) ok = RunCase(c, path, repeats) && ok;
  }
  return ok ? 0 : 1;
}
