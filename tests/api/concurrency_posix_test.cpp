// Threads compiling and running different descriptions at once, each in its
// own session: the results are those of a run alone. test.sh runs this under
// ThreadSanitizer, which reports any data race of the compile, the ellipsoid
// lookup, the file search or the chain.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "ruvize_error_codes.h"
#include "ruvize32.h"
#include "support/configured_library.h"

namespace {

constexpr int Threads = 32;  // more than there are slots, so that some must wait
constexpr int SessionsPerThread = 25;

struct Description {
  const char* file;
  const char* text;
  double point[3];
  double expected[3];  // filled by a run alone
};

TEST(Concurrency, SessionsOnManyThreadsNeverShareASlotAndComputeAsAlone) {
  Description descriptions[] = {
      {"shift.txt", "FSYSTEM A/ PLAN METER/ XYSUB 1000 2000/ TSYSTEM B/ SLUT/", {1, 2, 3}, {}},
      {"gauss.txt",
       "FSYSTEM Geo/ LATLONG DEG/ ELLIPSOID GRS80/ STACK H Z/"
       "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/ XYSUB 10 20/"
       "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996 G 16 30 0 DEG 0 150000 1/ RETURN H Z/"
       "TSYSTEM Grid/ PLAN METER/ SLUT/",
       {1.03, 0.27, 40},
       {}},
  };
  ConfiguredLibrary library;
  library.dir().Write("TFELLIPS.TXT", "GRS80 6378137 298.257222101\r\n");
  for (Description& d : descriptions) {
    library.dir().Write(d.file, d.text);
    short session = -1;
    short code = -1;
    ASSERT_EQ(VurOvareInitSession(d.file, &session, &code), 1) << d.file << " " << code;
    std::memcpy(d.expected, d.point, sizeof d.point);
    VurOvareCompute(session, 1, d.expected, &code);
    VurOvareEndSession(session, &code);
  }

  std::atomic<int> owners[20] = {};
  std::atomic<int> shared{0};
  std::atomic<int> wrong{0};
  std::atomic<int> failures{0};
  auto work = [&](int id) {
    const Description& d = descriptions[id % 2];
    for (int done = 0; done < SessionsPerThread;) {
      short session = -1;
      short code = -1;
      if (!VurOvareInitSession(d.file, &session, &code)) {
        if (code != ErrNoFreeSession) ++failures;
        VurOvareEndSession(session, &code);  // a failure after the claim keeps the slot
        std::this_thread::yield();
        continue;
      }
      if (owners[session].exchange(id + 1) != 0) ++shared;
      double point[3];
      std::memcpy(point, d.point, sizeof point);
      if (!VurOvareCompute(session, 1, point, &code)) ++failures;
      if (std::memcmp(point, d.expected, sizeof point) != 0) ++wrong;
      owners[session].store(0);
      if (!VurOvareEndSession(session, &code)) ++failures;
      ++done;
    }
  };
  std::vector<std::thread> threads;
  for (int id = 0; id < Threads; ++id) threads.emplace_back(work, id);
  for (std::thread& t : threads) t.join();

  EXPECT_EQ(shared.load(), 0) << "a slot was handed to two threads";
  EXPECT_EQ(wrong.load(), 0);
  EXPECT_EQ(failures.load(), 0);
}

}  // namespace
