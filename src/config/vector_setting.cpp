#include "config/config_file.h"
#include "platform/profile.h"
#include "platform/text_compare.h"

namespace {

constexpr const char* OffValues[] = {"0", "off", "no", "false"};

}  // namespace

bool VectorMathConfigured() {
  char configPath[ConfigPathSize];
  BuildConfigPath(ConfigPathSize, configPath);
  return VectorMathConfiguredIn(configPath);
}

bool VectorMathConfiguredIn(const char* configPath) {
  char value[8];
  GetProfileText(SettingsSection, VectorMathKey, "", value, sizeof value, configPath);
  for (const char* off : OffValues) {
    if (CompareTextNoCase(value, off) == 0) return false;
  }
  return true;
}
