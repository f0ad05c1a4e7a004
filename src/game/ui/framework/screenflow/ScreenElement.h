#pragma once
#include "game/ui/framework/screenflow/ScreenUI.h"
#include "game/ui/framework/screenflow/StateMachine.h"

#include <functional>
#include <memory>
#include <string>

namespace Kelvane::ScreenFlow {

/// One logical screen in one scene group: a state of the flow's state machine.
class ScreenElement : public StateMachine::IState, public std::enable_shared_from_this<ScreenElement> {
public:
    /// Runs a camera move before the screen shows and then calls its argument.
    using CameraMotion = std::function<void(std::function<void()> continuation)>;

    std::optional<UIDetails> mDetails;
    Ref<ScreenUI> screenUI;
    Ref<ScreenFlow> screenFlow;
    std::string screenName;
    std::string screenGroup;
    /// One-shot: cleared when the screen is shown.
    CameraMotion cameraMotionBeforeScreenIn;
    ScreenParams screenParams = MakeShared<List<std::any>>();

    static std::shared_ptr<ScreenElement> CreateScreen(std::string screenName, std::string group);
    /// The same details, UI, flow, names, hook and the same parameter list object.
    std::shared_ptr<ScreenElement> Clone() const;

    void EnterState(const std::shared_ptr<StateMachine::IState>& previous, const std::any& info) override;
    void UpdateState() override {}
    void ExitState(const std::shared_ptr<StateMachine::IState>& next) override;
    /// Shows the UI and plays its enter animation; the continuation of the camera hook.
    void EnableScreen();

private:
    /// Takes the details' UI for this showing and shows it, after the camera hook when there is one.
    void TakeUI();
};

/// A screen as authored in a flow's list.
struct ScreenInfo {
    std::string _name;
    std::string _group;
    const std::string& name() const { return _name; }
    const std::string& group() const { return _group; }
    std::shared_ptr<ScreenElement> CreateScreen() const { return ScreenElement::CreateScreen(_name, _group); }
    RECORD(ScreenInfo, _name, _group)
};

} // namespace Kelvane::ScreenFlow
