#pragma once
#include "base/Event.h"
#include "game/ui/framework/screenflow/ScreenElement.h"
#include "game/ui/framework/screenflow/ScreenSwitcher.h"

#include <set>

namespace render {
class Texture;
}

class EventSystem;

namespace Kelvane::ScreenFlow {

/// Screens as states: a switch plays the old screen's exit animation, changes the state (loading scenes when
/// the new screen lives in others), shows the new screen and plays its enter animation. Input is off from the
/// first animation to the end of the last. One per game.
class ScreenFlow : public Component {
public:
    List<ScreenInfo> _screenInfos;
    std::shared_ptr<StateMachine::StateMachine> mStateMachine;
    Ref<UILinker> mUILinker;
    List<std::shared_ptr<ScreenElement>> mScreens;
    List<Ref<EventSystem>> mEventSystem;
    bool isSwitchAnimPending = false;
    std::shared_ptr<ScreenSwitcher> screenSwitcher;
    std::shared_ptr<IScreenSwitchHelper> screenSwitchHelper;
    /// Told that the back key was pressed on the last screen.
    Event<bool> isThisLastScreen;
    /// The atlas pages that the screens left since the last one was shown named: given back as the next is shown,
    /// those it and everything else shown then do not name (Display::ReleaseLeft).
    std::set<const render::Texture*> pagesLeft;

    void InitScreenFlow(const std::string& startScreenName);
    void InitScreenFlow(std::shared_ptr<ScreenElement> start);
    /// The first element of that name, or none.
    std::shared_ptr<ScreenElement> GetScreen(const std::string& screenName) const;
    void SwitchToScreen(const std::string& screenName);
    /// Not refused while another switch is pending: callers test isSwitchPending.
    virtual void SwitchToScreen(std::shared_ptr<ScreenElement> element);
    /// Back to the previous state, without animations.
    void SwitchToPreviousScreen();

    /// None while a scene switch is pending.
    std::shared_ptr<ScreenElement> currentScreen() const;
    std::shared_ptr<ScreenElement> previousScreen() const;
    bool isSwitchPending() const { return isSceneSwitchPending() || isSwitchAnimPending; }
    bool isSceneSwitchPending() const { return mStateMachine && mStateMachine->isSwitchPending(); }

    /// Finds the loaded scenes' linker and input event systems.
    void SetupNewScene();
    UIDetails* GetScreenDetails(const std::string& screenName);
    /// Starts reading the pictures of the screen of that name in the loaded scenes, which the held-back switch is
    /// about to enter, so that its first frame does not decode them. With `afterScreenChange` (a screen asked for as
    /// the player leaves the one shown) they are read only once the next screen change has let that one's go.
    void PrefetchScreen(const std::string& screenName, bool afterScreenChange = false) const;
    void SetScreenDetails(const std::string& screenName, const Ref<ScreenUI>& ui);
    Ref<Object> GetUIParent() const;
    Ref<Object> GetPopupUIParent() const;
    const Ref<UILinker>& GetUiLinker() const { return mUILinker; }
    bool IsUiLinkerNull() const { return !mUILinker; }
    void EnableInput(bool enabled);

    /// The back key on a shown screen; the game's flow decides where it leads.
    virtual void BackKey() {}
    /// Whether the back key goes where it leads even while a tutorial holds it.
    virtual bool BackPassesTutorial() const { return false; }
    /// Plays the current screen's enter animation with input off, then tells its controller.
    Routine PlayEnterAnimation();

protected:
    void Update() override;

private:
    Routine PlayExitAnimation(std::shared_ptr<ScreenElement> next);
    void BuildScreens();

public:
    AUTHORED(ScreenFlow, _screenInfos)
};

} // namespace Kelvane::ScreenFlow
