// The registry and ellipsoid catalogue commands: systems, pairs, register,
// unregister, ellipsoids.
#pragma once
#include <string>

int RunSystems();
int RunPairs();
int RunRegister(const std::string& from, const std::string& to, const std::string& file);
int RunUnregister(const std::string& from, const std::string& to);
int RunListEllipsoids();
int RunAddEllipsoid(const std::string& group, const std::string& name, const std::string& axis,
                    const std::string& inverseFlattening);
int RunRemoveEllipsoid(const std::string& name);
