#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>

namespace RewardFramework {

class ChestReward;

/// Shows a named chest of the chest table on a chest, without granting it: for looking at chests in a scene of
/// their own before the features that open them exist.
class ChestPreview : public Component {
public:
    std::string chestName;
    Ref<ChestReward> chest;

    /// Draws the chest again and waits for its tap.
    void Replay();

    AUTHORED(ChestPreview, chestName, chest)
    OPERATIONS(ChestPreview, Replay)

protected:
    void Start() override;

private:
    Routine OpenWhenReady();
};

} // namespace RewardFramework
