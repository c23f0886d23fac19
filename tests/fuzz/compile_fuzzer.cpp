// Any bytes as a description: compile, then run a few points through the
// chain and through its reverse when the compile succeeded.
#include <cstdint>
#include <cstring>

#include "api/transformation_ops.h"
#include "compiler/driver.h"
#include "compiler/reversed_chain.h"
#include "engine/chain.h"
#include "platform/heap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Transformation* t = CreateTransformation();
  if (t == nullptr) return 0;
  auto* buffer = static_cast<char*>(HeapAllocate(size + 1));
  if (buffer == nullptr) {
    t->ops->Destroy(&t);
    return 0;
  }
  std::memcpy(buffer, data, size);
  CompileNotes notes;
  CompileDescriptionText(t, DescriptionText{buffer, size},
                         RUVIZE32_SOURCE_DIR "/src/resources/TFELLIPS.TXT", &notes);
  if (t->ops->ErrorCode(t) == 0) {
    double points[] = {0.5,  0.3,   10.0, 6.5e6, 5.0e5, 0.0, 3.0e6, 1.0e6,
                       5.0e6, -1.57, 3.2,  -500,  0.0,   0.0, 0.0};
    t->ops->Compute(t, 5, points, points);
    Step* reversed;
    int32_t place;
    if (ReverseChain(t->chain, &reversed, &place) == 0) {
      RunChain(reversed, 5, points, points, t->lanes);
    }
    ReleaseChain(reversed);
  }
  t->ops->Destroy(&t);
  return 0;
}
