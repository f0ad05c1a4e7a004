/*
 * Describes tours as data and gives each step the means to run itself. A collection holds
 * sequences, and a sequence holds its steps by value next to the references it shows or hides.
 * `Execute` stores the manager and the callback, `Run` offers the step to the pointer, highlight
 * and flow families in turn, and `Complete` hands a delay to the callback, which is how the caller
 * learns that the step has ended. Authored parameters and run-time state live in the same object,
 * so one step can serve one run at a time.
 */
#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"
#include "game/tutorials/data/TutorialRecords.h"
#include "game/ui/screens/Screens.h"

#include <cstdint>
#include <functional>
#include <string>

class UITutorialManager;
class TutorialReference;
class RectTransform;

// The values count up from `None` = 0 (`Delay` is 1, `ShowHand` 2), so a type inserted in the
// middle renumbers those after it. A new type needs its name in the list below, which `Run` uses
// for its error text, and a family that takes it; otherwise the step is logged as having no
// operation and skipped.
enum class TutStepType : std::int32_t {
    None,
    Delay,
    ShowHand,
    HideHand,
    ShowArrow,
    HideArrow,
    ShowOV,
    HideOV,
    OpenScreen,
    WaitAnyClick,
    WaitTargetClick,
    WaitScreenChange,
    WaitTargetExists,
    WaitTargetExistsAndScreenChanged,
    ToggleUIElement,
    InitUpgradeScreen,
    ExternalTrigger,
    MiscConversation,
    ToggleCameraMovement,
    ToggleResturantBarks,
    Analytics,
    CameraMove,
    OpenCuisine,
    LockCuisine,
    ShowCharacter,
    HideCharacter,
    PlaySFX,
    CameraFadeIn,
    CameraFadeOut,
    HighlightUIElements,
    HighlightDynamicUIElements,
    StopHighlightUIElements,
    HighlightCustomerElements,
    StopHighlightCustomerElements,
    HighlightChefInTheKitchen,
    StopHighlightChefInTheKitchen,
    ButtonItemFree,
    BoosterItemFree,
    ResetBoosterItem,
    PauseCustomer,
    ResumeCustomer,
    PauseVFX,
    ResumeVFX,
    PauseProcessStation,
    ResumeProcessStation,
    SetImageOpacityForCustomerElements,
    HideUIElement,
    UnlockBoosterPowerup,
    MagnifyUIElement,
    StopMagnifiedUIElement,
    MoveTutorialCharacter,
    BarkTutorial_CharacterOut,
    ActivateTutorialChefRewards,
    FameBar,
    FameBarClose,
    ShowTutorialPlayerTooltip,
    HideTutorialPlayerTooltip,
    ShowTutorialCharacterTooltip,
    HideTutorialCharacterTooltip,
    ShowAnimatedCharacter,
    HideAnimatedCharacter,
    ShowFameRewards,
    ShowCircleHighlight,
    HideCircleHighlight,
    ShowTutorialChefTooltip,
    HideTutorialChefTooltip,
    BarkTutorial_AlexIn,
    BarkTutorial_AlexOut,
    ShowNPCDanceSequence,
    ShowNarrativeRewards,
    TerminateNextSteps,
    ResumeCustomerInGameplay,
    ActivateOKButtonOnTooltip,
    DeActivateOkButtonOnTooltip,
    OpenPopUp,
};
// Repeats the enumerators in the order of their declaration.
ENUM_NAMES(TutStepType, None, Delay, ShowHand, HideHand, ShowArrow, HideArrow, ShowOV, HideOV, OpenScreen, WaitAnyClick,
           WaitTargetClick, WaitScreenChange, WaitTargetExists, WaitTargetExistsAndScreenChanged, ToggleUIElement,
           InitUpgradeScreen, ExternalTrigger, MiscConversation, ToggleCameraMovement, ToggleResturantBarks, Analytics,
           CameraMove, OpenCuisine, LockCuisine, ShowCharacter, HideCharacter, PlaySFX, CameraFadeIn, CameraFadeOut,
           HighlightUIElements, HighlightDynamicUIElements, StopHighlightUIElements, HighlightCustomerElements,
           StopHighlightCustomerElements, HighlightChefInTheKitchen, StopHighlightChefInTheKitchen, ButtonItemFree,
           BoosterItemFree, ResetBoosterItem, PauseCustomer, ResumeCustomer, PauseVFX, ResumeVFX, PauseProcessStation,
           ResumeProcessStation, SetImageOpacityForCustomerElements, HideUIElement, UnlockBoosterPowerup,
           MagnifyUIElement, StopMagnifiedUIElement, MoveTutorialCharacter, BarkTutorial_CharacterOut,
           ActivateTutorialChefRewards, FameBar, FameBarClose, ShowTutorialPlayerTooltip, HideTutorialPlayerTooltip,
           ShowTutorialCharacterTooltip, HideTutorialCharacterTooltip, ShowAnimatedCharacter, HideAnimatedCharacter,
           ShowFameRewards, ShowCircleHighlight, HideCircleHighlight, ShowTutorialChefTooltip, HideTutorialChefTooltip,
           BarkTutorial_AlexIn, BarkTutorial_AlexOut, ShowNPCDanceSequence, ShowNarrativeRewards, TerminateNextSteps,
           ResumeCustomerInGameplay, ActivateOKButtonOnTooltip, DeActivateOkButtonOnTooltip, OpenPopUp)

