// The game control and flow steps: waits, screens and popups, the camera, pauses, sounds, fades, analytics and the
// rewards of the tours.
#include "engine/animation/animator/Animator.h"
#include "engine/ui/Button.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/meta/story/StoryManager.h"
#include "game/tutorials/hints/SFXData.h"
#include "game/tutorials/ui/ITutorialExternalTrigger.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/tutorials/ui/TutorialStep.h"
#include "game/tutorials/ui/UIFadeInOut.h"
#include "game/tutorials/ui/UITutorialAnalytics.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/camera/CameraController.h"
#include "game/ui/framework/presentation/camera/CameraReferenceProvider.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/upgrades/screen/UpgradeScreenController.h"

#include "engine/draw/Camera.h"

// Runs the one step that stepType names and returns true, or returns false for a type it has no
// case for. Each case either calls Complete() itself or hands the end of the step to something
// that comes back later, such as a fade, a camera move, a conversation or a trigger. A service
// that can't be found is mostly skipped and the step completed, so that the tour goes on. The
// cases share state through the manager: the backgrounds, the bark flag and the camera move flag.
bool TutorialStep::RunFlowStep() {
    auto& m = *_manager;
    switch (stepType) {
    case TutStepType::None: Complete(); break;
    case TutStepType::Delay: Complete(floatParam1); break;
    case TutStepType::OpenScreen: {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        // Both the flow and the element for the screen are optional. When either is missing
        // nothing is switched, and the step still completes. It doesn't wait for the switch
        // animation; a later WaitScreenChange step can do that.
        if (flow)
            if (auto element = flow->GetScreenElement(screen)) flow->SwitchToScreen(element);
        Complete();
        break;
    }
    case TutStepType::InitUpgradeScreen:
        // The float parameter is cut toward zero to make the first argument, so 2.9 is passed as
        // 2. The second one goes through as a float.
        if (auto upgrades = UI::UpgradeScreenController::shown.TryGet())
            upgrades->SetInitialSelected(static_cast<int>(floatParam1), floatParam2);
        Complete();
        break;
    case TutStepType::ExternalTrigger: ExternalTrigger(); break;
    case TutStepType::MiscConversation:
        // The conversation plays on the narrative screen of the world map (boolParam1) or of the main menu; the
        // step is over when it is.
        if (auto story = StoryModule::StoryManager::instance.TryGet())
            story->PlayMiscConversation(strParam1, [this] { Complete(); }, boolParam1);
        else
            Complete();
        break;
    case TutStepType::ToggleCameraMovement:
        if (auto link = GameLink::instance.TryGet()) {
            if (boolParam1)
                link->EnableCameraInput(true);
            else
                link->DisableCameraInput();
        }
        Complete();
        break;
    case TutStepType::ToggleResturantBarks:
        if (boolParam1)
            GameSceneTooltipManager::StartRestaurantBarks();
        else
            GameSceneTooltipManager::StopRestaurantBarks();
        Complete();
        break;
    case TutStepType::Analytics:
        UITutorialAnalytics::FireUITutAnalytics(strParam1);
        Complete();
        break;
    case TutStepType::CameraMove: CameraMove(); break;
    case TutStepType::OpenCuisine:
        QelDebug::Log("Open Cuisine event" + std::to_string(intParam1), "");
        OpenCuisineEvent(intParam1);
        Complete();
        break;
    case TutStepType::LockCuisine:
        QelDebug::Log("Lock Cuisine event" + std::to_string(intParam1), "");
        LockCuisineEvent(intParam1);
        Complete();
        break;
    case TutStepType::PlaySFX: PlaySFX(); break;
    case TutStepType::CameraFadeIn:
    case TutStepType::CameraFadeOut: {
        // With no fader, nothing would ever run the callback, so the step completes here. The
        // comma expression then returns true, which still marks the type as handled.
        if (!m.uIFadeInOut) return Complete(), true;
        // The fade gets a plain pointer to the step, so the step must stay alive until the fade
        // reports back.
        TutorialStep* step = this;
        auto done = [step] { step->Complete(); };
        if (stepType == TutStepType::CameraFadeIn)
            m.uIFadeInOut->FadeIn(floatParam1, done);
        else
            m.uIFadeInOut->FadeOut(floatParam1, done);
        break;
    }
    case TutStepType::PauseCustomer: m.PauseCustomer(boolParam1), Complete(); break;
    case TutStepType::ResumeCustomer: m.ResumeCustomer(), Complete(); break;
    case TutStepType::PauseVFX: m.SetPauseVFX(), Complete(); break;
    case TutStepType::ResumeVFX: m.SetResumeVFX(), Complete(); break;
    case TutStepType::PauseProcessStation: m.PauseProcessStations(), Complete(); break;
    case TutStepType::ResumeProcessStation: m.ResumeProcessStations(), Complete(); break;
    case TutStepType::UnlockBoosterPowerup:
        // An intParam1 of 3 stores 1 under "InGamePowerUP_FTUE_3". The value is written before the
        // refresh below, so that a refresh which reads it finds the new one.
        if (auto provider = DataProvider::instance.TryGet())
            provider->SetPlayer_PrefNew("InGamePowerUP_FTUE_" + std::to_string(intParam1), 1);
        if (auto link = UILink::instance.TryGet()) link->RefreshIngamePowerUps();
        Complete();
        break;
    case TutStepType::MoveTutorialCharacter:
        // The flag stays raised until a BarkTutorial_CharacterOut step lowers it. This case
        // doesn't call Complete(); the end of the step is left to the manager's walk-in.
        m.barkTutorialInProgress = true;
        // While the character walks in, the clear background takes the taps and does nothing with them: a tap on the
        // hub's Play would otherwise carry the tour into the kitchen, its gift box opening over a running level. The
        // words that follow wait for their tap on the same background.
        m.normalBGClickCallback = nullptr;
        if (m.normalBG && !m.normalBG->ActiveSelf()) m.normalBG->SetActive(true);
        m.SetCharacterInBarkTutorial(strParam1, intParam1);
        break;
    case TutStepType::BarkTutorial_CharacterOut:
        m.barkTutorialInProgress = false;
        m.SetCharacterOutBarkTutorial();
        // Nothing takes the character out and reports back, so the step ends once it has asked.
        Complete();
        break;
    case TutStepType::ActivateTutorialChefRewards: ActivateTutorialChefRewards(); break;
    case TutStepType::FameBar: FameBarFlag("isFameBarGlow"); break;
    case TutStepType::FameBarClose: FameBarFlag("isFameBarClose"); break;
    case TutStepType::ShowFameRewards: {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        if (flow && flow->fameRewardMainMenu) flow->SwitchToScreen(flow->fameRewardMainMenu);
        Complete();
        break;
    }
    // These types do nothing here except complete, which lets a tour that contains them pass
    // straight on to its next step.
    case TutStepType::BarkTutorial_AlexIn:
    case TutStepType::BarkTutorial_AlexOut:
    case TutStepType::ResumeCustomerInGameplay: Complete(); break;
    case TutStepType::ShowNPCDanceSequence:
        m.barkTutorialInProgress = true;
        m.SetCharacterForDanceTutorial(strParam1, intParam1);
        break;
    case TutStepType::ShowNarrativeRewards: m.OpenNarrativeRewardScreen(strParam1); break;
    // The manager ends the whole sequence here in place of Complete(), which would end just this
    // step.
    case TutStepType::TerminateNextSteps: m.SequenceOver(); break;
    case TutStepType::OpenPopUp: {
        // The step completes as soon as it has asked for the popup. It doesn't wait for the player
        // to close it, and a popup that isn't found is passed over.
        auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
        if (popups)
            if (auto popup = popups->GetPopupFromPopUps(popUp)) popups->ShowPopup(popup);
        Complete();
        break;
    }
    default: return false;
    }
    return true;
}

