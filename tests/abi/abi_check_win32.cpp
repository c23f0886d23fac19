// The DLL's binary interface as a caller sees it. Each function is called
// through a hand-made __stdcall call that counts the bytes the function takes
// off the stack, with junk in the high half of every 16-bit argument slot.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "ruvize32.h"

// Pushes count 32-bit slots right to left, calls function and gives back the
// bytes of them that the function removed; the stack pointer is restored
// whatever the function did. *result receives EAX.
extern "C" uint32_t CallCountingRemovedBytes(const void* function, const uint32_t* slots,
                                             uint32_t count, uint32_t* result);
asm(R"(
    .text
    .globl _CallCountingRemovedBytes
_CallCountingRemovedBytes:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 12(%ebp), %esi
    movl 16(%ebp), %ecx
    movl %esp, %edi
    leal (,%ecx,4), %ebx
    jecxz 2f
1:  pushl -4(%esi,%ecx,4)
    loop 1b
2:  call *8(%ebp)
    movl 20(%ebp), %edx
    movl %eax, (%edx)
    movl %edi, %eax
    subl %esp, %eax
    movl %edi, %esp
    subl %eax, %ebx
    movl %ebx, %eax
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
)");

namespace {

constexpr uint32_t HighJunk = 0x5A5A0000;

uint32_t Slot(const void* pointer) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer)); }
uint32_t Short(int16_t value) { return HighJunk | static_cast<uint16_t>(value); }

int failures = 0;

void Fail(const char* name, const char* what) {
  std::printf("FAILED %s: %s\n", name, what);
  ++failures;
}

// One call with arguments that fail early and touch nothing; the function must
// return 0 and report expectedCode (0: any code but 0) through errorCode.
struct Call {
  const char* name;
  uint32_t slots[6];
  uint32_t count;
  short* errorCode;
  short expectedCode;
};

void Check(HMODULE module, const Call& call) {
  auto function = reinterpret_cast<const void*>(GetProcAddress(module, call.name));
  if (function == nullptr) return Fail(call.name, "not exported");
  if (call.errorCode != nullptr) *call.errorCode = -77;
  uint32_t result = 0;
  uint32_t removed = CallCountingRemovedBytes(function, call.slots, call.count, &result);
  if (removed != call.count * 4) {
    std::printf("FAILED %s: removed %u bytes of arguments, not %u\n", call.name, removed,
                call.count * 4);
    ++failures;
  }
  auto flag = static_cast<int16_t>(result & 0xFFFF);
  if (call.errorCode == nullptr) {
    if (flag != 1) Fail(call.name, "did not succeed");
    return;
  }
  if (flag != 0) Fail(call.name, "did not fail");
  if (call.expectedCode != 0 ? *call.errorCode != call.expectedCode
                             : (*call.errorCode == 0 || *call.errorCode == -77)) {
    std::printf("FAILED %s: error code %d\n", call.name, *call.errorCode);
    ++failures;
  }
}

const unsigned char* At(HMODULE module, DWORD rva) {
  return reinterpret_cast<const unsigned char*>(module) + rva;
}

const IMAGE_DATA_DIRECTORY& Directory(HMODULE module, int index) {
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(At(module, dos->e_lfanew));
  return nt->OptionalHeader.DataDirectory[index];
}

void CheckExportTable(HMODULE module, const Call* calls, int count) {
  auto exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
      At(module, Directory(module, IMAGE_DIRECTORY_ENTRY_EXPORT).VirtualAddress));
  if (exports->NumberOfFunctions != static_cast<DWORD>(count) ||
      exports->NumberOfNames != static_cast<DWORD>(count)) {
    std::printf("FAILED export table: %lu functions, %lu names\n", exports->NumberOfFunctions,
                exports->NumberOfNames);
    ++failures;
  }
  auto nameRvas = reinterpret_cast<const DWORD*>(At(module, exports->AddressOfNames));
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    auto name = reinterpret_cast<const char*>(At(module, nameRvas[i]));
    bool known = false;
    for (int j = 0; j < count; ++j) known = known || std::strcmp(name, calls[j].name) == 0;
    if (!known) Fail(name, "exported but not part of the interface");
  }
}

// Every DLL imported must be one of Windows' own, found in its system directory.
void CheckImports(HMODULE module) {
  char system[MAX_PATH];
  UINT length = GetSystemDirectoryA(system, MAX_PATH);
  auto imports = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(
      At(module, Directory(module, IMAGE_DIRECTORY_ENTRY_IMPORT).VirtualAddress));
  for (; imports->Name != 0; ++imports) {
    auto name = reinterpret_cast<const char*>(At(module, imports->Name));
    std::string path = std::string(system, length) + "\\" + name;
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
      Fail(name, "imported, but not a DLL of Windows");
    }
  }
}

// The export table and a call of each of its functions.
void CheckExports(HMODULE module) {
  short session = 5;
  short code = 0;
  char text[200] = {};
  char file[10] = {};
  char* list = nullptr;
  const Call calls[] = {
      {"VurOvareInitSession", {0, Slot(&session), Slot(&code)}, 3, &code, 10},
      {"VurOvareCompute", {Short(-1), Short(1), 0, Slot(&code)}, 4, &code, 8},
      {"VurOvareEndSession", {Short(20), Slot(&code)}, 2, &code, 2},
      {"VurOvareGetErrorText", {Short(-1), Short(104), Short(200), Slot(text)}, 4, nullptr, 0},
      {"VurOvareGetSystemPathKeyList", {0, Slot(&code)}, 2, &code, 8},
      {"VurOvareSetFileName", {0, 0, 0, Slot(&code)}, 4, &code, 0},
      {"VurOvareGetFileName", {0, 0, Short(sizeof file), Slot(file), Slot(&code)}, 5, &code, 0},
      {"VurOvareGetUsedSystems", {Short(3), Slot(&list), Slot(&code)}, 3, &code, 0},
      {"VurOvareGetRegisteredTransList", {0, Slot(&code)}, 2, &code, 8},
      {"VurOvareGetListItem", {Short(1), 0, 0, 0, Short(10), Slot(&code)}, 6, &code, 0},
      {"VurOvareFreeList", {0, Slot(&code)}, 2, &code, 8},
      {"VurOvareGetEllipsoidList", {0, Slot(&code)}, 2, &code, 8},
      {"VurOvareSetEllipsoid", {Short(3), 0, 0, 0, 0, Slot(&code)}, 6, &code, 0},
  };
  CheckExportTable(module, calls, sizeof calls / sizeof calls[0]);
  for (const Call& call : calls) Check(module, call);
  if (session != -1) Fail("VurOvareInitSession", "handed out a session number");
  if (std::strcmp(text, "Felaktig signal.") != 0) Fail("VurOvareGetErrorText", "wrong text");
}

// A C++ caller compiled with ruvize32.h and linked with the import library;
// the text comes as the ANSI code page has it.
void CheckImportLibrary() {
  char text[200];
  if (VurOvareGetErrorText(-1, 3, sizeof text, text) != 1 ||
      std::strcmp(text, "Angiven transformationssession \xE4r ej aktiv.") != 0) {
    Fail("VurOvareGetErrorText", "wrong text through the import library");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::printf("usage: ruvize32_abi PATH-OF-RUVIZE32.DLL\n");
    return 2;
  }
  HMODULE module = LoadLibraryA(argv[1]);
  if (module == nullptr) {
    std::printf("FAILED: cannot load %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  CheckExports(module);
  CheckImports(module);
  CheckImportLibrary();
  std::printf("%d failures\n", failures);
  return failures == 0 ? 0 : 1;
}
