// Every case through VurOvareCompute on 32767 points, on the scalar path and on
// the four- and eight-lane paths where the processor has them, and in the same
// run the PROJ operation and the transcendental floor on copies of the same
// points.
// The reported time is ours; the counters give the three costs per point and
// the ratios: vs_proj (PROJ's time over ours, above 1 when we are faster) and
// vs_floor (our time over the floor's).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cases.h"
#include "proj_side.h"
#include "session.h"

namespace {

constexpr double EarthRadius = 6378137.0;

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The largest difference between our results and PROJ's, in metres.
double LargestDifference(const BenchCase& c, const std::vector<double>& ours,
                         const std::vector<double>& proj) {
  // PROJ writes its first output where it read its first input.
  const int first = c.projSwapsInput != c.projSwapsOutput ? 1 : 0;
  const double unit = c.angularOutput ? EarthRadius : 1.0;
  double largest = 0;
  for (int i = 0; i < PointCount; ++i) {
    const double* p = &ours[3 * i];
    const double* q = &proj[3 * i];
    largest = std::max({largest, std::fabs(p[0] - q[first]) * unit,
                        std::fabs(p[1] - q[1 - first]) * unit, std::fabs(p[2] - q[2])});
  }
  return largest;
}

// A path by its name in the results and its VectorMath value.
struct Path {
  const char* name;
  const char* vectorMath;
};

constexpr Path Paths[] = {{"scalar", "0"}, {"vector4", "4"}, {"vector8", "8"}};

void RunCase(benchmark::State& state, const BenchCase& c, const Path& path) {
  UseVectorMath(path.vectorMath);
  std::vector<double> input = RandomPoints(c.area, PointCount);
  if (!c.prepare.empty()) {
    BenchSession prepare(c.prepare);
    if (!prepare.ok()) return state.SkipWithError(prepare.error().c_str());
    prepare.Compute(input.data(), PointCount);
  }
  BenchSession session(c.description);
  if (!session.ok()) return state.SkipWithError(session.error().c_str());
  ProjOperation* proj = c.proj.empty() ? nullptr : CreateProjOperation(c.proj.c_str());

  std::vector<double> ours(input.size());
  std::vector<double> theirs(input.size());
  double oursTotal = 0, projTotal = 0, floorTotal = 0;
  for (auto _ : state) {
    std::memcpy(ours.data(), input.data(), input.size() * sizeof(double));
    auto start = std::chrono::steady_clock::now();
    session.Compute(ours.data(), PointCount);
    const double oursTime = Seconds(start);
    benchmark::DoNotOptimize(ours.data());
    oursTotal += oursTime;
    state.SetIterationTime(oursTime);

    if (proj != nullptr) {
      std::memcpy(theirs.data(), input.data(), input.size() * sizeof(double));
      start = std::chrono::steady_clock::now();
      RunProjOperation(proj, c.projInverse, c.projSwapsInput, theirs.data(), PointCount);
      projTotal += Seconds(start);
      benchmark::DoNotOptimize(theirs.data());
    }
    if (c.floor != nullptr) {
      start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(c.floor(input.data(), PointCount, c.floorScale));
      floorTotal += Seconds(start);
    }
  }

  const double points = static_cast<double>(state.iterations()) * PointCount;
  state.SetItemsProcessed(static_cast<int64_t>(points));
  state.counters["ours_ns"] = oursTotal * 1e9 / points;
  if (proj != nullptr) {
    state.counters["proj_ns"] = projTotal * 1e9 / points;
    state.counters["vs_proj"] = projTotal / oursTotal;
    state.counters["diff_m"] = LargestDifference(c, ours, theirs);
  }
  if (c.floor != nullptr) {
    state.counters["floor_ns"] = floorTotal * 1e9 / points;
    state.counters["vs_floor"] = oursTotal / floorTotal;
  }
  DestroyProjOperation(proj);
}

const bool registered = [] {
  // Where the processor lacks AVX-512, eight lanes would run as four.
  const bool eightLanes = __builtin_cpu_supports("avx512f");
  for (const BenchCase& c : BenchCases()) {
    for (const Path& path : Paths) {
      if (path.vectorMath[0] == '8' && !eightLanes) continue;
      const std::string name = c.name + "/" + path.name;
      benchmark::RegisterBenchmark(name.c_str(), RunCase, c, path)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
