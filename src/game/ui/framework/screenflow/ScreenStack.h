#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/Screens.h"

#include <deque>
#include <memory>

namespace Kelvane::ScreenFlow {
class ScreenElement;
}

enum class TriggerType { SCREEN = 0, POPUP = 1 };
ENUM_NAMES(TriggerType, SCREEN, POPUP)

/// The popups a screen stack can show.
enum class PopUpName { NONE = 0, OFFER = 1, IAP = 2, BOOK = 3, COMMUNITY = 4 };
ENUM_NAMES(PopUpName, NONE, OFFER, IAP, BOOK, COMMUNITY)

/// One element of a trigger stack: a screen or a popup.
struct TriggerProperties {
    TriggerType _triggerTypeVar = TriggerType::SCREEN;
    Screens _triggerScreenName = Screens::None;
    PopUpName _triggerPopUpName = PopUpName::NONE;
    float _triggerDelay = 0;
    RECORD(TriggerProperties, _triggerTypeVar, _triggerScreenName, _triggerPopUpName, _triggerDelay)
};

/// The stack that a request of `_triggerScreen` starts.
struct Triggers {
    std::string _triggerName;
    Screens _triggerScreen = Screens::None;
    List<TriggerProperties> _triggerStack;
    RECORD(Triggers, _triggerName, _triggerScreen, _triggerStack)
};

struct ScreenStack {
    Screens AnchoredScene = Screens::None;
    List<Triggers> screenTriggerStackData;
    RECORD(ScreenStack, AnchoredScene, screenTriggerStackData)
};

/// Runs a trigger stack: popups and screens one after another on the way back to the hub, ending on the anchored
/// screen.
class NewScreenStackManager : public Component {
public:
    ScreenStack _triggerData;
    bool isStackSystemActive = false;
    bool executedByStackScreen = false;
    bool isStackScreenActive = false;
    List<TriggerProperties> _currentTriggerStack;
    int currentStackIndex = 0;

    /// Makes the last stack triggered by `screen` current; true at once while a stack runs.
    bool CheckForAvailableScreenTrigger(Screens screen);
    bool IsStackFinished();
    TriggerProperties GetNextStackElement();
    PopUpName GetCurrentStackTriggerPopup() const;
    Screens GetAnchoredScreen() const { return _triggerData.AnchoredScene; }
    /// Shows the next popup of the stack; elements that show nothing are skipped, and a stack left with none goes
    /// on to the anchored screen.
    void ExecuteStackTrigger();

private:
    Routine GoToAnchoredScreen();

public:
    AUTHORED(NewScreenStackManager, _triggerData)
};

namespace UI {

/// Screens to show after the stack screen, and the way to the trigger-stack runner. One per game.
class ScreenStackManager : public Component {
public:
    static inline Ref<ScreenStackManager> instance;
    Ref<NewScreenStackManager> _updatedScreenStackManager;
    std::deque<std::shared_ptr<Kelvane::ScreenFlow::ScreenElement>> screens;

    void AddScreenToStack(const std::shared_ptr<Kelvane::ScreenFlow::ScreenElement>& element);
    /// The oldest queued screen, else the restaurant screen.
    std::shared_ptr<Kelvane::ScreenFlow::ScreenElement> GetQueuedScreen();

protected:
    void Awake() override;
    void OnDestroy() override;

public:
    AUTHORED(ScreenStackManager, _updatedScreenStackManager)
};

/// On the stack screen's UI: runs the stack, or goes on to the next queued screen.
class StackScreenController : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    AUTHORED(StackScreenController)
};

} // namespace UI