enum class CharacterType : std::int32_t { ShowCharacter1 = 0, ShowCharacter2 = 1, ShowCharacter3 = 2 };
ENUM_NAMES(CharacterType, ShowCharacter1, ShowCharacter2, ShowCharacter3)
enum class CharacterExpression : std::int32_t { Happy = 0, Surprised = 1, Bliss = 2 };
ENUM_NAMES(CharacterExpression, Happy, Surprised, Bliss)

enum class AnimatedCharacters : std::int32_t { None = -1, Alex = 0, Dennis = 1, Charlie = 2 };
ENUM_NAMES(AnimatedCharacters, None, Alex, Dennis, Charlie)
enum class AlexAnimations : std::int32_t {
    // Starting at -1 leaves 0 for the first animation, so `Oops_Circle` is 0 and `Show_Nar` 6. The
    // numbers are not shared between characters: `Show_Circle` is 2 here but 0 in the two enums
    // below, so a value has to be read with the enum of its own character.
    None = -1,
    Oops_Circle,
    Relish_Circle,
    Show_Circle,
    ThumbsUp_Circle,
    Welcome_Circle,
    Warn_Circle,
    Show_Nar,
};
ENUM_NAMES(AlexAnimations, None, Oops_Circle, Relish_Circle, Show_Circle, ThumbsUp_Circle, Welcome_Circle, Warn_Circle,
           Show_Nar)
enum class DennisAnimations : std::int32_t { None = -1, Show_Circle, ThumbsUp_Circle };
ENUM_NAMES(DennisAnimations, None, Show_Circle, ThumbsUp_Circle)
enum class CharlieAnimations : std::int32_t { None = -1, Show_Circle, ThumbsUp_Circle };
ENUM_NAMES(CharlieAnimations, None, Show_Circle, ThumbsUp_Circle)

/// An offset used on one screen resolution (pixels).
struct ResolutionSpecific {
    // Compared for exact equality in both width and height: an entry for 1920 by 1080 matches
    // neither 1920 by 1200 nor 1080 by 1920.
    Vec2 screenResolution;
    // Replaces the offset the step would otherwise use; the two are not added up.
    Vec2 offset;
    RECORD(ResolutionSpecific, screenResolution, offset)
};

