#include "app/window/place_choice.h"

#include <cstdio>

#include "app/toolkit/settings.h"
#include "engine/position.h"

namespace {

constexpr const char* kSettingKey = "place";

std::string degrees_text(const tagPlace& p) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f,%.4f", p.latitude, p.longitude);
  return text;
}

}  // namespace

tagPlace Window_Place() {
  const std::string kept = toolkit_setting(kSettingKey, "");
  if (const auto place = Read_Place(kept)) return *place;
  return {"", nullptr, kObserverLatitude, kObserverLongitude};
}

std::string Window_Place_Name() {
  const tagPlace p = Window_Place();
  return p.name != nullptr ? std::string(p.name) : Place_Name(p.latitude, p.longitude);
}

bool Choose_Window_Place(const std::string& cp932_text) {
  const std::optional<tagPlace> place = Read_Place(cp932_text);
  if (!place) return false;
  toolkit_store_setting(kSettingKey, degrees_text(*place));
  return true;
}
