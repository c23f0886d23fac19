#include "proj_side.h"

#include <proj.h>

struct ProjOperation {
  PJ_CONTEXT* context;
  PJ* pj;
};

ProjOperation* CreateProjOperation(const char* definition) {
  PJ_CONTEXT* context = proj_context_create();
  PJ* pj = proj_create(context, definition);
  if (pj == nullptr) {
    proj_context_destroy(context);
    return nullptr;
  }
  return new ProjOperation{context, pj};
}

void DestroyProjOperation(ProjOperation* operation) {
  if (operation == nullptr) return;
  proj_destroy(operation->pj);
  proj_context_destroy(operation->context);
  delete operation;
}

void RunProjOperation(ProjOperation* operation, bool inverse, bool swapAxes, double* points,
                      int count) {
  constexpr size_t stride = 3 * sizeof(double);
  double* first = swapAxes ? points + 1 : points;
  double* second = swapAxes ? points : points + 1;
  proj_trans_generic(operation->pj, inverse ? PJ_INV : PJ_FWD, first, stride, count, second,
                     stride, count, points + 2, stride, count, nullptr, 0, 0);
}
