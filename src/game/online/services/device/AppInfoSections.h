#pragma once
#include "base/Json.h"

// The platform sections of the device profile. Every key is present; a value this platform does not have is the
// type's zero value, false or the empty text.
namespace device_profile {
JsonValue SystemInfo();
JsonValue ApplicationInfo();
JsonValue ScreenInfo();
JsonValue QualitySettingsInfo();
} // namespace device_profile
