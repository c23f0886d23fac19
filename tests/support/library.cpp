#include "support/library.h"

#include <filesystem>

#include "support/library_loader.h"

LibraryCopy::LibraryCopy(const std::string& directory) {
  std::filesystem::path source(RUVIZE32_SHARED_LIBRARY);
  path_ = (std::filesystem::path(directory) / source.filename()).make_preferred().string();
  std::filesystem::copy_file(source, path_, std::filesystem::copy_options::overwrite_existing);
  handle_ = LoadLibraryFile(path_);
  auto resolve = [this](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(Symbol(name));
  };
  resolve(api_.InitSession, "VurOvareInitSession");
  resolve(api_.Compute, "VurOvareCompute");
  resolve(api_.EndSession, "VurOvareEndSession");
  resolve(api_.GetErrorText, "VurOvareGetErrorText");
  resolve(api_.GetSystemPathKeyList, "VurOvareGetSystemPathKeyList");
  resolve(api_.SetFileName, "VurOvareSetFileName");
  resolve(api_.GetFileName, "VurOvareGetFileName");
  resolve(api_.GetUsedSystems, "VurOvareGetUsedSystems");
  resolve(api_.GetRegisteredTransList, "VurOvareGetRegisteredTransList");
  resolve(api_.GetListItem, "VurOvareGetListItem");
  resolve(api_.FreeList, "VurOvareFreeList");
  resolve(api_.GetEllipsoidList, "VurOvareGetEllipsoidList");
  resolve(api_.SetEllipsoid, "VurOvareSetEllipsoid");
}

LibraryCopy::~LibraryCopy() {
  if (handle_ != nullptr) UnloadLibraryFile(handle_);
}

void* LibraryCopy::Symbol(const char* name) const { return LibrarySymbol(handle_, name); }
