#include "session.h"

#include <filesystem>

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

bool OpenDescription::Open(const std::string& description) {
  ruvize::Compiled compiled = ruvize::CompileFile(DescriptionArgument(description));
  if (compiled) {
    transformation_ = compiled.transformation;
    return true;
  }
  ReportCompileError(("cannot use description '" + description + "'").c_str(), compiled.error);
  return false;
}
