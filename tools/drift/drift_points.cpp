// Reads points (three numbers a line, as Compute takes them) from standard
// input, runs them through a description and prints the results as hex floats.
#include <cstdio>

#include "api/transformation.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: drift_points DESCRIPTION ELLIPSOIDFILE < points\n");
    return 2;
  }
  Transformation* t = CreateTransformation();
  if (t == nullptr) return 1;
  t->ops->Load(t, argv[1], argv[2]);
  if (t->ops->ErrorCode(t) != 0) {
    std::fprintf(stderr, "%s: error %d\n", argv[1], static_cast<int>(t->ops->ErrorCode(t)));
    return 1;
  }
  double p[3];
  while (std::scanf("%lf %lf %lf", &p[0], &p[1], &p[2]) == 3) {
    t->ops->Compute(t, 1, p, p);
    std::printf("%a %a %a\n", p[0], p[1], p[2]);
  }
  t->ops->Destroy(&t);
  return 0;
}
