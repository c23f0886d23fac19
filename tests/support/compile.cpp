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

std::shared_ptr<const ruvize::Transformation> CompileThroughApi(const std::string& text) {
  // An ellipsoid file of its own, read only by ELLIPSOID, as CompileText does.
  ruvize::Configuration configuration;
  configuration.ellipsoidFile = "no-ellipsoid-file";
  return ruvize::CompileText(text, configuration).transformation;
}
