#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorials/ui/TutorialStep.h"
#include "game/tutorials/ui/UIFadeInOut.h"
#include "game/ui/tooltips/Tooltip.h"

#include <string>

class Button;
class Canvas;
class EventSystem;
class NPCHandler;
class RectTransform;
class Tooltip;
class TutorialReference;
class UIFadeInOut;
class Animator;
class SFXData;
namespace SaveSpace {
class UiSaveData;
}

/// One expression sprite of a tour character.
struct CharacterExpressionCollection {
    CharacterExpression characterExpression = CharacterExpression::Happy;
    std::string characterExpressionImage;
    RECORD(CharacterExpressionCollection, characterExpression, characterExpressionImage)
};
struct CharacterTypeCollection {
    CharacterType characterType = CharacterType::ShowCharacter1;
    List<CharacterExpressionCollection> characterExpression;
    RECORD(CharacterTypeCollection, characterType, characterExpression)
};
/// The expression sprites of the tour characters.
struct CharacterTypeSO {
    List<CharacterTypeCollection> characterTypeList;
    RECORD(CharacterTypeSO, characterTypeList)
};

/// The skeleton rigs of the three animated tour characters.
class AnimatedCharacterController : public Component {
public:
    std::string chefAlexAsset;
    std::string dennisAsset;
    std::string charlieAsset;
    AUTHORED(AnimatedCharacterController, chefAlexAsset, dennisAsset, charlieAsset)
};

/// Runs the data-driven tours: picks the sequence of a fired trigger, runs its steps one after the other over
/// its own overlay, and keeps the registry of tutorial references and their saved appear states. While a tour
/// runs (`ifUITutActive`) much of the game holds back its own popups, bubbles and hints.
class UITutorialManager : public Component {
public:
    static inline Ref<UITutorialManager> instance;
    /// Whether a tour runs now; false without the manager.
    static bool TourActive() { return instance && instance->ifUITutActive; }
    /// Whether something of a tour is on the overlay now: a hand, an arrow, a ring, a character, an OK button or a
    /// dim, also after the tour has stopped with them up (a HUD tour held until the player's next tap).
    static bool TourWidgetsShow();

    Event<const Shared<TutorialSequence>&, int> OnTutorilaStart;
    Event<const Shared<TutorialSequence>&, int> OnTutorilaEnd;

    // The overlay, authored.
    Ref<Canvas> UITutCanvas;
    Ref<RectTransform> spawnParentRectTrans;
    Ref<Object> normalBG;
    Ref<Object> normalBlackBG;
    Ref<Object> focusedBG;
    Ref<Object> hand;
    Ref<Object> arrow;
    Ref<Object> rightOV;
    Ref<Object> leftOV;
    Ref<Object> highlightedCircle;
    Ref<Object> OkButton;
    Ref<Tooltip> rightTooltip;
    Ref<Tooltip> leftTooltip;
    Ref<Object> animatedCharacter;
    Ref<AnimatedCharacterController> animatedCharacterController;
    Ref<UIFadeInOut> uIFadeInOut;
    /// The tours, "config/tutorials/ui/<file>.json"; the expression sprites, "config/tutorials/ui/<file>.json".
    std::string collectionFile = "TutorialCollection";
    std::string characterFile = "CharacterTypes";
    bool useViewportValues = false;
    float originalCameraMoveLerpTime = 5;

    // Run time.
    Ref<Object> activeOV;
    Ref<Object> handChild_1;
    Ref<Object> handChild_2;
    Ref<Object> arrowChild;
    Ref<Object> highlightedCircleTransform;
    std::function<void()> normalBGClickCallback;
    std::function<void()> focusedBGClickedCallback;
    bool ifUITutActive = false;
    bool isCurrenButtonItemFree = false;
    bool isCurrenBoosterItemFree = false;
    bool restrauntCustomerPaused = false;
    bool barkTutorialInProgress = false;
    bool narrativeRewardTutorialInProgress = false;
    std::string narrativeRewardTutorialRewardString;
    bool cameraMoveInProgressForTutorial = false;
    bool isGamePausedOnTutorial = false;
    Ref<Animator> _fameBarAnim;
    Ref<Button> normalBlackBGButton;
    Ref<NPCHandler> npchandler;
    std::string currentSeqTriggerId;
    std::string currentSeqGroupId;
    int _index = 0;
    Shared<TutorialCollection> tutorialCollection;
    CharacterTypeSO charaterTypeSO;
    Shared<SFXData> sfxSO;

