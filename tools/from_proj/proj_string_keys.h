// Which parameters of a PROJ string from-proj expresses: those PROJ turns
// into the parts of a system that from-proj reads (ellipsoid, datum shift,
// prime meridian, axes, unit, projection) and those that change no
// coordinate; of an operation's steps, the options from-proj turns into
// steps. Any other is refused by name.
#pragma once
#include <string>
#include <utility>
#include <vector>

using ProjOptions = std::vector<std::pair<std::string, std::string>>;

// Why from-proj cannot take the first parameter of a system's PROJ string
// that it does not express, naming it; empty when it takes them all.
std::string UnexpressedSystemParameter(const std::string& projString);

// The same for an option of one step of an operation.
std::string UnexpressedStepOption(const std::string& operation, const ProjOptions& options);
