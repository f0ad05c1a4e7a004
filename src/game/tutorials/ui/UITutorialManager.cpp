/*
 * Plays tours described in JSON: it hears triggers, finds the matching sequence and walks its
 * steps one by one. A trigger passes through TriggerListener, at once or after a wait, to
 * ExecuteTutorialSequence and StartShowingSequence. Each finished step calls back into
 * ExecutionCallback, which moves on to the next enabled step until SequenceOver clears the state.
 * The running tour lives in ifUITutActive, _currentSeq and _index, shared by these methods. The
 * manager also keeps the registered tutorial references and the saved dictionary of which of them
 * appear. Init has to run before triggers are heard, since it subscribes to them.
 */
#include "game/tutorials/ui/UITutorialManager.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/FacadeLevelProgress.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/NPCHandler.h"
#include "game/kitchen/level/CuisineTables.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/hints/SFXData.h"
#include "game/tutorials/triggers/TriggerManager.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/vfx/FlyVFXManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/TooltipManager.h"

#include <fstream>
#include <sstream>

REGISTER(UITutorialManager)
REGISTER(AnimatedCharacterController)

namespace {

// The same name starts, queries and cancels the delayed pause, so SequenceOver can find a call
// that is still pending.
constexpr const char* PauseOperation = "PauseGameOnTutorial";

bool IsBlank(const std::string& text) {
    return Trim(text).empty();
}

// Unlike the pointer steps' helper of the same name, this one does not ask for a
// TutorialController, so callers check for it themselves.
bool OnKitchenScreen() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    auto screen = flow ? flow->currentScreen() : nullptr;
    return screen && ToLower(screen->screenName) == "kitchenscreen";
}

// A scripted lesson of the kitchen holds the screen.
bool LessonHoldsKitchen() {
    auto tutorials = TutorialController::instance.TryGet();
    return OnKitchenScreen() && tutorials && tutorials->isTutorialOn;
}

bool KitchenLevelEnding() {
    auto game = GameManager::instance.TryGet();
    return game && game->levelDataHandler && game->levelDataHandler->isLevelEndSequenceBegan;
}

bool IsNewCuisinePrompt(const std::string& id) {
    for (const char* prompt : {"PlayNewCuisinePrompt_C1Trigger", "PlayNewCuisinePrompt_C2Trigger",
                               "PlayNewCuisinePrompt_C3Trigger", "PlayNewCuisinePrompt_C4Trigger"})
        if (id == prompt) return true;
    return false;
}

// Set when a tour starts and cleared when it ends or is interrupted; each way out of a tour has to
// clear it, or the back key stays ignored.
void SetIgnoreBack(bool ignore) {
    if (auto game = GameManager::instance.TryGet()) game->ignoreBackForTutorial = ignore;
}

