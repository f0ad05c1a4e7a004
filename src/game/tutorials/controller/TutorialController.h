#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "base/Maths.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/TutorialDataHandler.h"
#include "game/tutorials/data/Tutorial.h"
#include "game/tutorials/data/TutorialRecords.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class ABaseStation;
class StationControl;
class CustomerControl;
class ContainerControl;
class LevelDataHandler;
class PlayerMovementController;
class ChefController;
class TutorialData;
struct LevelData;

class TutorialFoodItem;
class TutorialCoinsCollect;
class TutorialCustom;
class TutorialBurn;
class TutorialStorageTray;
class TutorialComboBar;
class TutorialNewCustomerType;
class TutorialFoodItemUnlocked;
class TutorialBooster;
class TutorialDTFood;
class TutorialDTCoin;
class TutorialDTBurn;
class TutorialDTBooster;
class OnGoingFoodsManager;

/// What a scripted tutorial asks the guide tooltip to show.
struct GuideTooltip {
    TOOLTIPCHARPOSITION position = TOOLTIPCHARPOSITION::RIGHT_TOP;
    std::string textKey;
    bool closeOnTap = false;
    bool tapToContinue = false;
    /// No tooltip: only the guide characters are hidden.
    bool skip = false;
    /// The tutorial's own offset; chef-driven placement adds the anchor's height to it.
    Vec3 offset;
    /// Chef-driven placement adds this height instead of the data asset's `tooltipYOffset`.
    float chefHeightOverride = -1;
    /// When set, a guide on the right stands with its centre this far (in its canvas's units) left of the screen's
    /// right edge and above its bottom edge, instead of at the place of its position: the floor by the lower right
    /// corner, where it covers no station on any screen shape.
    std::optional<Vec2> fromLowerRight;
    /// When set, the bubble stands just above this kitchen object's picture, reaching towards the middle of the
    /// screen, instead of beside the guide: the words stand by what they are about.
    Ref<Object> over;
};

/// The one object of a kitchen scene that owns every in-level tutorial. The tutorials and hints are components of
/// its object; at each level start it finds them and starts them in a fixed order. It offers them the tutorial
/// pause (customers, timer, patience and combo bar stand still; stations keep cooking), the tap gate that swallows a
/// wrong tap, completion saving, the overlays, guide characters, hands and tutorial chef, and the staging rules they
/// share (tooltip placement, lifting above the overlay, highlight circles, sounds, hand placement).
///
/// Kitchen objects call `TutorialCondition` after their input-accepted listeners and stop when it is false. Callers
/// read `instance` at the time of use: it is empty outside a kitchen scene.
class TutorialController : public Component {
public:
    static inline Ref<TutorialController> instance;

    Ref<TutorialFoodItem> foodTutorial;
    Ref<TutorialCoinsCollect> coinTutorial;
    Ref<TutorialCustom> customTutorial;
    Ref<TutorialBurn> burnTutorial;
    Ref<TutorialStorageTray> storageTrayTutorial;
    Ref<TutorialComboBar> comboBarTutorial;
    Ref<TutorialNewCustomerType> newCustomerTypeTutorial;
    Ref<TutorialFoodItemUnlocked> foodItemUnlocked;
    Ref<TutorialBooster> tutorialBooster;
    Ref<TutorialDTFood> dtFoodController;
    Ref<TutorialDTCoin> dtCoinController;
    Ref<TutorialDTBurn> dtBurnController;
    Ref<TutorialDTBooster> dtBoosterController;
    Ref<OnGoingFoodsManager> onGoingFoodsManager;
    /// The kitchen's data asset, read at the first level start from `tutorialDataFile` (a cuisine id).
    Shared<TutorialData> tutorialData;
    std::string tutorialDataFile = "W01_C01";
    bool isTutorialOn = false;
    /// Raised with true when the tutorial pause starts and with false when it ends.
    Event<bool> OnTutorialStateChanged;
    bool isLastObjectWrong = false;
    /// The inactive template of a guide's step list.
    Ref<Tutorial> tutorialObject;
    Ref<CustomerControl> _currentCustomer;
    CURRENTTUTORIALTYPE _currentTutorialType = CURRENTTUTORIALTYPE::NONE;
    int _currentLevelNum = 0;
    int totalTutorialCustomers = 0;
    int currentTutorialCustomer = 0;
    Ref<Image> _patch;
    Ref<Object> _characterParent;
    List<Ref<ABaseStation>> inputAcceptorList;
    List<Ref<StationControl>> stationControls;
    List<Ref<CustomerControl>> customerControls;
    List<Ref<ContainerControl>> containerControls;
    Ref<Object> clickDisablePatch;
    Ref<Object> clickDisablePatchNew;
    Ref<Label> _levelNumText;
    Ref<LevelDataHandler> _levelDataHandler;
    Shared<LevelData> _currentLevelData;
    Ref<Object> leftCharacter;
    Ref<Object> rightCharacter;
    Ref<Object> toolTipLeftPosition;
    Ref<Object> toolTipRightPosition;
    /// The kitchen screen's refresh for tutorials while it is shown; call it after changing `isTutorialOn`.
    std::function<void()> isTutorial;
    Ref<PlayerMovementController> _player;
    Ref<Canvas> _patchCanvas;
    Ref<Object> tutHandAnimatedDTBurn;
    Ref<Object> tutHandAnimatedDTFood;
    Ref<Object> tutHandAnimated;
    Ref<Object> tutHandStatic;
    /// The food item tutorial ended with a level result and must not restart on its next enabling.
    bool isTutorialShown = false;
    /// The tutorial chef; its first child carries the `ChefController` that chef-driven tutorials animate.
    Ref<Object> chefController;
    /// Sorting order of objects lifted above the overlay.
    int layerNum = 3;
    Dict<TOOLTIPCHARPOSITION, Vec2> characterPositions;
    /// The object the running scripted step waits for; empty when none runs.
    Ref<Object> handTarget;

