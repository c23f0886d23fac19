#include "support/configured_library.h"

#include "platform/module.h"
#include "ruvize32.h"

ConfiguredLibrary::ConfiguredLibrary() {
  OverrideModulePath(dir_.File("libruvize32.so").c_str());
}

ConfiguredLibrary::~ConfiguredLibrary() {
  short code = 0;
  for (short session = 0; session < 20; ++session) VurOvareEndSession(session, &code);
  OverrideModulePath(nullptr);
}
