#pragma once
#include "base/Handle.h"
#include "base/Lifetime.h"

#include <memory>
#include <string_view>

namespace tween_detail {
class Node;
}

/// Control of running tweens by id or by target (the object or component a factory was given).
/// Each call answers how many tweens it touched; it is safe from inside tween callbacks.
class Tweens {
public:
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const Lifetime& target, bool complete = false);
    static int Complete(std::string_view id);
    static int Complete(const Lifetime& target);
    static int Pause(std::string_view id);
    static int Pause(const Lifetime& target);
    static int Play(std::string_view id);
    static int Play(const Lifetime& target);
    static int Restart(std::string_view id);
    static int Restart(const Lifetime& target);
    static bool IsTweening(std::string_view id);
    static bool IsTweening(const Lifetime& target);
    static int KillAll(bool complete = false);
    static int PauseAll();
    static int PlayAll();
    /// Live tweens, paused ones included.
    static int Count();

    template <class T>
    static int Kill(const Ref<T>& target, bool complete = false) {
        auto* t = target.TryGet();
        return t ? Kill(static_cast<const Lifetime&>(*t), complete) : 0;
    }
    template <class T>
    static int Complete(const Ref<T>& target) {
        auto* t = target.TryGet();
        return t ? Complete(static_cast<const Lifetime&>(*t)) : 0;
    }
    template <class T>
    static bool IsTweening(const Ref<T>& target) {
        auto* t = target.TryGet();
        return t && IsTweening(static_cast<const Lifetime&>(*t));
    }

    /// Whether tweens made from now on run on real time unless they say otherwise (they run on game time at
    /// first); running tweens keep their clock.
    static void SetDefaultUnscaled(bool unscaled);
    static bool DefaultUnscaled();

    /// Advances every tween by its clock; the frame's animation step calls it.
    static void Step();
    /// Hands a new tween to the runner.
    static void Start(std::shared_ptr<tween_detail::Node> node);
};
