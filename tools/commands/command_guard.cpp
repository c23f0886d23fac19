#include "command_guard.h"

#include <exception>
#include <new>

#include "error_report.h"

int RunGuarded(const std::function<int()>& command) {
  try {
    return command();
  } catch (const std::bad_alloc&) {
    ReportError("out of memory");
  } catch (const std::exception& e) {
    ReportError(e.what());
  } catch (...) {
    ReportError("an unknown failure");
  }
  return 1;
}
