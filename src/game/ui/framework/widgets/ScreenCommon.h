#pragma once
#include "engine/ui/Label.h"
#include "game/core/foundation/timers/TimerManager.h"

#include <string>

/// Small look-ups and setters that the screens share.
namespace ScreenCommon {

/// The component of that type on the timers' object; none before the timers exist.
template <class T>
Ref<T> OnTimers() {
    auto timers = TimerFramework::TimerManager::instance;
    return timers ? timers->GetComponent<T>() : Ref<T>();
}

/// Sets the text of a label that may be missing.
inline void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace ScreenCommon
