#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"

/// Turns a click on a game-scene object (a station, a customer, an upgradable object) into callbacks.
class GameSceneClickHandle : public Component {
public:
    Event<> clickCallBack;
    bool interactable = true;

    void RegisterCallback(Delegate<> callback) { clickCallBack.Add(std::move(callback)); }
    /// Removes a click callback.
    void UnRegisterSwipeCallback(const Delegate<>& callback) { clickCallBack.Remove(callback); }
    /// A pointer click on the object: the callbacks in the order added, while interactable.
    // TODO(input): receive this from the engine's pointer-click events once they reach scene objects.
    void OnPointerClick();

    AUTHORED(GameSceneClickHandle, interactable)
};
