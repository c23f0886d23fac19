// The session functions as a caller meets them: a private copy of the library
// with its ellipsoid file and descriptions beside it.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "ruvize_error_codes.h"
#include "support/session_library.h"

namespace {

const char* const ShiftDescription = "FSYSTEM A/ PLAN METER/ XYSUB 1000 2000/ TSYSTEM B/ SLUT/";

class Sessions : public testing::Test {
 protected:
  Sessions() { dir().Write("shift.txt", ShiftDescription); }

  // Opens a session; the code of the call is in code().
  short Init(const char* description) {
    short session = -99;
    short done = api().InitSession(description, &session, &code_);
    EXPECT_EQ(done, code_ == ErrNone ? 1 : 0);
    return session;
  }
  short End(short session) {
    short done = api().EndSession(session, &code_);
    EXPECT_EQ(done, code_ == ErrNone ? 1 : 0);
    return code_;
  }
  short Compute(short session, short count, double* points) {
    short done = api().Compute(session, count, points, &code_);
    EXPECT_EQ(done, code_ == ErrNone ? 1 : 0);
    return code_;
  }

  const TempDir& dir() const { return library_.dir(); }
  const Ruvize32Api& api() const { return library_.api(); }
  short code() const { return code_; }

  SessionLibrary library_;
  short code_ = -99;
};

TEST_F(Sessions, TwentySlotsThenCode1AndFreedSlotsAreReused) {
  for (short i = 0; i < 20; ++i) {
    EXPECT_EQ(Init("shift.txt"), i);
    EXPECT_EQ(code(), ErrNone);
  }
  EXPECT_EQ(Init("shift.txt"), -1);
  EXPECT_EQ(code(), ErrNoFreeSession);

  EXPECT_EQ(End(7), ErrNone);
  EXPECT_EQ(Init("shift.txt"), 7);
  EXPECT_EQ(Init("shift.txt"), -1);
  for (short i = 0; i < 20; ++i) EXPECT_EQ(End(i), ErrNone);
}

TEST_F(Sessions, ComputeTransformsInPlace) {
  short s = Init("shift.txt");
  ASSERT_EQ(code(), ErrNone);
  double points[] = {1, 2, 3, -10, -20, 5};
  EXPECT_EQ(Compute(s, 2, points), ErrNone);
  EXPECT_EQ(std::vector<double>(points, points + 6),
            (std::vector<double>{1001, 2002, 3, 990, 1980, 5}));

  for (short count : {0, -5}) {
    EXPECT_EQ(Compute(s, count, points), ErrNone) << count;
    EXPECT_EQ(points[0], 1001) << count;
  }
  End(s);
}

// The C exports refuse no point: latitude 91 and a longitude 45 degrees off
// the Gauss-Krueger meridian get the formulas' numbers, as the language has
// them (the C++ API gives infinities there).
TEST_F(Sessions, ComputeRefusesNoPoint) {
  dir().Write("TFELLIPS.TXT", "GRS80 6378137 298.257222101\n");
  dir().Write("grid.txt",
              "FSYSTEM A/ LATLONG DEG/ ELLIPSOID GRS80/ PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/ "
              "TSYSTEM B/ PLAN METER/ SLUT/");
  short s = Init("grid.txt");
  ASSERT_EQ(code(), ErrNone);
  constexpr double Degree = 0.017453292519943295;
  double points[] = {91 * Degree, 15 * Degree, 0, 59 * Degree, 60 * Degree, 0};
  EXPECT_EQ(Compute(s, 2, points), ErrNone);
  for (double v : points) EXPECT_TRUE(std::isfinite(v)) << v;
  End(s);
}

TEST_F(Sessions, NullArgumentsTakeNoSlot) {
  EXPECT_EQ(Init(nullptr), -1);
  EXPECT_EQ(code(), ErrNullText);
  short code = 0;
  EXPECT_EQ(api().InitSession("shift.txt", nullptr, &code), 0);
  EXPECT_EQ(code, ErrNullPointer);
  EXPECT_EQ(Init("shift.txt"), 0);
  // A null code pointer loses the code, nothing else.
  EXPECT_EQ(api().EndSession(0, nullptr), 1);
  EXPECT_EQ(api().EndSession(0, nullptr), 0);
}

// Failures after the slot was taken leave it Reserved: the number is the
// caller's, Compute refuses it and only EndSession frees it.
TEST_F(Sessions, FailuresLeaveTheSlotReserved) {
  dir().Write("bad.txt", "FSYSTEM A/ FOO 1 /SLUT/");
  struct Case {
    const char* description;
    short code;
  };
  const std::string missingPath = dir().File("missing.txt");
  const Case cases[] = {
      {"missing.txt", ErrDescriptionNotFound},
      {missingPath.c_str(), ErrDescriptionUnreadable},
      {"bad.txt", ErrBadKeyword},
  };
  for (const Case& c : cases) {
    short s = Init(c.description);
    EXPECT_EQ(s, 0) << c.description;
    EXPECT_EQ(code(), c.code) << c.description;
    EXPECT_EQ(Init("shift.txt"), 1) << c.description;
    double point[3] = {1, 2, 3};
    EXPECT_EQ(Compute(s, 1, point), ErrSessionNotActive) << c.description;
    EXPECT_EQ(point[0], 1) << c.description;
    EXPECT_EQ(End(s), ErrNone) << c.description;
    EXPECT_EQ(End(s), ErrSessionNotActive) << c.description;
    EXPECT_EQ(End(1), ErrNone) << c.description;
  }
}

TEST_F(Sessions, TheEllipsoidFileIsRequiredAndNamedByTheConfiguration) {
  std::remove(dir().File("TFELLIPS.TXT").c_str());
  EXPECT_EQ(Init("shift.txt"), 0);
  EXPECT_EQ(code(), ErrEllipsoidFileNotFound);

  dir().Write("VUROVARE.INI", "[Settings]\nEllipsoidFileName=OTHER.TXT\n");
  dir().Write("OTHER.TXT", "");
  EXPECT_EQ(Init("shift.txt"), 1);
  EXPECT_EQ(code(), ErrNone);
}

TEST_F(Sessions, DescriptionsAreFoundThroughTheSearchPath) {
  dir().Write("VUROVARE.INI", "[Settings]\nSystemPath1=" + dir().File("descriptions") + "\n");
  dir().Write("descriptions/elsewhere.txt", ShiftDescription);
  Init("elsewhere.txt");
  EXPECT_EQ(code(), ErrNone);
}

TEST_F(Sessions, BadArgumentsOfComputeAndEndSession) {
  double point[3] = {1, 2, 3};
  // The points are checked before the session number.
  EXPECT_EQ(Compute(-1, 1, nullptr), ErrNullPointer);
  EXPECT_EQ(Compute(0, 1, nullptr), ErrNullPointer);
  for (short session : {-1, 20, -32768, 32767}) {
    EXPECT_EQ(Compute(session, 1, point), ErrBadSession) << session;
    EXPECT_EQ(End(session), ErrBadSession) << session;
  }
  EXPECT_EQ(Compute(0, 1, point), ErrSessionNotActive);
  EXPECT_EQ(End(0), ErrSessionNotActive);
  EXPECT_EQ(point[0], 1);
}

// Threads opening, using and ending sessions at once, more of them than there
// are slots: a slot is never handed to two threads.
TEST_F(Sessions, ThreadsNeverShareASlot) {
  constexpr int ThreadCount = 12;
  constexpr int Rounds = 200;
  std::array<std::atomic<int>, 20> holder{};
  std::atomic<int> shared{0};
  std::atomic<int> wrongResults{0};
  std::atomic<int> otherFailures{0};
  auto work = [&](int id) {
    for (int round = 0; round < Rounds; ++round) {
      short sessions[2];
      for (short& s : sessions) {
        short code = 0;
        api().InitSession("shift.txt", &s, &code);
        if (code == ErrNoFreeSession) continue;
        if (code != ErrNone) ++otherFailures;
        if (holder[s].exchange(id) != 0) ++shared;
      }
      for (short s : sessions) {
        if (s < 0) continue;
        double point[3] = {static_cast<double>(id), 0, 0};
        short code = 0;
        api().Compute(s, 1, point, &code);
        if (code != ErrNone || point[0] != id + 1000 || point[1] != 2000) ++wrongResults;
        holder[s].store(0);
        api().EndSession(s, &code);
        if (code != ErrNone) ++otherFailures;
      }
    }
  };
  std::vector<std::thread> threads;
  for (int id = 1; id <= ThreadCount; ++id) threads.emplace_back(work, id);
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(shared.load(), 0);
  EXPECT_EQ(wrongResults.load(), 0);
  EXPECT_EQ(otherFailures.load(), 0);
}

}  // namespace