// Climbs from the referenced object through its parents and registers with the first component
// that implements ITutorialExternalTrigger. The nearest one wins: if both a button and its panel
// have a trigger, the button's is used. The step completes when that trigger runs the callback.
void TutorialStep::ExternalTrigger() {
    auto ref = Lookup(strParam1);
    if (!ref) return;
    TutorialStep* step = this;
    for (auto o = ref->ObjectRef(); o; o = o->Parent())
        for (auto& component : o->Components())
            if (auto trigger = dynamic_cast<ITutorialExternalTrigger*>(component.TryGet())) {
                trigger->RegisterExternalTrigger([step] { step->Complete(); });
                return;
            }
}

void TutorialStep::CameraMove() {
    auto& m = *_manager;
    auto provider = UI::CameraReferenceProvider::instance.TryGet();
    auto camera = provider ? provider->cameraRef : Ref<Camera>();
    auto controller = camera ? camera->ObjectRef()->GetComponent<CameraController>() : Ref<CameraController>();
    if (!controller) return Complete();
    // Unless boolParam1 is set, the camera keeps its height: at y 4.5, floatParam2 becomes 4.5 and
    // the move changes x alone. The step's own parameter is overwritten, so it holds the camera's
    // height afterwards.
    if (!boolParam1) floatParam2 = camera->ObjectRef()->transform().Position().y;
    // Raised before the move starts because the callback lowers it. Set afterwards, it would stay
    // up if the move finished at once.
    if (boolParam2) m.cameraMoveInProgressForTutorial = true;
    Ref<UITutorialManager> manager = _manager;
    TutorialStep* step = this;
    controller->MoveToDirection(Vec3{floatParam1, floatParam2, 0}, floatParam3, [manager, controller, step] {
        // The move can outlast the manager or the controller, so both are checked when it ends.
        // The lerp time is put back before Complete(), so that the next step starts with the
        // camera's original speed.
        if (!manager) return;
        manager->cameraMoveInProgressForTutorial = false;
        if (controller) controller->currentSelectedSetting.moveLerpTime = manager->originalCameraMoveLerpTime;
        step->Complete();
    });
}

