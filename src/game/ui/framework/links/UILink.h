#pragma once
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/Screens.h"
#include "game/upgrades/screenskip/ScreenSkipData.h"

#include <functional>
#include <memory>

namespace Kelvane::ScreenFlow {
class ScreenElement;
}
namespace UI {
class VxScreenFlow;
}
class ResturantScreenController;
class WorldScreenController;
class LevelGoalsScreenController;
class LevelCompletedScreen;
class LevelNotCompletedScreen;
class GoalNotReachedScreenController;
class LevelFailedScreenController;
class KitchenScreenController;
class AddHeartScreenController;
namespace AchievementSystem {
class AchievementScreenController;
}
class StarCollectionScreenController;
namespace DailyChallengeSystem {
class DailyChallengeScreenController;
}
namespace UI {
class EpisodeScreenController;
class EventScreenController;
} // namespace UI

enum class CuisineJumpDestination : std::int32_t {
    None = 0,
    Resturant = 1,
    Kitchen = 2,
    Upgrade = 3,
    UpgradeInterior = 4,
    UpgradeDecor = 5
};
ENUM_NAMES(CuisineJumpDestination, None, Resturant, Kitchen, Upgrade, UpgradeInterior, UpgradeDecor)

/// The game core's way to the screens: the level results, the kitchen HUD's live numbers, whether a screen may
/// be opened now, and hand-off values between screens.
class UILinkBase : public Component {
public:
    virtual void UpdateRaminingCustomer(int value) {}
    virtual void UpdateGoal(int value) {}
    virtual void UpdateSubGoal(int value) {}
    virtual void UpdateTertiaryGoal(int value) {}
    virtual void UpdateComboBar(int index, float fillAmount) {}
    virtual void LevelCompleted() {}
    virtual void LevelNotCompleted() {}
    virtual void GoalNotReached() {}

    AUTHORED(UILinkBase)
};

/// The live UI link, kept across scene loads; a later one destroys its object. Its screen references observe
/// and never own.
class UILink : public UILinkBase {
public:
    using Element = std::shared_ptr<Kelvane::ScreenFlow::ScreenElement>;

    static Ref<UILink> instance;

    void LevelCompleted() override;
    void LevelNotCompleted() override;
    void GoalNotReached() override;
    void ShowRestaurantScreen();
    void ShowStackScreen();
    void ShowPauseScreenOnHomeButton();
    /// Refused with a second finger on the screen or while a switch is under way.
    bool CanOpenScreen() const;
    void OnScreenChanged(Screens screen);
    void SubtractOneLife();
    void AddOneLife();
    void ComboPhaseChanged(int) {}
    void OnComboBarUnlocked(int) {}

    // The level's live numbers, forwarded to the kitchen HUD while it is open; nothing happens without one. The
    // HUD follows the combo bar and its booster buttons itself.
    void UpdateRaminingCustomer(int n) override;
    void UpdateTimer(int seconds, float fill);
    void ResetTimer(int seconds, float fill);
    void UpdateGoal(int value) override;
    void UpdateSubGoal(int value) override;
    void UpdateTertiaryGoal(int value) override;
    void CoinCollected(Vec3 position, int coins, int tip, std::function<void()> callback);
    void ShowPatienceCollectedEffect(float patience, Vec3 position);
    /// Shows the goals on the level goals screen as soon as it has registered itself (it may not exist yet).
    void ShowLevelGoals();
    /// The level's star has reached the hub.
    void StarReachedDiaryCallback();
    /// The level's star has reached the star collection screen's bar.
    void StarReachedCallback();
    /// Rebuilds the kitchen HUD's booster buttons after a tour has unlocked one.
    void RefreshIngamePowerUps();

    // The live screens, each set by its screen when it is enabled. They observe and never own: a screen that has
    // been destroyed reads as absent.
    Ref<ResturantScreenController> resturant;
    Ref<StarCollectionScreenController> starCollection;
    Ref<DailyChallengeSystem::DailyChallengeScreenController> dailyChallenge;
    Ref<UI::EpisodeScreenController> episode;
    Ref<WorldScreenController> worldScreen;
    Ref<LevelGoalsScreenController> levelGoals;
    Ref<LevelCompletedScreen> levelCompleted;
    Ref<LevelNotCompletedScreen> levelNotCompleted;
    Ref<GoalNotReachedScreenController> goalNotReached;
    Ref<LevelFailedScreenController> levelFailed;
    Ref<KitchenScreenController> kitchen;
    Ref<AddHeartScreenController> addHeart;
    /// The live event's screen while it is shown; a level item's header reaches Play through it.
    Ref<UI::EventScreenController> eventScreen;
    Ref<AchievementSystem::AchievementScreenController> achievement;

    Element postDelayScreen;
    bool FreeSpinCallbackComplete = false;
    bool ifDiaryExitToNarrative = false;
    float delayScreenDelay = 0;
    ScreenSkip::UpgradeTab forceUpgradeAppearTab = ScreenSkip::UpgradeTab::None;
    CuisineJumpDestination cuisineJumpDestination = CuisineJumpDestination::None;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// Listens to the screen flow of the loaded interface scene, which is made again with each game scene.
    void ListenToScreenFlow();
    Routine FunTimeTrackingCall(Screens screen);
    Routine CallDelayedShowInitialGoals();
    Ref<UI::VxScreenFlow> listenedFlow;
    static bool InsideEvent();

    AUTHORED(UILink)
};
