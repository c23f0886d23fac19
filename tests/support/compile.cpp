#include "support/compile.h"

#include "support/temp_dir.h"

TransformationPtr CompileText(const std::string& text, const std::string& ellipsoidFile) {
  TempDir dir;
  std::string path = dir.Write("description.txt", text);
  Transformation* t = CreateTransformation();
  if (t == nullptr) return nullptr;
  t->ops->Load(t, path.c_str(), ellipsoidFile.c_str());
  return TransformationPtr(t);
}
