#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "base/Reflect.h"
#include "game/core/persistence/TutorialDataHandler.h"
#include "game/kitchen/customers/CustomerTypeData.h"
#include "game/kitchen/powerups/PowerupClass.h"
#include "game/kitchen/stations/StationData.h"
#include "game/kitchen/stations/StationHandReference.h"

#include <cstdint>
#include <string>

/// The tutorial sounds, named as the entries of the tutorial sound list.
enum class SFXName : std::int32_t { Sound1 = 0, FlippingPage = 1, Aah = 2, mmm = 3, slurp = 4, triiplem = 5 };
ENUM_NAMES(SFXName, Sound1, FlippingPage, Aah, mmm, slurp, triiplem)

/// Poses of the tutorial chef; the member's name is the animation played.
enum class ChefAnimPoses : std::int32_t {
    Idle = 0,
    Anticipation = 1,
    Anticipation_01 = 2,
    BoosterFreezePatience = 3,
    BoosterRestorePatience = 4,
    BoosterServeAllCustomers = 5,
    Concerned = 6,
    Encouraging = 7,
    Encouraging_01 = 8,
    Idle_01 = 9,
    Run = 10,
    Run_01 = 11,
    Relish = 12,
    Sad_Idle = 13,
    Skid_Stop = 14,
    Stop = 15,
    ThumbsUp = 16,
    Stop_01 = 17,
    Worried = 18,
    Welcome = 19,
    Oops = 20,
    Show = 21,
    Warn = 22,
    Awkward = 23,
    Back_ThreefourthWalk = 24,
    Oops_Circle = 25,
    Relish_Circle = 26,
    Show_Circle = 27,
    ThumbsUp_Circle = 28,
    Walk = 29,
    Walk_Gift = 30,
    Warn_Circle = 31,
    Welcome_Circle = 32,
    Idle_Gift = 33,
};
ENUM_NAMES(ChefAnimPoses, Idle, Anticipation, Anticipation_01, BoosterFreezePatience, BoosterRestorePatience,
           BoosterServeAllCustomers, Concerned, Encouraging, Encouraging_01, Idle_01, Run, Run_01, Relish, Sad_Idle,
           Skid_Stop, Stop, ThumbsUp, Stop_01, Worried, Welcome, Oops, Show, Warn, Awkward, Back_ThreefourthWalk,
           Oops_Circle, Relish_Circle, Show_Circle, ThumbsUp_Circle, Walk, Walk_Gift, Warn_Circle, Welcome_Circle,
           Idle_Gift)

/// The kind of scripted tutorial running.
enum class CURRENTTUTORIALTYPE : std::int32_t {
    NONE = 0,
    FOOD_TUTORIAL = 1,
    TRASH_TUTORIAL = 2,
    NEW_ITEM_UNLOCK = 3,
    NEW_CUSTOMER_TYPE = 4,
    COMBO_BAR_TUTORIAL = 5,
    COIN_COLLECTION = 6,
    STORAGE_TRAY = 7,
    IN_GAME_BOOSTER = 8,
    CUSTOM_FOOD_TUTORIAL = 9,
};
ENUM_NAMES(CURRENTTUTORIALTYPE, NONE, FOOD_TUTORIAL, TRASH_TUTORIAL, NEW_ITEM_UNLOCK, NEW_CUSTOMER_TYPE,
           COMBO_BAR_TUTORIAL, COIN_COLLECTION, STORAGE_TRAY, IN_GAME_BOOSTER, CUSTOM_FOOD_TUTORIAL)

/// A screen ratio (two whole numbers) and the tooltip offset used on it.
using AspectRatioSpecific = StationHandReference::AspectRatioSpecific;

/// The chef's pose while a tutorial text shows.
struct ChefAnimations {
    ChefAnimPoses animPose = ChefAnimPoses::Idle;
    float animPlayingSpeed = 0.5f;
    bool isLoop = false;
    RECORD(ChefAnimations, animPose, animPlayingSpeed, isLoop)
};

/// One sub-step of a station: the text shown while the player does one process there.
struct StepTextAndPosition {
    bool skipSteps = false;
    std::string _index;
    SFXName tutorialSubStepSFXType = SFXName::Sound1;
    TOOLTIPCHARPOSITION _position = TOOLTIPCHARPOSITION::RIGHT_TOP;
    std::string _stepsText;
    bool _tapToContinue = false;
    std::string analyticsEventName;
    Vec3 tooltipOffset;
    /// When not empty it replaces the offsets in force.
    List<AspectRatioSpecific> aspectRatioSpecificOffset;
    ChefAnimations chefAnim;
    RECORD(StepTextAndPosition, skipSteps, _index, tutorialSubStepSFXType, _position, _stepsText, _tapToContinue,
           analyticsEventName, tooltipOffset, aspectRatioSpecificOffset, chefAnim)
};

