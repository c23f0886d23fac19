// A description written from two systems and the datum shift between them,
// for people to read: every parameter traceable to the published one.
#pragma once
#include <string>

#include "system_definition.h"

// The description text, and its statements alone (what it must compile to),
// or false with the reason in *refusal. origin names where the definitions
// came from ("PROJ 9.1.1").
bool WriteDescription(const SystemDefinition& source, const SystemDefinition& target,
                      const DatumShift& shift, const std::string& origin, std::string* text,
                      std::string* statements, std::string* refusal);

// A system's name as a description and the registry can hold it: one line,
// blanks tidied, no slash (which would end the statement).
std::string DescriptionName(const SystemDefinition& system);
