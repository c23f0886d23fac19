// The registry of transformations in the configuration file: which
// description transforms which source system into which target system, and
// the readable forms of the system names used in its keys.
#pragma once

inline constexpr char DescriptionsSection[] = "TransformationDescriptions";
inline constexpr char SourceNamesSection[] = "CoordSystemFrom";
inline constexpr char TargetNamesSection[] = "CoordSystemTo";
inline constexpr int RegistryKeyListSize = 60000;
