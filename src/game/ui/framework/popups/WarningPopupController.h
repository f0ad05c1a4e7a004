#pragma once
#include "engine/scene/Object.h"
#include "game/kitchen/level/GoalType.h"
#include "game/kitchen/level/RunTimeLevelData.h"

#include <string>

class Image;
class Label;
namespace SpriteReference {
class SpriteDirectory;
}

namespace com::tarvo::qel::ui {

/// The panel that warns a player about to give up a lost level: a life goes, and with it what the level had
/// reached. It lives inside the continue offer (the goal-not-met popup, the level-not-completed screen) and is
/// shown there in place. The dynamic layout lists the progress goals with the counts reached; a level that has
/// none (coins, negative goals) gets the static layout with its text alone.
class WarningPopupController : public Component {
public:
    /// One goal row of the dynamic layout.
    struct GoalContent {
        Ref<Object> goalParent_;
        Ref<Label> goalCount;
        Ref<Image> goalImage;

        void GoalInit(const std::string& sprite, const std::string& count, bool active);

        RECORD(GoalContent, goalParent_, goalCount, goalImage)
    };

    LevelNotCompletedData _data;
    /// The goal icons, fetched through the game link with the record.
    SpriteReference::SpriteDirectory* spriteDir = nullptr;
    Ref<Image> heartImageStatic;
    Ref<Image> heartImageDynamic;
    Ref<Object> staticContent;
    Ref<Object> dynamicContent;
    Ref<Label> localize;
    bool isStaticContent = true;
    /// The goal, the sub-goal and the tertiary goal, in that order.
    List<GoalContent> goalList;

    /// Opens the panel with the text and layout that fit the lost level.
    void WarningPopupInt();
    /// Fills the goal rows from the lost level's record.
    void DynamicInt();
    /// Whether the goal type is progress the player would lose; clears `isStaticContent` when it is.
    bool CheckGoal(GOALTYPE type);

protected:
    void OnEnable() override;

public:
    AUTHORED(WarningPopupController, heartImageStatic, heartImageDynamic, staticContent, dynamicContent, localize,
             isStaticContent, goalList)
    OPERATIONS(WarningPopupController, WarningPopupInt)
};

} // namespace com::tarvo::qel::ui
