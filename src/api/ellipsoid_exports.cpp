// The exports of the ellipsoid catalogue: the whole catalogue as a list, and
// adding, replacing or deleting one entry.
#include "ruvize_error_codes.h"
#include "api/error_out.h"
#include "config/ellipsoid_entries.h"
#include "ruvize32.h"

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareGetEllipsoidList(char** list,
                                                                     short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (list == nullptr) return Fail(code, ErrNullPointer);
  int32_t error = ErrNone;
  return ListEllipsoidEntries(list, &error) ? 1 : Fail(code, error);
}

extern "C" RUVIZE32_API short RUVIZE32_CALL VurOvareSetEllipsoid(short type, const char* group,
                                                                 const char* name,
                                                                 const char* axis,
                                                                 const char* inverseFlattening,
                                                                 short* errorCode) {
  short* code = ClearErrorCode(errorCode);
  if (group == nullptr || name == nullptr || axis == nullptr || inverseFlattening == nullptr) {
    return Fail(code, ErrNullText);
  }
  int32_t error = ErrNone;
  return ChangeEllipsoidEntry(type, group, name, axis, inverseFlattening, &error)
             ? 1
             : Fail(code, error);
}
