// A session on a description text, as a caller opens one: the text is written
// to a file of its own and opened by path.
#pragma once
#include <string>

// Sessions opened from now on run the path that VectorMath=value chooses ("0"
// the scalar one, "4" four lanes, "8" eight where the processor has them):
// the setting is written into the VUROVARE.INI beside the program, which the
// statically linked library, or a copy of the shared one beside the program,
// takes for its own.
void UseVectorMath(const char* value);

class BenchSession {
 public:
  explicit BenchSession(const std::string& descriptionText);
  ~BenchSession();
  BenchSession(const BenchSession&) = delete;
  BenchSession& operator=(const BenchSession&) = delete;

  bool ok() const { return number_ >= 0 && error_.empty(); }
  // The failure's code and text, or empty.
  const std::string& error() const { return error_; }
  void Compute(double* points, int count);

 private:
  short number_ = -1;
  std::string error_;
};