/// One station of a recipe.
struct StepsInfo {
    std::string stationName;
    /// The station's `Stations` member name.
    std::string stepID;
    std::string analyticsOnMainStepStart;
    List<StepTextAndPosition> stepTextAndPositions;
    std::string analyticsOnMainStepEnd;
    RECORD(StepsInfo, stationName, stepID, analyticsOnMainStepStart, stepTextAndPositions, analyticsOnMainStepEnd)
};

/// One food's guide: intro, one entry per recipe station, and the serve step.
struct TutorialInfo {
    /// The food's name; equals the order name it teaches.
    std::string tutorialName;
    /// The recipe: station member names joined by ",", in cooking order.
    std::string tutorialID;
    std::string tutorialIDForCompare;
    std::string tapToContinueText;
    bool tapToContinue = false;
    std::string analyticsEventNameOnStart;
    /// When on, the food item tutorial skips this food.
    bool isTutorialShown = false;
    TOOLTIPCHARPOSITION _characterPosition = TOOLTIPCHARPOSITION::RIGHT_TOP;
    Vec3 tooltipOffset;
    ChefAnimations chefAnims;
    SFXName tutorialInfoSFXType = SFXName::Sound1;
    List<StepsInfo> stepsInfo;
    std::string customerServeMessage;
    Vec3 customerServeTooltipOffset;
    List<AspectRatioSpecific> aspectRatioSpecificOffset;
    ChefAnimations chefAnim;
    SFXName lastStepSFXType = SFXName::Sound1;
    std::string analyticsEventNameOnEnd;
    bool guideForCoinCollection = false;
    std::string coinCollectionMessage;
    std::string orderServedAnalytics;
    RECORD(TutorialInfo, tutorialName, tutorialID, tutorialIDForCompare, tapToContinueText, tapToContinue,
           analyticsEventNameOnStart, isTutorialShown, _characterPosition, tooltipOffset, chefAnims,
           tutorialInfoSFXType, stepsInfo, customerServeMessage, customerServeTooltipOffset, aspectRatioSpecificOffset,
           chefAnim, lastStepSFXType, analyticsEventNameOnEnd, guideForCoinCollection, coinCollectionMessage,
           orderServedAnalytics)
};

struct CoinTutorialInfo {
    std::string tutorialName;
    std::string tutorialID;
    std::string tapToContinueText;
    bool tapToContinue = false;
    Vec3 toolTipOffset;
    ChefAnimations chefAnims;
    List<AspectRatioSpecific> aspectRatioSpecificOffset;
    SFXName coinTutSFX = SFXName::Sound1;
    RECORD(CoinTutorialInfo, tutorialName, tutorialID, tapToContinueText, tapToContinue, toolTipOffset, chefAnims,
           aspectRatioSpecificOffset, coinTutSFX)
};

/// What the new customer type tutorial says about one customer kind.
struct CustomerInfo {
    /// A `CustomerType` member name.
    std::string customerID;
    TUTORIALID customerType = TUTORIALID::NORMAL;
    CustomerTypeData _custData;
    std::string customerInfoMessage;
    RECORD(CustomerInfo, customerID, customerType, _custData, customerInfoMessage)
};

struct CustomerInfoSO {
    List<CustomerInfo> customerInfoList;
    RECORD(CustomerInfoSO, customerInfoList)
};

struct TutCustomerTypeData {
    std::string tutorialDataName;
    CustomerInfoSO customerInformation;
    RECORD(TutCustomerTypeData, tutorialDataName, customerInformation)
};

/// One station that unlocks at a level and how its unlock is presented.
struct UnlockedStationInfo {
    std::string stationName;
    std::string stationID;
    /// A group container whose presentation is used instead of this entry's own; empty for none.
    std::string groupID = "0";
    std::string _stationType;
    int unlockLevelNum = 0;
    StationData _stData;
    TOOLTIPCHARPOSITION _characterPosition = TOOLTIPCHARPOSITION::RIGHT_TOP;
    std::string stationUnlockMessage;
    SFXName stationUnlockSFX = SFXName::Sound1;
    Vec3 tooltipOffset;
    ChefAnimations chefAnims;
    List<AspectRatioSpecific> aspectRatioSpecificOffset;
    /// Name of the effect object, under the tutorial object, shown on the unlocked station.
    std::string vfxData;
    RECORD(UnlockedStationInfo, stationName, stationID, groupID, _stationType, unlockLevelNum, _stData,
           _characterPosition, stationUnlockMessage, stationUnlockSFX, tooltipOffset, chefAnims,
           aspectRatioSpecificOffset, vfxData)
};

/// The presentation shared by all stations of one unlock group.
struct UnlockedStationGroupedOperations {
    TOOLTIPCHARPOSITION _characterPosition = TOOLTIPCHARPOSITION::RIGHT_TOP;
    std::string stationUnlockMessage;
    SFXName stationUnlockSFX = SFXName::Sound1;
    Vec3 tooltipOffset;
    ChefAnimations chefAnims;
    List<AspectRatioSpecific> aspectRatioSpecificOffset;
    std::string vfxData;
    RECORD(UnlockedStationGroupedOperations, _characterPosition, stationUnlockMessage, stationUnlockSFX, tooltipOffset,
           chefAnims, aspectRatioSpecificOffset, vfxData)
};

