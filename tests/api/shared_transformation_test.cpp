// One transformation used from many threads at once gives each thread the
// results of a run alone. test.sh runs this under ThreadSanitizer, which
// reports a step written while points run, as STACK once did.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "ruvize.hpp"
#include "support/temp_dir.h"

namespace {

TEST(SharedTransformation, ThreadsGetTheResultsOfOneThread) {
  TempDir dir;
  dir.Write("TFELLIPS.TXT", "GRS80 6378137 298.257222101\n");
  ruvize::Compiled c = ruvize::CompileText(
      "FSYSTEM A/ LATLONG DEG/ TSYSTEM B/ LATLONG DEG/ ELLIPSOID GRS80/ STACK H Z/ GEOCART/"
      " FORMEL CART BW 7 -87 -98 -121 0 0 0 0/ ELLIPSOID 6378388 297/ CARTGEO/ STACK K X/"
      " XYSUB 1 1/ RETURN K X/ RETURN H Z/ SLUT/",
      {dir.path(), ""});
  ASSERT_TRUE(c) << c.error.code;
  const ruvize::Transformation& t = *c.transformation;

  constexpr int Threads = 8;
  constexpr std::size_t Points = 1000;
  // Each thread its own points, so that a value saved by one thread and
  // restored by another would show.
  auto points = [](int thread) {
    std::vector<double> p;
    for (std::size_t i = 0; i < Points; ++i) {
      p.insert(p.end(), {0.9 + 1e-5 * i + 0.01 * thread, 0.2 + 1e-5 * i, 100.0 * thread + i});
    }
    return p;
  };
  std::vector<std::vector<double>> expected(Threads);
  for (int i = 0; i < Threads; ++i) {
    expected[i] = points(i);
    t.Transform(expected[i].data(), Points);
  }
  std::vector<std::vector<double>> results(Threads);
  std::vector<std::thread> threads;
  for (int i = 0; i < Threads; ++i) {
    threads.emplace_back([&, i] {
      for (int round = 0; round < 20; ++round) {
        std::vector<double> p = points(i);
        t.Transform(p.data(), Points);
        if (round == 0 || p != results[i]) results[i] = p;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < Threads; ++i) EXPECT_EQ(results[i], expected[i]) << "thread " << i;
}

}  // namespace
