// Replacing a file's contents so that a failure at any point leaves the old
// file whole and no other writer's change is lost: the file is locked against
// other writers from before its contents are read until they are replaced,
// and the new contents go to a temporary file in the same directory, which
// then takes the old one's place in one rename. Readers take no lock; they
// always see a whole file, the old or the new.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

inline constexpr std::size_t HeldPathSize = 4096;

struct FileHold {
  intptr_t handle = -1;   // what holds the lock: the file itself, or a lock file beside it
  bool created = false;   // made empty by the hold, and removed again unless replaced
  char target[HeldPathSize] = {};  // the file itself: a symbolic link is followed
};

enum class HoldResult { Held, Missing, Failed };

// Locks path for a rewrite, waiting for any other writer. Missing, with nothing
// held, when the file does not exist and create is false; with create it is
// made empty. Failed when it is no regular file, when the writer may not write
// the file itself, or when it cannot be locked.
HoldResult HoldFileForRewrite(const char* path, bool create, FileHold* hold);

// The held file from its start, opened for reading; null when it cannot be.
std::FILE* ReadHeldFile(const FileHold& hold);

// Replaces the held file's contents with size bytes of data, keeping its
// mode, and its owner and group as far as the writer may set them. 1, or 0
// with the old file unchanged and no temporary file left.
int ReplaceHeldFile(FileHold* hold, const char* data, std::size_t size);

// Unlocks; a file made by the hold and not replaced is removed first.
void ReleaseFileHold(FileHold* hold);
