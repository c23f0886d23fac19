// A private library copy with an ellipsoid file beside it, as sessions need.
// Ends every session still open when it goes, since unloading the library
// releases nothing.
#pragma once
#include "support/library.h"
#include "support/temp_dir.h"

class SessionLibrary {
 public:
  SessionLibrary() { dir_.Write("TFELLIPS.TXT", ""); }
  ~SessionLibrary() {
    short code = 0;
    for (short session = 0; session < 20; ++session) library_.api().EndSession(session, &code);
  }
  SessionLibrary(const SessionLibrary&) = delete;
  SessionLibrary& operator=(const SessionLibrary&) = delete;

  const TempDir& dir() const { return dir_; }
  const Ruvize32Api& api() const { return library_.api(); }

 private:
  TempDir dir_;
  LibraryCopy library_{dir_.path()};
};