/// One step of a tour: a type and generic parameters whose meaning depends on it. The record is shared by every
/// run of its sequence; its run-time fields are written each time it runs.
class TutorialStep {
public:
    // Static, as is the event after it: a listener subscribes once for all steps and needs no step
    // object to do so.
    static inline Event<int> OpenCuisineEvent;
    static inline Event<int> LockCuisineEvent;
    // Id of the reference that the target tap hides when the manager's free-item flag is set.
    static constexpr const char* freeText = "TEXT_FREE";
    static constexpr const char* freeItem = "ITEM_FREE";

    SFXName sfxType = SFXName::Sound1;
    CharacterExpression characterExpressionType = CharacterExpression::Happy;
    CharacterType characterType = CharacterType::ShowCharacter1;
    TutStepType stepType = TutStepType::None;
    // For steps that use `AddTargetTap`, `strParam1` is a reference id. It is looked up again when
    // the tap comes, so a reference registered after the step began is still found.
    std::string strParam1, strParam2, strParam3, strParam4;
    bool boolParam1 = false, boolParam2 = false, boolParam3 = false, boolParam4 = false, boolParam5 = false,
         boolParam6 = false;
    bool isEnabled = true;
    float floatParam1 = 0, floatParam2 = 0, floatParam3 = 0;
    Vec2 vec2Param1, vec2Param2, vec2Param3;
    Vec2 toolTipOffsetFromChar{5, 5};
    int intParam1 = 0, intParam2 = 0;
    Screens screen = Screens::None;
    ChefAnimPoses chefAnimPose = ChefAnimPoses::Idle;
    AnimatedCharacters animatedCharacter = AnimatedCharacters::None;
    AlexAnimations characterAlexAnimation = AlexAnimations::None;
    DennisAnimations characterDennisAnimation = DennisAnimations::None;
    CharlieAnimations characterCharlieAnimation = CharlieAnimations::None;
    Popups popUp = Popups::None;
    // Overrides for the step's offset, searched from the front, so of two entries that match the
    // same screen the earlier one is used. How this list ranks against the aspect ratios depends
    // on the reader: `GetScreenPos` lets a matching aspect ratio win, while `GetOffset` ignores
    // the aspect ratios as soon as this list has an entry.
    List<ResolutionSpecific> resolutionSpecific;
    List<AspectRatioSpecific> aspectRatioSpecific;
    float defaultScale = 0.4f;
    float dcTutorialScale = 0.5f;
    /// Templates a step builds (the magnify step's particle effect).
    std::string objParam1, objParam2;

    // Names the authored fields; the run-time ones further down are left out on purpose of being
    // state, not data. A new parameter has to be added here as well as declared.
    RECORD(TutorialStep, sfxType, characterExpressionType, characterType, stepType, strParam1, strParam2, strParam3,
           strParam4, boolParam1, boolParam2, boolParam3, boolParam4, boolParam5, boolParam6, isEnabled, floatParam1,
           floatParam2, floatParam3, vec2Param1, vec2Param2, vec2Param3, toolTipOffsetFromChar, intParam1, intParam2,
           screen, chefAnimPose, animatedCharacter, characterAlexAnimation, characterDennisAnimation,
           characterCharlieAnimation, popUp, resolutionSpecific, aspectRatioSpecific, defaultScale, dcTutorialScale,
           objParam1, objParam2)

    using Callback = std::function<void(float)>;
    /// Runs the step; it reports its end through `callback` when one is given.
    void Execute(UITutorialManager& manager, Callback callback);
    // Afterwards `Complete` does nothing, so a tap listener still attached to a copy cannot
    // advance a tour that has moved on or stopped.
    void ResetCallback() { _callback = nullptr; }
    /// Whether a completion is still awaited (a callback is set).
    bool HasCallback() const { return static_cast<bool>(_callback); }

