// The shared library exports the thirteen functions and nothing else.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::set<std::string> DefinedDynamicSymbols(const std::string& library) {
  std::set<std::string> names;
  std::string command = "nm -D --defined-only '" + library + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return names;
  char line[512];
  while (std::fgets(line, sizeof line, pipe) != nullptr) {
    char type = 0;
    char name[400];
    if (std::sscanf(line, "%*s %c %399s", &type, name) == 2) names.insert(name);
  }
  pclose(pipe);
  return names;
}

TEST(SharedLibrary, ExportsExactlyTheThirteenFunctions) {
  const std::set<std::string> expected = {
      "VurOvareInitSession",          "VurOvareCompute",
      "VurOvareEndSession",           "VurOvareGetErrorText",
      "VurOvareGetSystemPathKeyList", "VurOvareSetFileName",
      "VurOvareGetFileName",          "VurOvareGetUsedSystems",
      "VurOvareGetRegisteredTransList", "VurOvareGetListItem",
      "VurOvareFreeList",             "VurOvareGetEllipsoidList",
      "VurOvareSetEllipsoid",
  };
  EXPECT_EQ(DefinedDynamicSymbols(RUVIZE32_SHARED_LIBRARY), expected);
}

}  // namespace
