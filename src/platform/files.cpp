#include "platform/files.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/file_access.h"

FileRefusal WhyRefused(const char* path) {
  struct stat info {};
  if (stat(path, &info) != 0) return errno == EACCES ? FileRefusal::NotReadable : FileRefusal::Missing;
  if (S_ISDIR(info.st_mode)) return FileRefusal::Directory;
  if (S_ISFIFO(info.st_mode)) return FileRefusal::Pipe;
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return FileRefusal::Device;
  if (!S_ISREG(info.st_mode)) return FileRefusal::Other;
  return MayRead(path) ? FileRefusal::None : FileRefusal::NotReadable;
}
