#pragma once
#include "engine/scene/Object.h"

#include <string>

class Label;

/// Buys a made-up item for coins and gems the way a selling screen does, through the shortfall offers, and opens
/// the store's popups by name: for trying the conversion and the store's popups in a scene of their own, before
/// the screens that sell for coins can be reached in play.
class ShortfallTryout : public Component {
public:
    int coins = 0;
    int gems = 0;
    int bankNotes = 0;
    Ref<Label> status;
    std::string boughtKey;

    void Buy();
    void OpenPopup(const std::string& name);

    AUTHORED(ShortfallTryout, coins, gems, bankNotes, status, boughtKey)
    OPERATIONS(ShortfallTryout, Buy, OpenPopup)
};
