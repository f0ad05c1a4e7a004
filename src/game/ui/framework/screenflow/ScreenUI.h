#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <any>
#include <string>

#include "engine/animation/animator/Animator.h"

namespace Kelvane::ScreenFlow {

class ScreenFlow;

/// Parameters handed from a screen element to its UI; the element and the shown UI hold the same list.
using ScreenParams = Shared<List<std::any>>;

/// The root component of a screen's UI: its enter and exit animations and the back key while it is shown.
class ScreenUI : public Component {
public:
    Ref<Animator> animator;
    std::string enterAnimTrigger = "OnEnter";
    std::string exitAnimTrigger = "OnExit";
    std::string enterState = "Enter";
    std::string exitState = "Exit";
    bool dontPlayOutAnim = false;

    Ref<ScreenFlow> mScreenFlow;
    ScreenParams screenParams = MakeShared<List<std::any>>();

    virtual bool inAnimExists() const { return static_cast<bool>(animator); }
    virtual bool outAnimExists() const { return static_cast<bool>(animator); }
    /// Sets the enter trigger and ends when the enter state has played to its end.
    virtual Routine PlayInAnim();
    virtual Routine PlayOutAnim();

    /// Never throws: a failure is logged.
    static void SetTrigger(const Ref<Animator>& animator, const std::string& trigger);
    /// Answers true after a failure, so that a waiting routine goes on.
    static bool IsCurrentAnimatorStateName(const Ref<Animator>& animator, const std::string& state);
    /// True while the current state is still playing; false after a failure.
    static bool IsCurrentAnimatorStateTimeComplete(const Ref<Animator>& animator);
    /// The back action of the game's flow.
    void GoBack();

protected:
    void Update() override;

private:
    Routine PlayAnim(std::string trigger, std::string state);

public:
    AUTHORED(ScreenUI, animator, enterAnimTrigger, exitAnimTrigger, enterState, exitState, dontPlayOutAnim)
    OPERATIONS(ScreenUI, GoBack)
};

/// Told when its screen's enter animation has ended.
class ScreenController : public Component {
public:
    virtual void OnInanimComplete();
    AUTHORED(ScreenController)
};

enum class UIMode { None = 0, EnableDisable = 1, InitintiateDestroy = 2 };
ENUM_NAMES(UIMode, None, EnableDisable, InitintiateDestroy)

/// Where a scene keeps the UI of one screen name: shown in place, or copied from a template and destroyed again.
struct UIDetails {
    std::string _name;
    UIMode _uiMode = UIMode::EnableDisable;
    Ref<ScreenUI> _screenUI;

    const std::string& name() const { return _name; }
    UIMode uiMode() const { return _uiMode; }
    const Ref<ScreenUI>& screenUI() const { return _screenUI; }
    RECORD(UIDetails, _name, _uiMode, _screenUI)
};

/// One in every UI scene: the screens this scene holds and the parents of copied screens and of popups.
class UILinker : public Component {
public:
    Ref<Object> _uiParent;
    Ref<Object> _uiPopupParent;
    List<UIDetails> _screens;
    Ref<Object> playerSetUpJustToRenderTexture;

    const Ref<Object>& UIParent() const { return _uiParent; }
    const Ref<Object>& PopupUIParent() const { return _uiPopupParent; }
    /// The first entry of that name, or none.
    UIDetails* GetUIScreenDetails(const std::string& screenName);
    /// Sets the UI of every entry of that name.
    void SetScreenUI(const std::string& screenName, const Ref<ScreenUI>& ui);
    void ResetGlobalAvatar() {}

    AUTHORED(UILinker, _uiParent, _uiPopupParent, _screens, playerSetUpJustToRenderTexture)
};

} // namespace Kelvane::ScreenFlow
