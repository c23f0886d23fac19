// Coordinate systems and the operation between them, read through PROJ's C
// API into plain definitions.
#pragma once
#include <string>

#include "system_definition.h"

struct pj_ctx;
struct PJconsts;

// The operation from source to target that from-proj describes: PROJ's first
// choice, or the one with a part identified as operation (AUTH:CODE) when
// that is not empty; null when there is none. The caller destroys it.
PJconsts* ChosenOperation(pj_ctx* context, const PJconsts* source, const PJconsts* target,
                          const std::string& operation);

class ProjSystems {
 public:
  ProjSystems();
  ~ProjSystems();
  ProjSystems(const ProjSystems&) = delete;
  ProjSystems& operator=(const ProjSystems&) = delete;

  // Reads source and target: EPSG:3006 or any AUTH:CODE, a PROJ string, WKT,
  // PROJJSON, or a file holding one of them. False with the reason in *error.
  bool Read(const std::string& source, const std::string& target, std::string* error);
  const SystemDefinition& source() const { return source_; }
  const SystemDefinition& target() const { return target_; }

  // The datum shift of the operation PROJ chose between the two, or of the
  // one named (AUTH:CODE) when operation is not empty. False with the reason,
  // and a grid-free alternative where PROJ offers one, in *refusal.
  bool ChooseShift(const std::string& operation, DatumShift* shift, std::string* refusal);

  static std::string Version();

 private:
  bool ReadOne(const std::string& argument, PJconsts** crs, SystemDefinition* system,
               std::string* error);

  pj_ctx* context_;
  PJconsts* sourceCrs_ = nullptr;
  PJconsts* targetCrs_ = nullptr;
  SystemDefinition source_, target_;
};
