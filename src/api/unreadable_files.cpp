// Why a file the library refused cannot be read, for telling the user.
#include "platform/files.h"
#include "ruvize_tool_support.hpp"

namespace ruvize {

std::string UnreadableFileCause(const std::string& path, bool pipesRead) {
  switch (WhyRefused(path.c_str())) {
    case FileRefusal::NotReadable: return "this user may not read it";
    case FileRefusal::Directory: return "it is a directory";
    case FileRefusal::Device: return "it is a device, not a file";
    case FileRefusal::Pipe:
      return pipesRead ? "it is a named pipe that no program writes to"
                       : "it is a named pipe, not a regular file";
    case FileRefusal::Other: return "it is no regular file";
    case FileRefusal::None:
    case FileRefusal::Missing: break;
  }
  return {};
}

}  // namespace ruvize
