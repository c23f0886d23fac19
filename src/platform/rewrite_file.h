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

// New contents written piece by piece, without a hold: to a temporary file
// beside the target, which takes the target's place in one rename when
// finished. A symbolic link stays and its file is replaced; the new file
// keeps the old one's mode, owner and group as far as the writer may set
// them (a new one gets the mode the umask leaves); a target that is no
// regular file (a pipe, a device) is written directly, never replaced.
struct Replacement {
  intptr_t handle = -1;  // the temporary file, or the target written directly
  bool direct = false;
  int failure = 0;  // errno of a write that failed, which finishing then refuses
  char target[HeldPathSize] = {};
  char temporary[HeldPathSize] = {};  // empty when written directly
};

// 1, or 0 with errno set (posix) when the target is there but the writer may
// not write it, or when the temporary file cannot be made.
int BeginReplacement(const char* path, Replacement* replacement);
// 1, or 0 with errno set; after a failure nothing more is written, and the
// replacement cannot be finished.
int WriteReplacement(Replacement* replacement, const char* data, std::size_t size);
// Starts putting on disk what has been written so far, so that finishing,
// which waits until the whole file is there, waits for its last part alone.
void StartReplacementWriteBack(const Replacement& replacement);
// The new contents in the target's place: 1, or 0 with errno set (that of a
// failed write, if one failed), the target as it was and no temporary file
// left.
int FinishReplacement(Replacement* replacement);
// The temporary file removed, the target as it was.
void AbandonReplacement(Replacement* replacement);