std::string ReadContent(const std::string& relative) {
    std::ifstream file(CuisineTables::ContentFolder() + "/" + relative);
    // A file that cannot be opened reads as empty text, which LoadCollection takes as nothing to
    // overlay.
    if (!file) return {};
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

void UITutorialManager::Awake() {
    // The first manager wins. A later copy destroys its own object and returns before it touches
    // the shared instance or loads anything.
    if (instance && instance.TryGet() != this) {
        Destroy(ObjectRef());
        return;
    }
    instance = Ref(this);
    DontDestroyOnLoad(ObjectRef()->Root());
    LoadCollection();
}

void UITutorialManager::Start() {
    highlightedObjectList.clear();
}

void UITutorialManager::OnDestroy() {
    // A copy destroyed by Awake also passes here and must not clear the live manager's
    // registration.
    if (instance.TryGet() == this) instance = {};
}

void UITutorialManager::LoadCollection() {
    // A fresh collection is in place before any file is read, so a missing file leaves it empty
    // and not null.
    tutorialCollection = MakeShared<TutorialCollection>();
    sfxSO = SFXData::Shipped();
    Try("UITutorialManager.LoadCollection", [&] {
        auto text = ReadContent("config/tutorials/ui/" + collectionFile + ".json");
        if (!text.empty()) FromJsonOverlay(*tutorialCollection, text);
        auto characters = ReadContent("config/tutorials/ui/" + characterFile + ".json");
        if (!characters.empty()) FromJsonOverlay(charaterTypeSO, characters);
    });
}

void UITutorialManager::Init() {
    // A second call would add the trigger and popup handlers again, so it returns at once.
    if (initialised) return;
    initialised = true;
    FetchData();
    if (auto triggers = TriggerManager::instance.TryGet())
        triggers->onTriggerFired.Add(this, [this](const std::string& id, const std::string& group, float delay) {
            TriggerListener(id, group, delay);
        });
    // The no-internet popup cuts a running tour loose: the back key works again and its trigger counts as done.
    if (auto popups = Kelvane::Popup::VxPopupFlow::Instance(); popups && popups->_globalPopups)
        popups->_globalPopups->noInternetPopupOpened.Add(this, [this] { NoInternetInterruptTutorial(); });
    if (normalBlackBG) normalBlackBGButton = normalBlackBG->GetComponent<Button>();
    isGamePausedOnTutorial = false;
    // The value -1 means that no customer is chosen; IsValidCustomer compares real indexes, from 0
    // up, with these three.
    CustomerIndexForArrival = CustomerIndexForPatience = CustomerIndexForExit = -1;
}

void UITutorialManager::FetchData() {
    auto provider = DataProvider::instance.TryGet();
    if (provider && provider->uiSaveDataHandler) {
        _uiSaveData = provider->uiSaveDataHandler->GetUiSaveData();
        // The manager works on its own dictionary, made from the saved one. Changes reach the save
        // only when they are set back, as SaveAppearDic does.
        _uiAppearDic = std::make_unique<Dict<std::string, bool>>(_uiSaveData->uiAppearDictionary.Get());
    } else {
        // Without save data an empty dictionary still lets the lookups work.
        _uiAppearDic = std::make_unique<Dict<std::string, bool>>();
    }
}

// ---- Accepting triggers ----

bool UITutorialManager::TriggerListener(const std::string& triggerID, const std::string& groupID,
                                        float delayInSeconds) {
    // A trigger that comes while a tour is active is dropped here, not queued.
    if (ifUITutActive) return false;
    if (IsNewCuisinePrompt(triggerID) && EventManager::IsInsideEvent()) return false;
    if (!DevSettings::Current().ifShowUITutorial) return false;
    currentSeqTriggerId = triggerID;
    currentSeqGroupId = groupID;
    // A lesson on the kitchen screen sends even a trigger without delay through the routine,
    // because the waiting loop is there.
    if (delayInSeconds > 0 || LessonHoldsKitchen())
        StartRoutine(DelayedExecuteTutorialSequence(delayInSeconds, triggerID, groupID));
    else
        ExecuteTutorialSequence(triggerID, groupID);
    return false;
}

// The ids are taken by value: the routine outlives the call that started it, and references could
// dangle after the first wait.
Routine UITutorialManager::DelayedExecuteTutorialSequence(float delayInSeconds, std::string triggerId,
                                                          std::string groupId) {
    co_await WaitSeconds(delayInSeconds);
    // A tour that another trigger started during the wait runs to its end first, and so does a lesson of the
    // kitchen: two bubbles never speak at once.
    bool heldByLesson = false;
    // The conditions are tested again each frame, since a tour or a lesson can begin while this
    // one is waiting for another to end.
    while (ifUITutActive || _currentSeq || LessonHoldsKitchen()) {
        // Once a lesson has been seen the flag stays set, even if the last frames waited for a
        // tour.
        heldByLesson = heldByLesson || LessonHoldsKitchen();
        co_await WaitFrame();
    }
    // A kitchen tour whose level ended while a lesson held it back is offered again at its next chance.
    if (heldByLesson && (!OnKitchenScreen() || KitchenLevelEnding())) {
        // Marks the trigger as not fired and leaves without starting the tour.
        if (auto triggers = TriggerManager::instance.TryGet()) triggers->ChangeTriggerState(triggerId, groupId, false);
        co_return;
    }
    // Another trigger may have replaced these ids during the wait, and StartShowingSequence copies
    // them from here.
    currentSeqTriggerId = triggerId;
    currentSeqGroupId = groupId;
    ExecuteTutorialSequence(triggerId, groupId);
}

// The first sequence with the id wins and null entries are skipped; the result is null when
// nothing matches.
Shared<TutorialSequence> UITutorialManager::FindSequence(const std::string& triggerID) const {
    if (!tutorialCollection) return {};
    for (const auto& seq : tutorialCollection->tutorialSequences)
        if (seq && seq->triggerID == triggerID) return seq;
    return {};
}

bool UITutorialManager::ExecuteTutorialSequence(const std::string& triggerId, const std::string& groupId) {
    // The trigger counts as not fired while its tour is pending or running; MarkEndedTriggerFired
    // sets it to fired when the tour ends.
    if (auto triggers = TriggerManager::instance.TryGet()) triggers->ChangeTriggerState(triggerId, groupId, false);
    auto seq = FindSequence(triggerId);
    bool answer = true;
    if (!seq) {
        // A trigger without a sequence of its own falls back to its group: with trigger "A"
        // unknown and group "G" given, the sequence whose triggerID is "G" plays. The method
        // answers true for the trigger's own sequence and false for the group's.
        if (IsBlank(groupId)) return false;
        seq = FindSequence(groupId);
        answer = !seq;
        if (!seq) return answer;
    }
    // StartShowingSequence runs its first step without a range check, so an empty list has to be
    // turned away here.
    if (seq->tutorialSteps.empty()) return false;
    // Only a tour that really starts holds the level; a rule without one of its own pauses nothing.
    if (OnKitchenScreen()) {
        isGamePausedOnTutorial = true;
        // The pause comes 0.1 seconds later, so a tour can end before it; SequenceOver then
        // cancels the pending call.
        if (auto tutorials = TutorialController::instance.TryGet()) tutorials->Invoke(PauseOperation, 0.1f);
    }
    StartShowingSequence(seq, 0, true);
    return answer;
}

// Finds its tour by tutorialID and not by trigger. It passes false for fromTrigger, so no trigger
// is marked as fired when this tour ends.
void UITutorialManager::StartDailyChallengePhase2Tutorial() {
    if (tutorialCollection)
        for (const auto& seq : tutorialCollection->tutorialSequences)
            if (seq && seq->tutorialID == "DailyChallengeTutorialV2Phase2" && !seq->tutorialSteps.empty()) {
                StartShowingSequence(seq, 0, false);
                return;
            }
    QelDebug::LogError("daily challenge tutorial phase 2 cannot be played");
}

void UITutorialManager::StartShowingSequence(const Shared<TutorialSequence>& seq, int startingIndex, bool fromTrigger) {
    runningFromTrigger = fromTrigger;
    // The ids are copied because the currentSeq fields follow the latest accepted trigger, while
    // the end of this tour must mark the one that started it.
    runningTriggerId = fromTrigger ? currentSeqTriggerId : std::string();
    runningGroupId = fromTrigger ? currentSeqGroupId : std::string();
    OnTutorilaStart(seq, startingIndex);
    if (seq->triggerID == "Hard_Level_UI_Kitchen_TutorialTrigger")
        if (auto tutorials = TutorialController::instance.TryGet()) tutorials->Invoke(PauseOperation, 1);
    if (auto tooltips = TooltipManager::instance.TryGet()) tooltips->HideAllTooltipForcefully();
    SetIgnoreBack(true);
    if (UITutCanvas && !UITutCanvas->ObjectRef()->ActiveSelf()) UITutCanvas->ObjectRef()->SetActive(true);
    // Index, active flag and sequence must be set before the first step runs: a step may complete
    // at once and go straight into StartNext, which reads them.
    _index = startingIndex;
    ifUITutActive = true;
    _currentSeq = seq;
    // Keeps the sequence alive for the last line, even when ExecuteStep has run the tour to its
    // end and _currentSeq is already cleared.
    Shared<TutorialSequence> started = seq;
    ExecuteStep(startingIndex);
    // The started tour's reveals hold even when every step ended at once or the first one aborted.
    AddToAppearDic(started->tutorialEndEffect.unlockTutRefs, started->tutorialEndEffect.lockTutRefs);
}

void UITutorialManager::ExecuteStep(int index) {
    // A local hold on the sequence: a step that completes at once can end the tour while its
    // Execute is still on the stack.
    auto seq = _currentSeq;
    // The callback may come much later, so it tests this reference and does nothing if the manager
    // is gone.
    Ref<UITutorialManager> self(this);
    seq->tutorialSteps[index].Execute(*this, [self](float delay) {
        if (self) self->ExecutionCallback(delay);
    });
}

// ---- The step loop ----

void UITutorialManager::ExecutionCallback(float delay) {
    // With no delay the next step starts inside the callback of the current one, so a run of
    // instant steps nests its calls within one frame.
    if (delay != 0)
        StartRoutine(DelayedStart(delay));
    else
        StartNext();
}

Routine UITutorialManager::DelayedStart(float delay) {
    // Input is off during the pause between steps, so taps do not reach the screen below. It is
    // turned on again before the next step, which may need a tap.
    DisableEventSystems();
    co_await WaitSeconds(delay);
    EnableEventSystems();
    StartNext();
}

void UITutorialManager::StartNext() {
    _index = GetNextEnabledTutorialIndex();
    // A negative index means that no enabled step is left.
    if (_index < 0) {
        SequenceOver();
        return;
    }
    ExecuteStep(_index);
}

void UITutorialManager::CompleteCurrentStep() {
    StartNext();
}

// Moves _index itself while it searches. With four steps, step 1 disabled and _index at 0, it
// passes 1 and returns 2; called with _index at 3 it runs past the end and returns -1.
int UITutorialManager::GetNextEnabledTutorialIndex() {
    while (true) {
        ++_index;
        if (!_currentSeq || _index >= _currentSeq->tutorialSteps.Count()) break;
        if (_currentSeq->tutorialSteps[_index].isEnabled) break;
    }
    if (!_currentSeq || _index >= _currentSeq->tutorialSteps.Count()) return -1;
    return _index;
}

void UITutorialManager::MarkEndedTriggerFired() {
    // A tour started without a trigger has empty ids and marks nothing.
    if (!_currentSeq || !runningFromTrigger) return;
    if (auto triggers = TriggerManager::instance.TryGet())
        triggers->ChangeTriggerState(runningTriggerId, runningGroupId, true);
}

void UITutorialManager::SequenceOver() {
    auto seq = _currentSeq;
    if (seq) OnTutorilaEnd(seq, _index);
    if (seq && !seq->tutorialEndEffect.triggerID.empty())
        if (auto triggers = TriggerManager::instance.TryGet())
            triggers->DirectTrigger(seq->tutorialEndEffect.triggerID);
    SetIgnoreBack(false);
    ifUITutActive = false;
    // Has to come before the next two lines, because it tests both the sequence and the flag they
    // clear.
    MarkEndedTriggerFired();
    _currentSeq = {};
    runningFromTrigger = false;
    auto tutorials = TutorialController::instance.TryGet();
    if (tutorials && tutorials->isGamePausedOnTut()) tutorials->ResumeGameAfterTutorial();
    if (isGamePausedOnTutorial) {
        if (tutorials) tutorials->ResumeGameAfterTutorial();
        isGamePausedOnTutorial = false;
    }
    // A tour shorter than its delayed pause would otherwise stop the game after its end, with no
    // tour left to resume it.
    if (tutorials && tutorials->IsInvoking(PauseOperation)) tutorials->CancelInvoke(PauseOperation);
}

void UITutorialManager::StopTutorialExecuction() {
    if (!_currentSeq) return;
    // Goes back from the current step to the first, resetting the callback of each before the tour
    // is closed. The min keeps the start inside the list: with 5 steps it is never above 4.
    for (int i = std::min(_index, _currentSeq->tutorialSteps.Count() - 1); i >= 0; --i)
        _currentSeq->tutorialSteps[i].ResetCallback();
    SequenceOver();
    if (UITutCanvas) UITutCanvas->ObjectRef()->SetActive(false);
}

void UITutorialManager::NoInternetInterruptTutorial() {
    if (!_currentSeq || !ifUITutActive) return;
    QelDebug::Log("FTUE => interrupted by internet !!!", "");
    SetIgnoreBack(false);
    ifUITutActive = false;
    MarkEndedTriggerFired();
}

void UITutorialManager::ContinueTernimatedTutorialSteps(const Shared<TutorialSequence>& seq, int index) {
    if (!seq || _index < 1 || _index >= seq->tutorialSteps.Count()) return;
    // Applies only while the tour stands on a TerminateNextSteps step.
    if (seq->tutorialSteps[_index].stepType != TutStepType::TerminateNextSteps) return;
    // The steps after the given index run in one go, with no callback, so they do not drive the
    // step loop. With 6 steps and index 3, steps 4 and 5 run.
    for (int i = index + 1; i < seq->tutorialSteps.Count(); ++i)
        seq->tutorialSteps[i].Execute(*this, nullptr);
}

std::string UITutorialManager::GetCurrentTutorialSeqId() const {
    return _currentSeq ? currentSeqTriggerId : std::string();
}

bool UITutorialManager::IsValidCustomer(int index) const {
    return index == CustomerIndexForArrival || index == CustomerIndexForPatience || index == CustomerIndexForExit;
}

void UITutorialManager::NormalBGClicked() {
    if (normalBGClickCallback) {
        // The call goes through a copy, since the callback may replace or clear the member while
        // it runs; the focused background below does the same.
        auto callback = normalBGClickCallback;
        callback();
    }
}

void UITutorialManager::FocusedBGClicked() {
    if (focusedBGClickedCallback) {
        auto callback = focusedBGClickedCallback;
        callback();
    }
}

// ---- Narrative rewards ----

void UITutorialManager::OpenNarrativeRewardScreen(const std::string& rewardString) {
    // Both fields are filled before the switch, so they are ready when the reward screen opens.
    narrativeRewardTutorialInProgress = true;
    narrativeRewardTutorialRewardString = rewardString;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (flow && flow->giftBoxRewardMainMenu) flow->SwitchToScreen(flow->giftBoxRewardMainMenu);
}

void UITutorialManager::CloseNarrativeRewardScreen() {
    narrativeRewardTutorialInProgress = false;
    narrativeRewardTutorialRewardString.clear();
    // Closing the screen is what moves the tour on to its next step.
    StartNext();
}

// ---- Services ----

void UITutorialManager::PauseCustomer(bool canPauseSittingCustomer) {
    restrauntCustomerPaused = true;
    // The handler is looked up again on each pause and resume, so one left from an earlier level
    // is not used.
    npchandler = FindObjectOfType<NPCHandler>();
    if (npchandler) npchandler->PauseAllCustomers(canPauseSittingCustomer);
}

void UITutorialManager::ResumeCustomer() {
    npchandler = FindObjectOfType<NPCHandler>();
    if (npchandler) npchandler->ResumeAllCustomers();
    restrauntCustomerPaused = false;
}

void UITutorialManager::SetPauseVFX() {
    if (auto vfx = VFX::FlyVFXManager::instance.TryGet()) vfx->PauseAllVFX();
}
void UITutorialManager::SetResumeVFX() {
    if (auto vfx = VFX::FlyVFXManager::instance.TryGet()) vfx->ResumeAllVfx();
}
void UITutorialManager::PauseProcessStations() {
    if (auto game = GameManager::instance.TryGet()) game->PauseStationTimer();
}
void UITutorialManager::ResumeProcessStations() {
    if (auto game = GameManager::instance.TryGet()) game->ResumeStationTimer();
}

void UITutorialManager::DisableEventSystems() {
    _eventSystems = FindObjectsOfType<EventSystem>();
    for (auto& system : _eventSystems)
        if (system) system->SetEnabled(false);
}

void UITutorialManager::EnableEventSystems() {
    // The search includes inactive objects, which the one in DisableEventSystems does not, so a
    // system whose object was deactivated during the wait is enabled too.
    _eventSystems = FindObjectsOfType<EventSystem>(true);
    for (auto& system : _eventSystems)
        if (system) system->SetEnabled(true);
}

void UITutorialManager::SetCharacterInBarkTutorial(const std::string& characterName, int pathIndex) {
    if (auto game = GameManager::instance.TryGet()) game->SetCharacterInBarkTutorial(characterName, pathIndex);
}
void UITutorialManager::SetCharacterOutBarkTutorial() {
    if (auto game = GameManager::instance.TryGet()) game->SetCharacterOutBarkTutorial();
}
void UITutorialManager::SetShowBarkTutorialCharacterTooltip(const std::string& tooltipKey) {
    if (auto game = GameManager::instance.TryGet()) game->SetShowBarkTutorialCharacterTooltip(tooltipKey);
}
void UITutorialManager::SetHideBarkTutorialCharacterTooltip() {
    if (auto game = GameManager::instance.TryGet()) game->SetHideBarkTutorialCharacterTooltip();
}
Ref<Object> UITutorialManager::GetTutorialChef() {
    auto game = GameManager::instance.TryGet();
    // Null without a running game; ShowTutorialChefTooltip then completes without showing
    // anything.
    return game ? game->GetTutorialChef() : Ref<Object>();
}
void UITutorialManager::SetCharacterForDanceTutorial(const std::string& characterName, int pathIndex) {
    if (auto game = GameManager::instance.TryGet()) game->SetCharacterForDanceTutorial(characterName, pathIndex);
}
Ref<Object> UITutorialManager::SetTutorialChefRewards() {
    auto game = GameManager::instance.TryGet();
    return game ? game->SetTutorialChefRewards() : Ref<Object>();
}

// ---- References and the appear dictionary ----

Ref<TutorialReference> UITutorialManager::GetTutRef(const std::string& ID) const {
    // An entry can outlive its object, so both the entry and the reference in it are tested.
    auto found = _tutRefDic.Find(ID);
    return found && *found ? *found : Ref<TutorialReference>();
}

void UITutorialManager::AddTutRef(const Ref<TutorialReference>& newRef, bool overrideVisibility) {
    try {
        // A reference may register before Init has run, so the saved dictionary is loaded on first
        // need.
        if (!_uiAppearDic) FetchData();
        if (!newRef) return;
        // A live holder keeps its id when a second reference arrives with the same one; a dead
        // holder is replaced.
        auto held = _tutRefDic.Find(newRef->ID);
        if (!held)
            _tutRefDic.Add(newRef->ID, newRef);
        else if (!*held)
            *held = newRef;
        // A saved false hides the object unless the caller overrides it. An id that was never
        // saved leaves the object as it was.
        if (auto saved = _uiAppearDic->Find(newRef->ID)) newRef->ObjectRef()->SetActive(*saved || overrideVisibility);
        auto provider = DataProvider::instance.TryGet();
        auto forced =
            provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetForceButtonEnableData() : nullptr;
        if (forced) {
            FacadeLevelProgress progress(*provider);
            // Runs after the saved state and can only switch the object on, so it overrules a
            // saved false.
            if (forced->ShouldEnableButtonForcefully(newRef->ID, progress)) newRef->ObjectRef()->SetActive(true);
        }
    } catch (const std::exception& e) {
        QelDebug::Log(Format("A tutorial reference already exists - {0}", e.what()), "");
    }
}

void UITutorialManager::RemoveTutRef(const Ref<TutorialReference>& newRef) {
    if (!newRef) return;
    auto held = _tutRefDic.Find(newRef->ID);
    // Only the holder of the registration drops it: a tour's copy of a registered group leaves it alone.
    if (held && (!*held || *held == newRef)) _tutRefDic.Remove(newRef->ID);
}

bool UITutorialManager::CheckUIAppearDic(const std::string& tutRefID) const {
    if (!_uiAppearDic) return false;
    auto found = _uiAppearDic->Find(tutRefID);
    // An unknown id and one saved as hidden both answer false.
    return found && *found;
}

void UITutorialManager::AddToAppearDic(const List<std::string>& unlock, const List<std::string>& lock) {
    if (!_uiAppearDic) FetchData();
    // An id already in the dictionary keeps its value, so a later tour cannot change an earlier
    // reveal. Unlocks go in first: an id in both lists ends as true.
    auto add = [&](const std::string& id, bool value) {
        if (_uiAppearDic->Contains(id))
            QelDebug::Log(id + "Tut ref already in appear list.", "");
        else
            _uiAppearDic->Add(id, value);
    };
    for (const auto& id : unlock)
        add(id, true);
    for (const auto& id : lock)
        add(id, false);
    // With nothing to add, the save is spared.
    if (unlock.empty() && lock.empty()) return;
    SaveAppearDic();
}

void UITutorialManager::SaveAppearDic() {
    // The working dictionary is set back into the save data first, or SaveGame would write the old
    // state.
    if (_uiSaveData) _uiSaveData->uiAppearDictionary.Set(*_uiAppearDic);
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::UISAVE_DATA);
}

void UITutorialManager::ResetAppearDic(const List<std::string>& appearTutRefs,
                                       const List<std::string>& disappearTutRefs) {
    // Starts from an empty dictionary, so ids in neither list are forgotten. An id in both lists
    // ends as true, because the second loop skips what is already there. The result goes into the
    // save data, but SaveGame is not called here.
    _uiAppearDic = std::make_unique<Dict<std::string, bool>>();
    for (const auto& id : appearTutRefs)
        _uiAppearDic->Set(id, true);
    for (const auto& id : disappearTutRefs)
        if (!_uiAppearDic->Contains(id)) _uiAppearDic->Add(id, false);
    if (_uiSaveData) _uiSaveData->uiAppearDictionary.Set(*_uiAppearDic);
}
