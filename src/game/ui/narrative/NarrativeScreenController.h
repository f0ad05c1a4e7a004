#pragma once
#include "base/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/upgrades/screenskip/ScreenSkipData.h"

#include <functional>
#include <memory>
#include <string>

namespace Kelvane::ScreenFlow {
class ScreenElement;
}

namespace StoryModule {
class ConversationPlayer;
}

namespace UI {

/// The screen on which conversations play. Opening it plays the story's current conversation, or a miscellaneous
/// one another feature asked for, with the narration music; Skip ends it early; at the end the screen decides
/// where the player goes: back where a miscellaneous conversation came from, on into the next episode when the
/// episode is complete, else to the daily challenges, the recommended upgrade tab, the hub or the first level.
class NarrativeScreenController : public Component {
public:
    Ref<StoryModule::ConversationPlayer> convPlayer;
    Ref<Object> narrativeScreenPannel;
    /// The template of the story progress bar shown between a conversation and the next screen.
    std::string storyProgressHandler = "ui/story/StoryProgressBar";
    bool _ifClickedToComplete = false;

    void Skip();
    void AllDialogsOver();
    void AfterNarrationOver(bool isSkipped);
    void ChangeScreen(std::shared_ptr<Kelvane::ScreenFlow::ScreenElement> nextScreen);
    void TriggerNarrativeRewardScreen();
    void DisplayStoryProgressionBar(std::function<void()> pendingAction);
    void ScreenSwitchToUpgradeScreen(ScreenSkip::UpgradeTab upgradeTab);

    AUTHORED(NarrativeScreenController, convPlayer, narrativeScreenPannel, storyProgressHandler)
    FIELD_MARKS(NarrativeScreenController, Required(convPlayer))
    OPERATIONS(NarrativeScreenController, Skip)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SkipRoutine();
};

} // namespace UI
