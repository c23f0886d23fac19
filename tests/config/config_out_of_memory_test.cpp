// Every allocation of a configuration call made to fail in turn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ruvize_error_codes.h"
#include "config/config_file.h"
#include "platform/heap_faults.h"
#include "platform/profile.h"
#include "ruvize32.h"
#include "support/allocation_faults.h"
#include "support/temp_dir.h"

namespace {

TEST(ConfigOutOfMemory, AFailedRewriteLeavesTheFileAsItWas) {
  if (!kHeapFaultInjection) GTEST_SKIP() << "built without fault injection";
  TempDir dir;
  const std::string original = std::string(10000, ';') + "\r\n[S]\r\nA=1\r\n";
  int result = 0;
  int failures = ForEveryFailingAllocation(
      [&] {
        dir.Write("a.ini", original);
        result = WriteProfileText("S", "B", "2", dir.File("a.ini").c_str());
      },
      [&](bool failed) {
        EXPECT_EQ(result, failed ? 0 : 1);
        EXPECT_TRUE(dir.Read("a.ini") == (failed ? original : original + "B=2\r\n"));
      });
  EXPECT_GE(failures, 2);
}

// A read of the profile layer that runs out of memory reads as a missing
// file, so the search may still succeed; its own allocations end it empty.
TEST(ConfigOutOfMemory, TheSearchEndsFoundOrWithAnEmptyResult) {
  if (!kHeapFaultInjection) GTEST_SKIP() << "built without fault injection";
  TempDir dir;
  dir.Write("lib/VUROVARE.INI", "[Settings]\r\nSystemPath1=" + dir.File("a") + "\r\n");
  dir.Write("lib/FILE.TXT", "x");
  std::string config = dir.File("lib/VUROVARE.INI");
  char result[FoundFileSize];
  int found = 0;
  ForEveryFailingAllocation(
      [&] {
        std::strcpy(result, "untouched");
        found = FindSystemFileFrom(config.c_str(), "FILE.TXT", FoundFileSize, result);
      },
      [&](bool failed) {
        EXPECT_EQ(std::string(result), found ? dir.File("lib/FILE.TXT") : "");
        if (!failed) {
          EXPECT_EQ(found, 1);
        }
      });
}

TEST(ConfigOutOfMemory, ListCallsGive103AndKeepTheReferenceNull) {
  if (!kHeapFaultInjection) GTEST_SKIP() << "built without fault injection";
  for (short which = 0; which < 3; ++which) {
    char* list = nullptr;
    short code = -1;
    short result = 0;
    int failures = ForEveryFailingAllocation(
        [&] {
          result = which == 0   ? VurOvareGetSystemPathKeyList(&list, &code)
                   : which == 1 ? VurOvareGetUsedSystems(1, &list, &code)
                                : VurOvareGetRegisteredTransList(&list, &code);
        },
        [&](bool failed) {
          if (failed) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(code, ErrNoMemory);
            EXPECT_EQ(list, nullptr);
          }
          VurOvareFreeList(&list, &code);
        });
    EXPECT_GE(failures, 1) << which;
  }
}

}  // namespace