    struct HighlightObjectInfo {
        Ref<Object> objectToHighlight;
        std::string layerName;
        int orderInLayer = 0;
        /// For a lifted canvas: whether it sorted on its own before the lift.
        bool isCanvas = false;
        bool overrideSorting = false;
    };
    List<HighlightObjectInfo> highlightedObjectList;

    int CustomerIndexForArrival = -1;
    int CustomerIndexForPatience = -1;
    int CustomerIndexForExit = -1;

    // Called by the trigger manager and the rest of the game.
    bool TriggerListener(const std::string& triggerID, const std::string& groupID, float delayInSeconds);
    void Init();
    void FetchData();
    void CompleteCurrentStep();
    void ContinueTernimatedTutorialSteps(const Shared<TutorialSequence>& seq, int index);
    void StartDailyChallengePhase2Tutorial();
    Ref<TutorialReference> GetTutRef(const std::string& ID) const;
    void AddTutRef(const Ref<TutorialReference>& newRef, bool overrideVisibility);
    void RemoveTutRef(const Ref<TutorialReference>& newRef);
    bool CheckUIAppearDic(const std::string& tutRefID) const;
    void ResetAppearDic(const List<std::string>& appearTutRefs, const List<std::string>& disappearTutRefs);
    void CloseNarrativeRewardScreen();
    void NormalBGClicked();
    void FocusedBGClicked();
    std::string GetCurrentTutorialSeqId() const;
    bool IsValidCustomer(int index) const;
    /// The running sequence, or empty.
    const Shared<TutorialSequence>& CurrentSequence() const { return _currentSeq; }
    /// The sequence that a trigger or group id starts, or empty.
    Shared<TutorialSequence> FindSequence(const std::string& triggerID) const;

    // Services for the steps.
    void ExecutionCallback(float delay);
    void StartNext();
    void SequenceOver();
    void StopTutorialExecuction();
    void PauseCustomer(bool canPauseSittingCustomer);
    void ResumeCustomer();
    void SetPauseVFX();
    void SetResumeVFX();
    void PauseProcessStations();
    void ResumeProcessStations();
    void DisableEventSystems();
    void EnableEventSystems();
    void SetCharacterInBarkTutorial(const std::string& characterName, int pathIndex);
    void SetCharacterOutBarkTutorial();
    void SetShowBarkTutorialCharacterTooltip(const std::string& tooltipKey);
    void SetHideBarkTutorialCharacterTooltip();
    Ref<Object> GetTutorialChef();
    void SetCharacterForDanceTutorial(const std::string& characterName, int pathIndex);
    Ref<Object> SetTutorialChefRewards();
    void OpenNarrativeRewardScreen(const std::string& rewardString);
    void AddToAppearDic(const List<std::string>& unlock, const List<std::string>& lock);
    void NoInternetInterruptTutorial();

    // Overlay operations shared by the steps.
    void HighlightForObject(const Ref<Object>& object, int order);
    void DisableHighlight();
    void HideAllOnClick();
    void HideCharacater();
    void StopHighlightChef();

    /// A step routine started on the manager.
    void StartStepRoutine(Routine routine) { StartRoutine(std::move(routine)); }

    AUTHORED(UITutorialManager, UITutCanvas, spawnParentRectTrans, normalBG, normalBlackBG, focusedBG, hand, arrow,
             rightOV, leftOV, highlightedCircle, OkButton, rightTooltip, leftTooltip, animatedCharacter,
             animatedCharacterController, uIFadeInOut, collectionFile, characterFile, useViewportValues,
             originalCameraMoveLerpTime)
    OPERATIONS(UITutorialManager, NormalBGClicked, FocusedBGClicked)

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool ExecuteTutorialSequence(const std::string& triggerId, const std::string& groupId);
    Routine DelayedExecuteTutorialSequence(float delayInSeconds, std::string triggerId, std::string groupId);
    void StartShowingSequence(const Shared<TutorialSequence>& seq, int startingIndex, bool fromTrigger);
    void ExecuteStep(int index);
    int GetNextEnabledTutorialIndex();
    Routine DelayedStart(float delay);
    void MarkEndedTriggerFired();
    void LoadCollection();
    void SaveAppearDic();

    Shared<TutorialSequence> _currentSeq;
    /// The trigger and group that started the running sequence; empty for one started without a trigger.
    std::string runningTriggerId;
    std::string runningGroupId;
    bool runningFromTrigger = false;
    Dict<std::string, Ref<TutorialReference>> _tutRefDic;
    Shared<SaveSpace::UiSaveData> _uiSaveData;
    std::unique_ptr<Dict<std::string, bool>> _uiAppearDic;
    List<Ref<EventSystem>> _eventSystems;
    int delayedStartsWaiting = 0;
    bool initialised = false;
};
