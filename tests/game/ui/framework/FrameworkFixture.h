#pragma once
#include "engine/animation/animator/Animator.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/data/YamlData.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/ScreenFlow.h"
#include "support/TempFolder.h"

#include <fstream>

namespace framework_testing {

using namespace Kelvane::ScreenFlow;
using namespace Kelvane::Popup;

/// Enter and Exit states, each 0.2 s and holding its last frame, on the triggers OnEnter and OnExit.
inline const char* TwoStateController = R"(
defaultState: Idle
parameters:
  - { name: OnEnter, type: Trigger }
  - { name: OnExit, type: Trigger }
states:
  - { name: Idle, clip: idle }
  - { name: Enter, clip: move }
  - { name: Exit, clip: move }
transitions:
  - { from: Any, to: Enter, conditions: [{ parameter: OnEnter }] }
  - { from: Any, to: Exit, conditions: [{ parameter: OnExit }] }
clips:
  idle:
    curves: [{ property: localScale.x, keys: [[0, 1]] }]
  move:
    curves: [{ property: localScale.x, keys: [[0, 1], [0.2, 1]] }]
)";

/// A scene with an input event system, a UI linker with screen and popup parents, a flow and the game's popup flow,
/// over a player facade whose remote settings switch the popup queue on. Popup templates are written to a content
/// folder of the test's own.
class FrameworkTest : public player_state_testing::PlayerStateTest {
protected:
    FrameworkTest() {
        remote->functionalityControl = MakeShared<GameRemoteData::RFunctionalityControl>();
        remote->functionalityControl->disablePopupQueue = false;
        Launch();
        std::filesystem::create_directories(content / "ui/Popups");
        std::filesystem::create_directories(content / "scenes");
        SceneLoader::SetContentFolder(content.Path());
        AnimationAssets::Put("anim/two.controller", MakeShared<const AnimatorController>(AnimatorController::FromJson(
                                                        ParseYaml(TwoStateController), "two")));
        events = Object::Create("EventSystem")->AddComponent<EventSystem>();
        auto ui = Object::Create("UI");
        linker = ui->AddComponent<UILinker>();
        linker->_uiParent = Object::Create("Screens", ui);
        linker->_uiPopupParent = Object::Create("Popups", ui);
        flow = Object::Create("Flow")->AddComponent<ScreenFlow>();
        auto background = Object::CreateTemplate("Dim");
        dim = background->AddComponent<PopupBackgroundClick>();
        dim->background = background->AddComponent<Image>();
        dim->background->color = Color{0, 0, 0, 0.6f};
        popups = Object::Create("PopupFlow")->AddComponent<VxPopupFlow>();
        popups->_screenFlow = flow;
        popups->_popupBackGround = dim;
        flow->SetupNewScene();
    }
    ~FrameworkTest() override { AnimationAssets::Clear(); }

    Ref<ScreenUI> AddScreen(const std::string& name, bool animated = false) {
        auto object = Object::Create(name, linker->_uiParent);
        object->SetActive(false);
        auto screen = object->AddComponent<ScreenUI>();
        if (animated) {
            screen->animator = object->AddComponent<Animator>();
            screen->animator->controller = "anim/two.controller";
        }
        linker->_screens.push_back({name, UIMode::EnableDisable, screen});
        flow->_screenInfos.push_back({name, "Game_UI_Scene"});
        return screen;
    }

    /// A popup template `Name` with a two-button component; `animated` adds an animator, by default the two-state one.
    void AddPopup(const std::string& name, int priority, bool animated = false, bool avoidQueue = false,
                  const std::string& controller = "anim/two.controller") {
        std::ofstream file(content / ("ui/Popups/" + name + ".yaml"));
        file << "name: " << name << "\nactive: false\ntag: Popup\ncomponents:\n";
        if (animated) file << "  Animator: { controller: " << controller << ", updateMode: UnscaledTime }\n";
        file << "  Popup2Btn: { _isDeviceBackButtonCancel: true, _isBackgroundTapCancel: true"
             << (animated ? ", _animator: $" + name : std::string()) << " }\n";
        popups->_popupList.push_back({name, name, priority, avoidQueue});
        records[name] = MakeShared<Kelvane::Popup::Popup>(name);
    }

    /// The download-failed popup that a failed scene download or switch opens, with the global popups and the popup
    /// link through which the loader hears the popup's buttons.
    void AddDownloadFailedPopup() {
        popups->_globalPopups = popups->ObjectRef()->AddComponent<GlobalPopupController>();
        Object::Create("Link")->AddComponent<PopupLink>();
        std::ofstream file(content / "ui/Popups/assetBundleDownloadFailedPopup.yaml");
        file << "name: assetBundleDownloadFailedPopup\nactive: false\ntag: Popup\ncomponents:\n"
                "  Popup2Btn: { _isBackgroundTapCancel: true }\n"
                "  AssetDownloadFailedPopupController: { remainingSizeText: $Remaining }\n"
                "children:\n  - { name: Remaining, components: { Label: {} } }\n";
        popups->_popupList.push_back({"assetBundleDownloadFailedPopup", "assetBundleDownloadFailedPopup", 90, true});
    }

    void Frames(int n, float seconds = 0.05f) {
        for (int i = 0; i < n; ++i)
            Engine::RunFrame(seconds);
    }

    std::vector<std::string> OpenNames() const {
        std::vector<std::string> names;
        for (const auto& open : popups->mActivePopupList)
            names.push_back(open->popupName());
        return names;
    }

    testing_support::TempFolder content;
    Ref<EventSystem> events;
    Ref<UILinker> linker;
    Ref<ScreenFlow> flow;
    Ref<PopupBackgroundClick> dim;
    Ref<VxPopupFlow> popups;
    std::map<std::string, Shared<Kelvane::Popup::Popup>> records;
};

} // namespace framework_testing
