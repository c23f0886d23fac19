// The library's side of ruvize::Transformation: a compiled chain with what
// the description said of its ends and steps, shared by the C++ callers and
// the sessions of the C exports.
#pragma once
#include <string>
#include <vector>

#include "api/transformation.h"
#include "ruvize.hpp"

class CompiledTransformation final : public ruvize::Transformation {
 public:
  // Takes core, whose compile succeeded.
  CompiledTransformation(::Transformation* core, std::string text,
                         ruvize::Configuration configuration);
  ~CompiledTransformation() override;
  CompiledTransformation(const CompiledTransformation&) = delete;
  CompiledTransformation& operator=(const CompiledTransformation&) = delete;

  void Transform(const double* in, double* out, std::size_t count) const override;
  const ruvize::SystemDescription& Source() const override { return source_; }
  const ruvize::SystemDescription& Target() const override { return target_; }
  const std::vector<ruvize::StepDescription>& Steps() const override { return steps_; }
  const std::string& Text() const override { return text_; }
  const ruvize::Configuration& UsedConfiguration() const override { return configuration_; }

  const ::Transformation& core() const { return *core_; }

 private:
  ::Transformation* core_;
  ruvize::SystemDescription source_;
  ruvize::SystemDescription target_;
  std::vector<ruvize::StepDescription> steps_;
  std::string text_;
  ruvize::Configuration configuration_;
};
