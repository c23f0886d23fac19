// Every allocation of an exported call made to fail in turn, on a library
// whose configuration and ellipsoid file are real: each failure gives its
// code, and the files end as they were or as intended, never in between.
// LeakSanitizer checks at exit that no failure leaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "ruvize_error_codes.h"
#include "platform/heap_faults.h"
#include "platform/profile.h"
#include "ruvize32.h"
#include "support/allocation_faults.h"
#include "support/configured_library.h"

namespace {

using Texts = std::vector<std::string>;

// Steps of many kinds: projections both ways, formulas, a datum shift, a stack
// (every kind, by its sample, in tests/compiler/compile_out_of_memory_test.cpp).
const char* const RichDescription =
    "FSYSTEM Geo A/ LATLONG DEG/ HTYP ELLIPSOID METER/ ELLIPSOID GRS80/ STACK H Z/"
    "GEOCART/ FORMEL CART BW 7 -87 -98 -121 0 0 0 0/ ELLIPSOID INTERNATIONAL1924/ CARTGEO/"
    "RETURN H Z/"
    "PROJ LAMBERT G 15 0 0 DEG 45 0 0 DEG 40 0 0 DEG 50 0 0 DEG/"
    "PROJ LAMBERT G 15 0 0 DEG 45 0 0 DEG 40 0 0 DEG 50 0 0 DEG/"
    "PROJ MERCATOR G 0 DEG 0 DEG 1 0 DEG/ PROJ MERCATOR G 0 DEG 0 DEG 1 0 DEG/"
    "PROJ OBLIQUEMERCATOR A 30 0 0 DEG 45 0 0 DEG 10 0 0 DEG 1/"
    "PROJ OBLIQUEMERCATOR A 30 0 0 DEG 45 0 0 DEG 10 0 0 DEG 1/"
    "PROJ STEREOGR G 15 DEG 60 0 0 DEG 1/ PROJ STEREOGR G 15 DEG 60 0 0 DEG 1/"
    "PROJ LAMBERTAZEQAREA G 10 0 0 DEG 52 0 0 DEG/ PROJ LAMBERTAZEQAREA G 10 0 0 DEG 52 0 0 DEG/"
    "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996/ XYSUB 10 20/"
    "PROJ GAUSS G 15 0 0 DEG 0 500000 0.9996 G 16 30 0 DEG 0 150000 1/"
    "FORMEL PLAN 6-PAR HELMERT 100 1 0 200 0 1/ FORMEL PLAN KONFORM 1 1000 0 0 10 20 1 0/"
    "FORMEL PLAN POLYNOM 1 1 0 0 1 2 3 4 5 6/ FORMEL HTRANS 2-PAR 10 2/"
    "TSYSTEM Grid B/ PLAN METER/ SLUT/";

const char* const Configuration =
    "[Settings]\r\n"
    "EllipsoidFileName=TFELLIPS.TXT\r\n"
    "SystemPath2=%DIR%/two\r\n"
    "SystemPath1=%DIR%/one\r\n"
    "\r\n"
    "[TransformationDescriptions]\r\n"
    "GeoA->GridB=RICH.TXT\r\n"
    "GridB->GeoA=BACK.TXT\r\n"
    "GeoA->PlaneD=D.TXT\r\n"
    "\r\n"
    "[CoordSystemFrom]\r\n"
    "Geo A=GeoA\r\n"
    "Grid B=GridB\r\n"
    "\r\n"
    "[CoordSystemTo]\r\n"
    "Grid B=GridB\r\n"
    "Geo A=GeoA\r\n"
    "Plane D=PlaneD\r\n";

const char* const Ellipsoids =
    "/* Global\r\n"
    "GRS80             6378137 298.257222101\r\n"
    "INTERNATIONAL1924 6378388 297\r\n"
    "WGS84             6378137 298.257223563\r\n";

class InterfaceOutOfMemory : public testing::Test {
 protected:
  InterfaceOutOfMemory() {
    std::string configuration = Configuration;
    for (std::size_t at; (at = configuration.find("%DIR%")) != std::string::npos;) {
      configuration.replace(at, 5, dir().path());
    }
    dir().Write("VUROVARE.INI", configuration);
    dir().Write("TFELLIPS.TXT", Ellipsoids);
    dir().Write("two/RICH.TXT", RichDescription);
  }
  void SetUp() override {
    if (!kHeapFaultInjection) GTEST_SKIP() << "built without fault injection";
  }

