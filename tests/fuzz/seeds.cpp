// Writes the compile fuzzer's seeds into the directory named: one
// description for each step kind, its sample's (tests/kinds/step_samples.h).
#include <cstdio>
#include <string>

#include "kinds/step_samples.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  for (const StepSample& sample : StepSamples()) {
    const std::string path = std::string(argv[1]) + "/" + sample.name + ".txt";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const std::string text = SampleDescription(sample) + "\n";
    const bool written = file != nullptr && std::fputs(text.c_str(), file) >= 0;
    if (file == nullptr || std::fclose(file) != 0 || !written) {
      std::perror(path.c_str());
      return 1;
    }
  }
  return 0;
}
