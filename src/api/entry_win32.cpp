// The loader's entry point: records the module handle at every notification.
// Unloading releases nothing; sessions still open stay as they are.
#include <windows.h>

#include "platform/module.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD, LPVOID) {
  RecordModuleHandle(instance);
  return TRUE;
}