  const TempDir& dir() const { return library_.dir(); }
  std::string Ini() const { return dir().Read("VUROVARE.INI"); }

  // Nothing but the file itself: no temporary file left behind.
  std::size_t FilesInDir() const {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir().path())) {
      count += entry.is_regular_file();
    }
    return count;
  }

  ConfiguredLibrary library_;
};

Texts Items(const char* list) {
  Texts texts;
  for (const char* at = list; at != nullptr && *at != '\0'; at += std::strlen(at) + 1) {
    texts.emplace_back(at);
  }
  return texts;
}

TEST_F(InterfaceOutOfMemory, ASessionFailsWithItsCodeOrComputesAsWithoutFaults) {
  const double start[] = {59.5, 16.5, 25.0, 58.0, 15.0, -3.0};
  double expected[6];
  std::memcpy(expected, start, sizeof start);
  short session = -1;
  short code = -1;
  ASSERT_EQ(VurOvareInitSession("RICH.TXT", &session, &code), 1) << code;
  ASSERT_EQ(VurOvareCompute(session, 2, expected, &code), 1);
  VurOvareEndSession(session, &code);

  short result = 0;
  int noMemory = 0;
  ForEveryFailingAllocation(
      [&] { result = VurOvareInitSession("RICH.TXT", &session, &code); },
      [&](bool failed) {
        ASSERT_EQ(session, 0) << "a failed call keeps its slot until it is ended";
        double points[6];
        std::memcpy(points, start, sizeof start);
        short computeCode = -1;
        if (result == 1) {
          EXPECT_EQ(VurOvareCompute(session, 2, points, &computeCode), 1);
          for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(points[i], expected[i]) << i;
        } else {
          EXPECT_TRUE(failed);
          // A search that runs out of memory ends as if nothing were found.
          EXPECT_TRUE(code == ErrNoMemory || code == ErrDescriptionNotFound ||
                      code == ErrEllipsoidFileNotFound)
              << code;
          noMemory += code == ErrNoMemory;
          EXPECT_EQ(VurOvareCompute(session, 2, points, &computeCode), 0);
          EXPECT_EQ(computeCode, ErrSessionNotActive);
        }
        EXPECT_EQ(VurOvareEndSession(session, &computeCode), 1);
      });
  EXPECT_GT(noMemory, 3);
}

struct ListCall {
  const char* name;
  short (*call)(char** list, short* code);
  short searchCode;  // what a file search that runs out of memory gives, or 0
};

short EllipsoidList(char** list, short* code) { return VurOvareGetEllipsoidList(list, code); }
short SystemPathKeys(char** list, short* code) { return VurOvareGetSystemPathKeyList(list, code); }
short Pairs(char** list, short* code) { return VurOvareGetRegisteredTransList(list, code); }
short SourceSystems(char** list, short* code) { return VurOvareGetUsedSystems(1, list, code); }

TEST_F(InterfaceOutOfMemory, AListFailsWith103AndLeavesTheReferenceOrIsComplete) {
  const ListCall calls[] = {{"ellipsoids", EllipsoidList, ErrEllipsoidFileNotFound},
                            {"search keys", SystemPathKeys, 0},
                            {"pairs", Pairs, 0},
                            {"source systems", SourceSystems, 0}};
  for (const ListCall& c : calls) {
    SCOPED_TRACE(c.name);
    char* list = nullptr;
    short code = -1;
    ASSERT_EQ(c.call(&list, &code), 1);
    const Texts expected = Items(list);
    VurOvareFreeList(&list, &code);
    ASSERT_FALSE(expected.empty());

    short result = 0;
    int failures = ForEveryFailingAllocation(
        [&] { result = c.call(&list, &code); },
        [&](bool failed) {
          if (result == 1) {
            EXPECT_EQ(Items(list), expected);
          } else {
            EXPECT_TRUE(failed);
            EXPECT_TRUE(code == ErrNoMemory || code == c.searchCode) << code;
            EXPECT_EQ(list, nullptr);
          }
          VurOvareFreeList(&list, &code);
        });
    EXPECT_GT(failures, 0);
  }
}