    // Run time.
    Ref<UITutorialManager> _manager;
    // Receives the delay given to `Complete`. It may be empty, in which case the step runs without
    // reporting its end.
    Callback _callback;
    Ref<Object> _focusedUI;
    // Result of the latest `Lookup`, empty when the id was not found.
    Ref<TutorialReference> _tutRef;
    // The original object behind a copy. `AddTargetTap` takes it when the listener is attached and
    // shows it again on the tap, so it has to be set before that call.
    Ref<Object> _tutRefGO;
    Vec3 _tutRefPos;
    Ref<RectTransform> _prefabRectTrans;
    Vec3 _offset;

    // The step does not wait for the delay itself; it passes the number on unchanged.
    void Complete(float delay = 0);

private:
    void Run();
    // Needs the manager that `Execute` stores, as do the placement and tap helpers below.
    Ref<TutorialReference> Lookup(const std::string& id);
    void StopTutorialForNoReference();
    /// Puts an overlay widget over a target with `vec2Param1` as offset; a missing target means the origin.
    void GetScreenPos(const Ref<Object>& target, const Ref<RectTransform>& widget, Vec2 offset);
    Vec3 GetOffset(Vec3 offset) const;
    // Needs a source that exists. The copy comes back active, even when its source is hidden, and
    // sits over the source's place; one that is given a target tap is destroyed by that tap.
    Ref<Object> CopyUnder(const Ref<Object>& source, const Ref<Object>& parent);
    // With `hideAll` the tap also clears the manager's overlays before the step completes.
    void AddTargetTap(const Ref<Object>& copy, bool hideAll);

    // Families.
    bool RunPointerStep();
    // Answers, like the other two families, whether it took the step. `Run` asks this one after
    // the pointer family and before the flow family, so a type handled in two of them runs in the
    // earlier one.
    bool RunHighlightStep();
    bool RunFlowStep();
    void ShowHand();
    void ShowArrow();
    void ShowOV();
    void ShowCharacter();
    void ShowAnimatedCharacter();
    void ShowCircleHighlight();
    void ShowOkButton();
    void WaitAnyClick();
    void WaitTargetClick();
    void ButtonItemFree();
    void BoosterItemFree();
    void HighlightUIElements();
    void HighlightDynamicUIElements();
    void HighlightCustomerElements();
    void SetImageOpacityForCustomerElements();
    void MagnifyUIElement();
    /// Builds the magnify step's particle effect over the frame's centre and plays it above the dim.
    void ShowMagnifyEffect(const Ref<Object>& frame);
    void CameraMove();
    void PlaySFX();
    void ActivateTutorialChefRewards();
    void FameBarFlag(const char* flag);
    void ExternalTrigger();
    void HighlightChef();
    void ShowTutorialChefTooltip(bool show);
    void ShowTutorialPlayerTooltip();
};

/// What a sequence changes when it starts: reference ids to show and to hide, and the follow-up trigger.
struct TutorialEndEffect {
    List<std::string> unlockTutRefs;
    List<std::string> lockTutRefs;
    // Distinct from the sequence's own `triggerID`: that one starts the tour, this one names what
    // follows it.
    std::string triggerID;
    RECORD(TutorialEndEffect, unlockTutRefs, lockTutRefs, triggerID)
};

/// One tour: its own name, the trigger (or group) that starts it, its steps and its end effect.
struct TutorialSequence {
    std::string tutorialID;
    std::string triggerID;
    // Held by value, while tap listeners keep plain pointers to single steps: adding or removing
    // steps while the tour runs could move them and leave such a pointer dangling.
    List<TutorialStep> tutorialSteps;
    TutorialEndEffect tutorialEndEffect;
    RECORD(TutorialSequence, tutorialID, triggerID, tutorialSteps, tutorialEndEffect)
};

/// Every tour of the game, shipped as "config/tutorials/ui/TutorialCollection.json".
struct TutorialCollection {
    // Shared pointers, so a copy of this list refers to the same sequences, including the run-time
    // fields of their steps, and a holder of one sequence keeps it alive without the collection.
    List<Shared<TutorialSequence>> tutorialSequences;
    RECORD(TutorialCollection, tutorialSequences)
};
