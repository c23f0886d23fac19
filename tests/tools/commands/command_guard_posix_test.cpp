// An exception out of a command ends the tool with a message and status 1:
// std::bad_alloc once aborted it (status 134).
#include "command_guard.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <system_error>

namespace {

TEST(CommandGuard, AnExceptionBecomesAMessageAndStatusOne) {
  struct Case {
    std::function<int()> command;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {[] { return 3; }, 3, ""},
      {[]() -> int { throw std::bad_alloc(); }, 1, "ruvize: out of memory\n"},
      {[]() -> int { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                             "cannot start a thread"); },
       1, "ruvize: cannot start a thread: Resource temporarily unavailable\n"},
      {[]() -> int { throw 7; }, 1, "ruvize: an unknown failure\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGuarded(c.command), c.status);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message);
  }
}

}  // namespace
