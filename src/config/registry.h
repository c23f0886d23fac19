// The registry of transformations in the configuration file: which
// description transforms which source system into which target system, and
// the readable forms of the system names used in its keys.
#pragma once
#include <cstdint>

inline constexpr char DescriptionsSection[] = "TransformationDescriptions";
inline constexpr char SourceNamesSection[] = "CoordSystemFrom";
inline constexpr char TargetNamesSection[] = "CoordSystemTo";
inline constexpr int RegistryKeyListSize = 60000;

enum class RegistrySide { Source, Target };

// Registers file as the description from source to target (null removes the
// pair and forgets the names no other pair uses). Fails with 11 when a name or
// the pair's key is too long, or the configuration cannot be written.
int RegisterFile(const char* source, const char* target, const char* file, int32_t* error);

// The registered description of the pair into file (size bytes, at least 1),
// the empty text when the pair is not registered. Fails with 103.
int RegisteredFile(const char* source, const char* target, int size, char* file,
                   int32_t* error);

// The readable names of the source or the target systems in use, as a list
// into *list. Fails with 103.
int UsedSystemList(RegistrySide side, char** list, int32_t* error);

// Every registered pair as source, target and file, with readable names,
// sorted, as a list into *list; null when nothing is registered. Fails with
// 103.
int RegisteredPairList(char** list, int32_t* error);
