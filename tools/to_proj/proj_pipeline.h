// A compiled chain written as a PROJ pipeline that does the same to points in
// PROJ's conventions: longitude and latitude in degrees at geographic ends,
// easting before northing at plane ends.
#pragma once
#include <string>
#include <vector>

#include "ruvize.hpp"

// The pipeline string (+proj=pipeline +step ...), or false with the reason in
// *refusal when a step has no exact PROJ counterpart.
bool ChainToPipeline(const ruvize::Transformation& t, std::string* pipeline,
                     std::string* refusal);
// The same for steps that begin at points of the source kind.
bool StepsToPipeline(const std::vector<ruvize::StepDescription>& steps,
                     ruvize::SystemKind source, std::string* pipeline, std::string* refusal);

// The pipeline as PROJJSON: the PROJ-based operation that PROJ itself writes
// for a pipeline and reads back.
std::string PipelineToProjJson(const std::string& pipeline);