TEST_F(InterfaceOutOfMemory, ACatalogueRewriteFailsAndKeepsTheFileOrWritesItWhole) {
  const std::string original = dir().Read("TFELLIPS.TXT");
  short code = -1;
  ASSERT_EQ(VurOvareSetEllipsoid(1, "Local", "MINE", "6378000", "300", &code), 1);
  const std::string intended = dir().Read("TFELLIPS.TXT");
  ASSERT_NE(intended, original);

  short result = 0;
  int failures = ForEveryFailingAllocation(
      [&] {
        dir().Write("TFELLIPS.TXT", original);
        result = VurOvareSetEllipsoid(1, "Local", "MINE", "6378000", "300", &code);
      },
      [&](bool failed) {
        if (result == 1) {
          EXPECT_EQ(dir().Read("TFELLIPS.TXT"), intended);
        } else {
          EXPECT_TRUE(failed);
          EXPECT_TRUE(code == ErrNoMemory || code == ErrEllipsoidFileNotFound) << code;
          EXPECT_EQ(dir().Read("TFELLIPS.TXT"), original);
        }
        EXPECT_EQ(FilesInDir(), 2u);
      });
  EXPECT_GT(failures, 0);
}

// The writes a registry call makes, in order, each as WriteProfileText takes it.
using ProfileWrite = std::tuple<const char*, std::string, const char*>;

// The configuration with any subset of the writes applied: what the file may
// hold after the call, since each write is whole or not at all.
Texts FilesAfterSomeOf(const std::string& original, const std::vector<ProfileWrite>& writes,
                       const TempDir& scratch) {
  Texts files;
  for (unsigned subset = 0; subset < (1u << writes.size()); ++subset) {
    std::string file = scratch.Write("candidate.ini", original);
    for (std::size_t i = 0; i < writes.size(); ++i) {
      if ((subset >> i & 1) == 0) continue;
      auto [section, key, value] = writes[i];
      WriteProfileText(section, key.c_str(), value, file.c_str());
    }
    files.push_back(scratch.Read("candidate.ini"));
  }
  return files;
}

TEST_F(InterfaceOutOfMemory, ARegistryWriteFailsWith11OrLeavesOnlyWholeWrites) {
  struct Case {
    const char* name;
    const char* source;
    const char* target;
    const char* file;
    std::vector<ProfileWrite> writes;  // the pair's own write is the third
  };
  const Case cases[] = {
      {"register", "Geo  A", "Plane C", "C.TXT",
       {{"CoordSystemFrom", "Geo A", "GeoA"},
        {"CoordSystemTo", "Plane C", "PlaneC"},
        {"TransformationDescriptions", "GeoA->PlaneC", "C.TXT"}}},
      // Geo A stays in use as a source: a key list that could not be read
      // must not make it look unused.
      {"remove", "Geo A", "Grid B", nullptr,
       {{"CoordSystemFrom", "Geo A", "GeoA"},
        {"CoordSystemTo", "Grid B", "GridB"},
        {"TransformationDescriptions", "GeoA->GridB", nullptr},
        {"CoordSystemTo", "Grid B", nullptr}}},
  };
  TempDir scratch;
  const std::string original = Ini();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Texts possible = FilesAfterSomeOf(original, c.writes, scratch);
    short code = -1;
    short result = 0;
    int failures = ForEveryFailingAllocation(
        [&] {
          dir().Write("VUROVARE.INI", original);
          result = VurOvareSetFileName(c.source, c.target, c.file, &code);
        },
        [&](bool failed) {
          const std::string now = Ini();
          EXPECT_NE(std::find(possible.begin(), possible.end(), now), possible.end()) << now;
          char file[200] = "";
          short lookUpCode = -1;
          VurOvareGetFileName(c.source, c.target, sizeof file, file, &lookUpCode);
          if (result == 1) {
            EXPECT_STREQ(file, c.file != nullptr ? c.file : "");
          } else {
            EXPECT_TRUE(failed);
            EXPECT_EQ(code, ErrConfigNotWritable);
            EXPECT_EQ(now.find(std::get<1>(c.writes[2])) != std::string::npos, c.file == nullptr);
          }
          EXPECT_EQ(FilesInDir(), 2u);
        });
    EXPECT_GT(failures, 0);
  }
}

}  // namespace
