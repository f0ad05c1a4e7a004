#pragma once
#include "base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Object.h"

/// Turns a click on a game-scene object (a station, a customer, an upgradable object) into callbacks.
class GameSceneClickHandle : public Component, public PointerClickHandler {
public:
    Event<> clickCallBack;
    bool interactable = true;

    void RegisterCallback(Delegate<> callback) { clickCallBack.Add(std::move(callback)); }
    /// Removes a click callback.
    void UnRegisterSwipeCallback(const Delegate<>& callback) { clickCallBack.Remove(callback); }
    /// A pointer click on the object: the callbacks in the order added, while interactable.
    void OnPointerClick(PointerEvent& event) override;

    AUTHORED(GameSceneClickHandle, interactable)
};
