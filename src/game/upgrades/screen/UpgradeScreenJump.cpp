/*
 * Turns the jump destination another feature left in the shared link into an opened tab, with both
 * kitchen destinations leading to the same one.
 */
#include "game/ui/framework/links/UILink.h"
#include "game/upgrades/decor/DecorTabController.h"
#include "game/upgrades/screen/UpgradeScreenController.h"

namespace UI {

void UpgradeScreenController::AchievementCompleteInHandler() {
    auto link = UILink::instance;
    if (!link) return;
    switch (link->cuisineJumpDestination) {
    case CuisineJumpDestination::Kitchen:
    case CuisineJumpDestination::Upgrade: OpenKitchen(); break;
    case CuisineJumpDestination::UpgradeInterior: OpenInterior(); break;
    case CuisineJumpDestination::UpgradeDecor:
        if (auto decor = GetComponent<DecorTabController>()) decor->OpenAchivementsDecor();
        break;
    default: break;
    }
    // Cleared even when no case matched, so the next call does not repeat the jump.
    link->cuisineJumpDestination = CuisineJumpDestination::None;
}

} // namespace UI
