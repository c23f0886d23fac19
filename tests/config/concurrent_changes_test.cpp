// Threads changing the registry and the catalogue at once: each change is
// made under a lock from its read to its rename, so none is lost. test.sh runs
// this under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ruvize_error_codes.h"
#include "support/library.h"
#include "support/temp_dir.h"

namespace {

constexpr int Threads = 8;
constexpr int ChangesPerThread = 5;

TEST(Concurrency, RegistryAndCatalogueChangesFromManyThreadsAllSurvive) {
  TempDir dir;
  // The catalogue has to exist before the threads start, since SetEllipsoid refuses a missing file
  // and does not create it.
  dir.Write("TFELLIPS.TXT", "/* Global\r\nGRS80 6378137 298.257222101\r\n");
  LibraryCopy library(dir.path());
  const Ruvize32Api& api = library.api();
  std::vector<std::thread> threads;
  // One element per thread, so the counts need no lock; they are read only after every join.
  std::vector<int> failures(Threads, 0);
  for (int t = 0; t < Threads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < ChangesPerThread; ++i) {
        // Unique over all threads: thread 2 at i = 3 gives 13, and the numbers run from 0 to 39.
        // No change replaces another, so a lost one shows as a missing text.
        const std::string n = std::to_string(t * ChangesPerThread + i);
        short code = -1;
        failures[t] += !api.SetFileName(("S " + n).c_str(), "T", ("f" + n).c_str(), &code);
        failures[t] += !api.SetEllipsoid(1, "Local", ("E" + n).c_str(), "6378137", "300", &code);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(Threads, 0));

  char* list = nullptr;
  short code = -1;
  ASSERT_EQ(api.GetRegisteredTransList(&list, &code), 1);
  std::set<std::string> texts;
  // The texts lie one after another, each with its NUL, and an empty text ends the list. The set
  // merges repeats such as "T" and "Local", so the counts below mean present or absent.
  for (const char* at = list; at != nullptr && *at != '\0'; at += std::strlen(at) + 1) {
    texts.insert(at);
  }
  api.FreeList(&list, &code);
  ASSERT_EQ(api.GetEllipsoidList(&list, &code), 1);
  for (const char* at = list; *at != '\0'; at += std::strlen(at) + 1) texts.insert(at);
  api.FreeList(&list, &code);
  for (int k = 0; k < Threads * ChangesPerThread; ++k) {
    const std::string n = std::to_string(k);
    EXPECT_EQ(texts.count("S " + n), 1u) << n;
    EXPECT_EQ(texts.count("f" + n), 1u) << n;
    EXPECT_EQ(texts.count("E" + n), 1u) << n;
  }
}

}  // namespace