void TutorialStep::PlaySFX() {
    auto& m = *_manager;
    const SFXCollectionData* entry = m.sfxSO ? m.sfxSO->Find(sfxType) : nullptr;
    // The clip name is copied before Complete(), which may move the tour on. After that call just
    // this copy is used, and no member of the step. An unknown sound gives an empty name and plays
    // nothing.
    std::string clip = entry ? entry->clip : std::string();
    Complete();
    if (!clip.empty())
        if (auto audio = AudioController::instance.TryGet()) audio->PlaySFX(clip, 1);
}

void TutorialStep::ActivateTutorialChefRewards() {
    auto& m = *_manager;
    auto chef = m.SetTutorialChefRewards();
    if (!chef || chef->ChildCount() < 1) return;
    auto button = chef->Child(0)->GetComponentInChildren<Button>(true);
    if (!button) return;
    button->ObjectRef()->SetActive(true);
    Ref<UITutorialManager> manager = _manager;
    // The tap can come long after this method returns, so the callback holds its own copy of the
    // text and a checked reference to the manager, and nothing of the step.
    std::string rewards = strParam1;
    button->onClick.Add(*manager, [manager, rewards] {
        if (!manager) return;
        // The hand and the tooltips go first, so that they don't linger over the reward screen
        // opened below.
        if (manager->hand) manager->hand->SetActive(false);
        if (auto tooltips = TooltipManager::instance.TryGet()) tooltips->HideAllTooltipForcefully();
        manager->OpenNarrativeRewardScreen(rewards);
    });
}

// Serves both fame bar steps, which differ just in the animator flag they raise. A missing
// reference stops the tour, while a missing Animator merely leaves the flag unset and the step
// completes. The animator is also kept in the manager, where it outlasts this call.
void TutorialStep::FameBarFlag(const char* flag) {
    auto ref = Lookup(strParam1);
    if (!ref) {
        QelDebug::LogError("Reference not found " + strParam1 + " Stopping Tutorial ");
        return StopTutorialForNoReference();
    }
    _tutRefGO = ref->ObjectRef();
    _manager->_fameBarAnim = _tutRefGO->GetComponent<Animator>();
    if (_manager->_fameBarAnim) _manager->_fameBarAnim->SetBool(flag, true);
    Complete();
}