    /// Raised once per level with its result (true: won); the tutorials and hints of this object listen here.
    Event<bool> levelResultForTutorials;

    bool isGamePausedOnTut() const { return m_isGamePausedOnTutorial; }
    /// Storing a different value raises `OnTutorialStateChanged`; the same value does nothing.
    void SetIsGamePausedOnTut(bool value);

    // Level start and the tutorials.
    void EnableFoodTutorial();
    void ShowCoinTutorial();
    void ShowCustomTutorial(int tutIndex, std::function<void()> customTutOverAction);
    bool IsTutorialAvailable() const { return totalTutorialCustomers >= 1; }
    bool isFoodTutorialAvailable() const;
    std::string GetCurrentFoodTutorialId() const;

    // The tutorial pause and the tap gate.
    void PauseGameOnTutorial();
    void ResumeGameAfterTutorial();
    /// False while a scripted tutorial runs and the last tap was on a wrong object.
    bool TutorialCondition() const { return !(isTutorialOn && isLastObjectWrong); }
    void ResetTutorial();
    /// While the level's pause screen shows, what lessons and tours put over the kitchen (the dim and blockers,
    /// the guide, the bubbles, the hands, the lifted objects) is hidden without ending them; false shows it again
    /// as it was, and the lesson takes its tap as before.
    void HideForPause(bool hide);
    /// Whether a lesson or a tour has something on the screen that the pause screen must hide.
    static bool LessonOrTourShows();

    // Completion.
    void SaveDataForTutorial(TUTORIALID id);
    void SaveDataForTutorial(const std::string& id);
    static bool IsTutorialCompleted(TUTORIALID id);
    static bool IsTutorialCompleted(const std::string& id);

