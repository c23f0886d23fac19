// A private copy of the shared library in a directory of the test's own, loaded
// as a caller would load it: its VUROVARE.INI is the one in that directory.
#pragma once
#include <string>

#include "ruvize32.h"

struct Ruvize32Api {
  decltype(&VurOvareInitSession) InitSession;
  decltype(&VurOvareCompute) Compute;
  decltype(&VurOvareEndSession) EndSession;
  decltype(&VurOvareGetErrorText) GetErrorText;
  decltype(&VurOvareGetSystemPathKeyList) GetSystemPathKeyList;
  decltype(&VurOvareSetFileName) SetFileName;
  decltype(&VurOvareGetFileName) GetFileName;
  decltype(&VurOvareGetUsedSystems) GetUsedSystems;
  decltype(&VurOvareGetRegisteredTransList) GetRegisteredTransList;
  decltype(&VurOvareGetListItem) GetListItem;
  decltype(&VurOvareFreeList) FreeList;
  decltype(&VurOvareGetEllipsoidList) GetEllipsoidList;
  decltype(&VurOvareSetEllipsoid) SetEllipsoid;
};

class LibraryCopy {
 public:
  // Copies the built shared library into directory and loads the copy.
  explicit LibraryCopy(const std::string& directory);
  ~LibraryCopy();
  LibraryCopy(const LibraryCopy&) = delete;
  LibraryCopy& operator=(const LibraryCopy&) = delete;

  const Ruvize32Api& api() const { return api_; }
  const std::string& path() const { return path_; }
  // Resolves any exported name; null when the library has no such export.
  void* Symbol(const char* name) const;

 private:
  std::string path_;
  void* handle_ = nullptr;
  Ruvize32Api api_{};
};