struct UnlockedGroupContainer {
    std::string groupID;
    UnlockedStationGroupedOperations groupedOperations;
    RECORD(UnlockedGroupContainer, groupID, groupedOperations)
};

struct UnlockedStationData {
    std::string tutorialDataName;
    List<UnlockedStationInfo> stationInfo;
    List<UnlockedGroupContainer> stationGroupContainer;
    RECORD(UnlockedStationData, tutorialDataName, stationInfo, stationGroupContainer)
};

/// The combo bar lesson of one tier.
struct TutComboTypeData {
    std::string barName;
    /// Orders to serve, after the first text, before the bar is filled.
    int fulfillAfterOrderServed = 0;
    float barFillRate = 0;
    float barDecayRate = 0;
    /// Entry 0 shows when the tier unlocks, entry 1 when the bar is full.
    List<std::string> barInfoTextSteps;
    Vec3 tooltipOffset;
    ChefAnimations chefAnims;
    List<AspectRatioSpecific> aspectRatioSpecificOffset;
    RECORD(TutComboTypeData, barName, fulfillAfterOrderServed, barFillRate, barDecayRate, barInfoTextSteps,
           tooltipOffset, chefAnims, aspectRatioSpecificOffset)
};

struct StorageTutorialSteps {
    std::string stationName;
    std::string messageText;
    bool _tapToContinue = false;
    SFXName storageTrayTutSFX = SFXName::Sound1;
    List<StepTextAndPosition> stepTextAndPositions;
    RECORD(StorageTutorialSteps, stationName, messageText, _tapToContinue, storageTrayTutSFX, stepTextAndPositions)
};

struct StorageTrayTutorialInfo {
    std::string tutorialName;
    std::string tutorialID;
    std::string tapToContinueText;
    bool tapToContinue = false;
    Vec3 toolTipOffset;
    ChefAnimations chefAnim;
    SFXName trayTutSFX = SFXName::Sound1;
    /// Only the first entry is read.
    List<StorageTutorialSteps> storageTutorialInfo;
    RECORD(StorageTrayTutorialInfo, tutorialName, tutorialID, tapToContinueText, tapToContinue, toolTipOffset, chefAnim,
           trayTutSFX, storageTutorialInfo)
};

struct BurnTutorialSteps {
    std::string stationName;
    std::string messageText;
    bool tapToContinue = false;
    SFXName burnTutInfoSFX = SFXName::Sound1;
    List<StepTextAndPosition> stepTextAndPositions;
    RECORD(BurnTutorialSteps, stationName, messageText, tapToContinue, burnTutInfoSFX, stepTextAndPositions)
};

struct BurnTutorialInfo {
    std::string tutorialName;
    std::string tutorialID;
    Vec3 toolTipOffset;
    std::string tapToContinueText;
    ChefAnimations chefAnim;
    bool tapToContinue = false;
    SFXName burnTutSFX = SFXName::Sound1;
    /// Entry 0 is the burnt station's step, entry 1 the trash station's.
    List<BurnTutorialSteps> burnTutorialInfo;
    RECORD(BurnTutorialInfo, tutorialName, tutorialID, toolTipOffset, tapToContinueText, chefAnim, tapToContinue,
           burnTutSFX, burnTutorialInfo)
};

struct CustomStepTextAndPosition {
    TOOLTIPCHARPOSITION _position = TOOLTIPCHARPOSITION::RIGHT_BOTTOM;
    std::string _stepsText;
    List<AspectRatioSpecific> aspectRatioSpecificOffset;
    SFXName customStationSFX = SFXName::Sound1;
    Vec3 tooltipOffset;
    ChefAnimations chefAnims;
    RECORD(CustomStepTextAndPosition, _position, _stepsText, aspectRatioSpecificOffset, customStationSFX, tooltipOffset,
           chefAnims)
};

struct CustomStepsInfo {
    Stations station{};
    /// Indexed by the count of processes started since the tutorial began.
    List<CustomStepTextAndPosition> stepTextAndPositions;
    RECORD(CustomStepsInfo, station, stepTextAndPositions)
};

/// A walk-through that a level row's customer triggers after being served.
struct CustomTutorialInfo {
    std::string tutorialName;
    /// The level it belongs to, as "W01_C01_L001".
    std::string levelID;
    int triggerAfterCustomerServed = -1;
    std::string tapToContinueText;
    bool tapToContinue = false;
    TOOLTIPCHARPOSITION _introCharPosition = TOOLTIPCHARPOSITION::RIGHT_BOTTOM;
    SFXName customTutSFX = SFXName::Sound1;
    List<CustomStepsInfo> stepsInfo;
    RECORD(CustomTutorialInfo, tutorialName, levelID, triggerAfterCustomerServed, tapToContinueText, tapToContinue,
           _introCharPosition, customTutSFX, stepsInfo)
};

/// Uses the offset of the first entry matching the screen's ratio; with no match `offset` stays as it was.
void ApplyAspectRatioOffset(const List<AspectRatioSpecific>& list, Vec3& offset);
