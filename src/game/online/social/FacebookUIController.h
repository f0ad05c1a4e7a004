#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"

/// Tells the open connect panels to refresh their social network buttons after a change of the link.
class FacebookUIController : public Component {
public:
    static inline Event<> UpdateFacebookUI;

private:
    void OnEnable() override;
    void OnDisable() override;

    ListenerId listener = 0;

    AUTHORED(FacebookUIController)
};
