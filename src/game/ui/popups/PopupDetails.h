#pragma once
#include "base/Reflect.h"

#include <cstdint>
#include <string>

namespace Kelvane::Popup {

enum class PopupType : std::int32_t { Default = 0, EventScene = 1, EventDependent = 2 };
ENUM_NAMES(PopupType, Default, EventScene, EventDependent)

/// One popup as configured; the screen it opens is found by `_prefabName`.
struct PopupDetails {
    std::string _name;
    std::string _prefabName;
    int _priority = 0;
    bool _avoidQueue = false;
    PopupType _popupType = PopupType::Default;

    RECORD(PopupDetails, _name, _prefabName, _priority, _avoidQueue, _popupType)
};

} // namespace Kelvane::Popup