    // Staging shared by the scripted tutorials.
    /// Fades the overlay to 0.5 (on) or 0.01 (off) over 0.3 s; the object is active exactly when `isEnable`.
    void SetBlackPatchLayer(const Ref<Image>& overlay, bool isEnable, bool canAnimate = false);
    void SetBlackPatch(bool isEnable) { SetBlackPatchLayer(_patch, isEnable); }
    void ShowClickBlockers(bool on);
    /// Sets `isTutorialOn` and tells the `isTutorial` listener.
    void SetTutorialOn(bool on);
    /// A lesson gives the taps back: the blockers go, no wrong tap is pending and no tutorial is on.
    void EndLessonTaps();
    List<Ref<StationControl>> GetStationList(const std::string& stationNumString) const;
    /// Every sprite renderer, canvas and skeleton under the object to that layer and order; the object then also
    /// takes taps above the overlays of a lower order.
    void SetObjectLayer(const Ref<Object>& target, const std::string& layer, int order);
    void LiftObject(const Ref<Object>& target) { SetObjectLayer(target, "Tutorial", layerNum); }
    void DropObject(const Ref<Object>& target) { SetObjectLayer(target, "Default", 0); }
    /// Lifts the object to the layer "Tutorial" at that order (the coins of a seat above the blocker).
    void GetSpecificObjectUp(const Ref<Object>& target, int order) { SetObjectLayer(target, "Tutorial", order); }
    void ResetUpCoins(const Ref<Object>& target) { DropObject(target); }
    /// Only the canvases under the object (the coins on a table).
    static void SetCanvasLayer(const Ref<Object>& target, const std::string& layer, int order);
    /// Places the guide and shows the tooltip; the callbacks run when it starts to close and when it has closed.
    void ShowGuideTooltip(const GuideTooltip& tooltip, std::function<void()> onCloseStart,
                          std::function<void()> onClosed);
    /// A guide of the bottom row stands on the floor by the lower right corner, right of the bin, where it covers
    /// no station (before the counter it would stand over the topping board): left of the boosters' column on a
    /// wide screen, above their row on a narrow one. Its bubble stands above it to the left, by `bubbleOffset`.
    static void StandByLowerRight(GuideTooltip& tooltip, Vec3 bubbleOffset);
    /// Where a guide by the lower right corner stands: its centre's distance from that corner, in canvas units.
    static Vec2 LowerRightStand();
    /// A guide is on screen (the mentor's likeness, speaking for her).
    bool GuideShown() const;
    /// The bubble's place beside a guide by the lower right corner when a lesson gives none: above it to the left.
    static inline const Vec3 FloorBubbleOffset{-180, 82, 0};
    static bool IsBottomRow(TOOLTIPCHARPOSITION position) {
        return position == TOOLTIPCHARPOSITION::LEFT_BOTTOM || position == TOOLTIPCHARPOSITION::RIGHT_BOTTOM;
    }
    void HideGuideCharacters();
    void CloseAllTooltips();
    /// The tutorial chef's controller, or empty.
    Ref<ChefController> TutorialChef() const;
    /// Chef-driven staging: the chef above the overlay, playing the pose; `tapToContinue` shows its tap hand.
    void StageChef(const ChefAnimations& anim, bool tapToContinue);
    /// Returns the chef to order 0 on "Default", pose `Idle`, speed 1, no loop.
    void ResetChefStaging();
    /// Shows the scripted tap hand on the target (placed when the target has a hand reference) and remembers the
    /// target in `handTarget` until the tutorial ends, so that a player script can follow the steps.
    void ShowTutorialHand(const Ref<Object>& target);
    void HideTutorialHand();
    /// Puts the hand on the target's hand reference; false (hand untouched) when the target has none.
    bool PlaceHand(const Ref<Object>& hand, const Ref<Object>& target);
    /// Highlight-circle mode: shows the target's circle, fades the overlay out and remembers the circle.
    void ShowHighlightCircle(const Ref<Object>& target, List<Ref<Object>>& shown);
    static void HideHighlightCircles(const List<Ref<Object>>& shown);
    void PlayTutorialSound(SFXName sound);
    /// A data-driven analytics name: the mediator operation of that name when there is one, and the event.
    static void FireTutorialAnalytics(const std::string& name);
    bool IsChefDriven() const;
    bool IsHighlightCircleMode() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LevelStarted();
    void OnLevelStart();
    void CopyKitchenLists();
    void FindTutorialComponents();
    void InitializeFoodItemUnlocked();
    Routine InitializeFoodItemTutorialWithDelay();
    void OnLevelResultForTutorials(bool won);
    void OnCoinShown(Ref<CustomerControl> seat);
    void OnCoinsCollected(Ref<CustomerControl> seat);
    void RegisterWithGameManager();
    void ShowTooltipAt(const GuideTooltip& tooltip, const Ref<Object>& anchor, float direction, Vec3 offset,
                       std::function<void()> onCloseStart, std::function<void()> onClosed);
    Routine CloseTooltipNextFrame(std::function<void()> onCloseStart, std::function<void()> onClosed);

    bool m_isGamePausedOnTutorial = false;
    bool registeredLevelStart = false;
    List<Ref<Object>> liftedWithGroup;
    /// Where each lifted renderer drew before its first lift, until it is put back.
    struct KeptLook {
        std::string layer;
        int order = 0;
    };
    std::map<Ref<Component>, KeptLook> liftedLooks;
    /// What the pause screen hid: canvas groups with the alpha and tap blocking they had, renderers it switched
    /// off, and the lifted renderers with the layer they were lifted to.
    struct PauseVeil {
        List<Ref<CanvasGroup>> groups;
        List<float> alphas;
        List<bool> blocks;
        List<Ref<Component>> renderers;
        std::map<Ref<Component>, KeptLook> lifted;
        bool on = false;
    } pauseVeil;
    template <class R>
    void SetRendererLayer(const Ref<R>& renderer, const std::string& layer, int order);

public:
    AUTHORED(TutorialController, tutorialDataFile, tutorialObject, _patch, _characterParent, clickDisablePatch,
             clickDisablePatchNew, _levelNumText, leftCharacter, rightCharacter, toolTipLeftPosition,
             toolTipRightPosition, _patchCanvas, tutHandAnimatedDTBurn, tutHandAnimatedDTFood, tutHandAnimated,
             tutHandStatic, chefController, layerNum)
    OPERATIONS(TutorialController, PauseGameOnTutorial, ResumeGameAfterTutorial, ResetTutorial)
};
