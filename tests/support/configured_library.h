// The statically linked library pointed at a directory of the test's own, as
// if it lay there: its VUROVARE.INI and ellipsoid file are the ones in that
// directory. Unlike a LibraryCopy, it shares the test's allocation counter,
// so faults can be injected into the exported functions.
#pragma once
#include <string>

#include "support/temp_dir.h"

class ConfiguredLibrary {
 public:
  ConfiguredLibrary();
  // Ends every session still open and restores the library's own path.
  ~ConfiguredLibrary();
  ConfiguredLibrary(const ConfiguredLibrary&) = delete;
  ConfiguredLibrary& operator=(const ConfiguredLibrary&) = delete;

  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
};
