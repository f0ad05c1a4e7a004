/*
 * Picks one of two layouts for a warning panel from the goals of the lost level. Enabling hides
 * both, assumes the static one and runs DynamicInt, whose CheckGoal calls switch the flag to
 * dynamic; WarningPopupInt then reads the flag to choose text, heart image and layout.
 */
#include "game/ui/framework/popups/WarningPopupController.h"

#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "game/events/EventManager.h"
#include "game/ui/framework/links/GameLink.h"

namespace com::tarvo::qel::ui {

REGISTER(WarningPopupController)

void WarningPopupController::GoalContent::GoalInit(const std::string& sprite, const std::string& count, bool active) {
    // An empty sprite name keeps the picture the row already has.
    if (goalImage && !sprite.empty()) goalImage->SetSprite(sprite);
    if (goalCount) goalCount->SetText(count);
    if (goalParent_) goalParent_->SetActive(active);
}

void WarningPopupController::OnEnable() {
    if (staticContent) staticContent->SetActive(false);
    if (dynamicContent) dynamicContent->SetActive(false);
    // CheckGoal only ever clears this flag, so it must be set again before DynamicInt or a former
    // level's result would stick.
    isStaticContent = true;
    DynamicInt();
}

bool WarningPopupController::CheckGoal(GOALTYPE type) {
    switch (type) {
    case GOALTYPE::PATIENCE:
    case GOALTYPE::SERVECUSTOMERS:
    case GOALTYPE::SERVEDISHES:
    case GOALTYPE::HAPPYCUSTOMERS:
    case GOALTYPE::SERVESNACKS:
    case GOALTYPE::SERVEDRINKS:
    case GOALTYPE::SERVEMAINDISH: isStaticContent = false; return true;
    default: return false;
    }
}

void WarningPopupController::DynamicInt() {
    // Without a link `_data` keeps its previous contents.
    if (auto link = GameLink::instance.TryGet()) _data = link->GetLevelNotCompletedData();
    spriteDir = &GameLink::GetSpriteDirectory();
    for (auto& row : goalList)
        if (row.goalParent_) row.goalParent_->SetActive(false);
    const std::pair<GOALTYPE, int> goals[] = {{_data.goalType, _data.goalFinalCount},
                                              {_data.subGoalType, _data.subGoalFinalCount},
                                              {_data.tertiaryGoalType, _data.tertiaryGoalFinalCount}};
    // Goal and row share an index, so hidden rows leave gaps: TRASH, SERVEDISHES, TRASH shows the
    // middle row alone. A goal beyond the authored rows isn't checked and can't clear the flag.
    for (std::ptrdiff_t i = 0; i < 3 && i < goalList.Count(); ++i) {
        auto [type, reached] = goals[i];
        if (CheckGoal(type)) goalList[i].GoalInit(spriteDir->GetGoalSprite(type), ToText(reached), true);
    }
}

void WarningPopupController::WarningPopupInt() {
    // Comes first, as OnEnable recomputes the flag read below.
    ObjectRef()->SetActive(true);
    std::string key;
    if (isStaticContent) {
        key = "EventQuitWarningScreen_Info";
        if (EventManager::IsInsideEvent() && heartImageStatic && !EventManager::LiveIcon().empty())
            heartImageStatic->SetSprite(EventManager::LiveIcon());
    } else {
        key = "WarningScreen_DynamicInfo";
        if (EventManager::IsInsideEvent() && heartImageDynamic && !EventManager::LiveIcon().empty())
            heartImageDynamic->SetSprite(EventManager::LiveIcon());
    }
    if (localize) localize->SetText(LocalizationManager::GetTranslation(key, "Common_UI"));
    auto& shown = isStaticContent ? staticContent : dynamicContent;
    if (shown) shown->SetActive(true);
}

} // namespace com::tarvo::qel::ui
