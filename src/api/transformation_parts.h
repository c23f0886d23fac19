// What a ruvize::Transformation holds: the compiled record with what the
// description said of its ends and steps.
#pragma once
#include <string>
#include <vector>

#include "api/transformation_ops.h"
#include "ruvize.hpp"

struct ruvize::Transformation::Parts {
  // Takes core, whose compile succeeded.
  Parts(::Transformation* core, std::string text, ruvize::Configuration configuration,
        std::vector<ruvize::Warning> warnings);
  ~Parts();
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;

  ::Transformation* core;
  ruvize::SystemDescription source;
  ruvize::SystemDescription target;
  ruvize::SystemDescription intermediate;
  std::vector<ruvize::StepDescription> steps;
  std::vector<ruvize::Warning> warnings;
  std::string text;
  ruvize::Configuration configuration;
  // What the chain gives: what its last step that changes the kind of
  // coordinate gives, or the source's kind when none does.
  ruvize::SystemKind gives;
};
