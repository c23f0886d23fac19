#include "session.h"

#include <filesystem>

#include "api/sessions.h"
#include "error_report.h"
#include "ruvize32.h"

std::string DescriptionArgument(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  std::error_code error;
  if (std::filesystem::is_regular_file(name, error)) return "./" + name;
  return name;
}

std::string RegisteredDescription(const std::string& from, const std::string& to) {
  char file[1024];
  short code = 0;
  if (!VurOvareGetFileName(from.c_str(), to.c_str(), sizeof file, file, &code)) {
    ReportLibraryError("cannot look the pair up", -1, code);
    return {};
  }
  if (file[0] == '\0') {
    ReportError(("no description is registered from '" + from + "' to '" + to + "'").c_str());
  }
  return file;
}

Session::~Session() {
  short code = 0;
  if (number_ >= 0) VurOvareEndSession(number_, &code);
}

bool Session::Open(const std::string& description) {
  short code = 0;
  std::string name = DescriptionArgument(description);
  if (VurOvareInitSession(name.c_str(), &number_, &code)) {
    transformation_ = SessionCore(number_);
    return true;
  }
  ReportLibraryError(("cannot use description '" + description + "'").c_str(), number_, code);
  return false;
}
