#pragma once
#include "game/ui/framework/screenflow/ScreenFlow.h"
#include "game/ui/screens/Screens.h"

#include <deque>

namespace UI {

using Kelvane::ScreenFlow::ScreenElement;

/// A switch held while popups are open, with the back screen of that moment.
struct ScreenRecord {
    std::shared_ptr<ScreenElement> toScreen;
    std::shared_ptr<ScreenElement> backScreen;
};

/// The game's screen flow: one element per screen and scene group, and the one switch every feature calls. A switch
/// asked for while popups are open or queued waits until the last has closed; listeners hear before and after each
/// switch. One per game, reached as `_sMyscreenFlow`.
class VxScreenFlow : public Kelvane::ScreenFlow::ScreenFlow {
public:
    using Element = std::shared_ptr<ScreenElement>;

    static inline Ref<VxScreenFlow> _sMyscreenFlow;

    std::string gameUISceneName = "Game_UI_Scene";
    std::string worldUISceneName = "World_UI_Scene";
    std::string eventUISceneName = "Event_UI_Scene";
    bool isScreenSwitched = true;
    Screens currentActiveScreen = Screens::None;
    Screens lastActiveScreen = Screens::None;

    Element genderSelectScreen;
    Element kitchenScreen;
    Element goalNotReachedScreen;
    Element levelNotCompletedScreen;
    Element resturantScreen;
    Element levelCompletedScreen;
    Element upgradeScreen;
    Element powerupSelectScreen;
    Element itemDeliveredScreen;
    Element dailyRewardScreen;
    Element quitWarningScreen;
    Element levelFailedScreen;
    Element levelGoalsScreen;
    Element worldScreen;
    Element settingsScreenMainMenu;
    Element settingsScreenWorld;
    Element addHeartScreenMainMenu;
    Element addHeartScreenWorld;
    Element pauseScreenMainMenu;
    Element pauseScreenWorld;
    Element gemStoreScreenMainMenu;
    Element gemStoreScreenWorld;
    Element diaryScreenMainMenu;
    Element diaryScreenWorld;
    Element narrativeScreenMainMenu;
    Element narrativeScreenWorld;
    Element needGemScreenMainMenu;
    Element needGemScreenWorld;
    Element episodeScreenMainMenu;
    Element episodeScreenWorld;
    Element narrativeRewardMainMenu;
    Element narrativeRewardWorld;
    Element delayScreen;
    Element deliveryScreen;
    Element fameRewardMainMenu;
    Element fameRewardWorld;
    Element leaderboardRewardMainMenu;
    Element leaderboardRewardWorld;
    Element replayWarningScreen;
    Element creditsScreenMainMenu;
    Element creditsScreenWorld;
    Element stackScreen;
    Element starCollectionScreen;
    Element wheelScreenMainMenu;
    Element wheelScreenWorld;
    Element dailyChallengeScreenMainMenu;
    Element dailyChallengeScreenWorld;
    Element loginScreen;
    Element achievementScreenMainMenu;
    Element achievementScreenWorld;
    Element FestiveScreenMainMenu;
    Element FestiveScreenWorld;
    Element eventScreen;
    Element gameEventScreen;
    Element mapEventScreen;
    Element settingsScreenIntroMenu;
    Element OfferPackRewardScreen;
    Element eventLevelFailedScreen;
    Element eventGoalNotReachedScreen;
    Element eventLevelCompletedScreen;
    Element eventPowerupSelectScreen;
    Element eventLevelNotCompletedScreen;
    Element eventLevelGoalsScreen;
    Element eventQuitWarningScreen;
    Element giftBoxRewardMainMenu;
    Element playerNameCustomizationScreen;
    Element inGameScreen;
    Element intermediateScreen;
    Element introVideoScreen;
    Element assetLoaderScreen;
    Element PlayerCustomizationPrefab;
    Element playerCustomizationScreenWorld;
    Element StreakAdRewardScreen;
    Element StreakAdRewardWorldScreen;

    Element backScreenElement;
    Element homeScreenElement;
    Element IAPBackScreenElement;
    Event<Screens> screenChanged;
    Event<Screens> beforeScreenChanged;
    std::deque<ScreenRecord> screenQueue;
    RoutineHandle screenSwitchRoutine;
    List<std::string> screenSwitchList;

    using ScreenFlow::SwitchToScreen;
    /// The game's switch: queued behind popups, told to the listeners, logged.
    void SwitchToScreen(Element element) override;
    /// To the back screen when there is one; then carries out a held switch.
    void GoBack();
    Screens GetScreensEnum(const Element& element) const;
    Element GetScreenElement(Screens screen) const;
    /// Tells the trigger manager the new screen once no scene switch is pending.
    Routine TellTriggers(Screens screen, std::shared_ptr<Kelvane::ScreenFlow::ScreenElement> shown);
    bool IsScreenAlreadyInQueue(const Element& element) const;
    /// Adds or removes a listener told the new current screen after every completed switch.
    static ListenerId RegisterAnyScreenOpenClosedCallback(std::function<void(Screens)> callback);
    static void UnRegisterAnyScreenOpenClosedCallback(ListenerId listener);
    /// Adds or removes a listener told the target screen before every switch.
    static ListenerId RegisterAnyBeforeScreenChangeCallback(std::function<void(Screens)> callback);
    static void UnRegisterAnyBeforeScreenChangeCallback(ListenerId listener);
    /// All 74 elements, in table order.
    List<Element> AllElements() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void BackKey() override;
    /// From a running level to its pause screen and from there back to the level: a lesson on screen holds the
    /// back key, but the player may still pause the level it waits in.
    bool BackPassesTutorial() const override;

private:
    bool TryEnqueueScreen(const Element& element);
    void OnPopupOpenClosed(bool allClosed);
    Routine Dequeue();
    Routine ScreenSwitched();

    bool listening = false;

public:
    AUTHORED(VxScreenFlow)
};

} // namespace UI
