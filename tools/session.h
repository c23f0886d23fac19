// Opening a description as a library session, the way every command does it.
#pragma once
#include <string>

struct Transformation;

// The name handed to the library: a file in the current directory is used as
// that path; any other bare name is searched for by the library.
std::string DescriptionArgument(const std::string& name);

// The description registered for the pair, or empty (with the reason printed)
// when there is none or the lookup fails.
std::string RegisteredDescription(const std::string& from, const std::string& to);

class Session {
 public:
  Session() = default;
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Compiles the description; on failure prints the error and returns false.
  bool Open(const std::string& description);
  short number() const { return number_; }
  const Transformation& transformation() const { return *transformation_; }

 private:
  short number_ = -1;
  const Transformation* transformation_ = nullptr;
};
