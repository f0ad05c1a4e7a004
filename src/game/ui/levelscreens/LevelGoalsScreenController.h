#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/ui/framework/widgets/LevelDifficulty.h"
#include "game/ui/levelscreens/LevelGoalTexts.h"

#include <string>

class Animator;
class Image;
class Label;
class ParticleSystem;
class SkeletonGraphic;
struct LevelGoalsData;

/// The screen between the choice of power-ups and play: the level's one to three goal rows and the power-ups
/// taken, then the hand-off to the kitchen, after its intro or at once on a tap. The screen is copied for each
/// showing and destroyed when left, so every showing starts undecided; the goal texts outlive it for the
/// kitchen's sub-goal fail banner.
class LevelGoalsScreenController : public Component {
public:
    /// One goal row of the screen.
    struct GoalFormatStruct {
        Ref<Object> holder;
        Ref<Image> goalIcon;
        Ref<Label> goalTitle;
        Ref<Label> goalCount;

        /// The title always; the count label only for a count that is not empty.
        void AddGoalText(const std::string& title, const std::string& count) const;
        RECORD(GoalFormatStruct, holder, goalIcon, goalTitle, goalCount)
    };

    /// The screen of the running showing, or empty.
    static Ref<LevelGoalsScreenController> current;

    void ShowInitLevelGoals();
    void OnScreenTap();
    /// The fail banner's text of a sub-goal type; kept after the screen is gone.
    static std::string GetSubGoalDescription(GOALTYPE type);
    /// The ad button's video grants nothing.
    void ShowAd();
    void ChangeChefAlexExpression();

    bool IsTapped() const { return isTapped; }
    bool IsLoadDone() const { return isLoadDone; }

    GoalFormatStruct mainGoal;
    GoalFormatStruct secondaryGoal;
    GoalFormatStruct tertiaryGoal;
    List<GoalTexts> goalsDesc;
    List<SubGoalTexts> subGoalDes;
    float time = 2.5f;
    Ref<Animator> animator;
    std::string levelGoalScreenAudio;
    Ref<Object> powerupInfoGO;
    List<Ref<Image>> powerUpIcons;
    List<Ref<Label>> powerUpNameTexts;
    List<Ref<ParticleSystem>> powerUpParticles;
    List<Ref<Object>> destination;
    List<Ref<Object>> middleDestination;
    UI::LevelDifficulty levelSpeicficSpriteData;
    Ref<Object> playerCharObj;
    /// Where the entered event's decoration of the goals goes.
    Ref<Object> eventDecorationHolder;
    Ref<SkeletonGraphic> chefAlexSpineRef;
    std::string chefAlexAnimationOnHardLevel;
    std::string chefAlexAnimationNormal;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine UiAnimationWaiter();
    Routine PowerUpIconsShow(float wait, bool visible);
    void SetOneGoalDesc(const LevelGoalsData& goals);
    void SetTwoGoalDesc(const LevelGoalsData& goals);
    void SetThreeGoalDesc(const LevelGoalsData& goals);
    void ShowSideRow(const GoalFormatStruct& row, const std::string& title, GOALTYPE type, int count);
    void ShowPowerupInfo();
    void HandOff(const List<Ref<Object>>& points, float duration, float delay, float powerupWait);
    void FireAnalytics();

    List<Ref<Object>> useGoalIcons;
    std::string _mainGoalDicsDual;
    std::string _subGoalDesDual;
    std::string _mainGoalDescTriple;
    std::string _subGoalDesTriple;
    std::string _tertiaryGoalDesTriple;
    bool isTapped = false;
    bool isLoadDone = false;
    RoutineHandle introHandle;
    RoutineHandle powerupHandle;

public:
    AUTHORED(LevelGoalsScreenController, mainGoal, secondaryGoal, tertiaryGoal, goalsDesc, subGoalDes, time, animator,
             levelGoalScreenAudio, powerupInfoGO, powerUpIcons, powerUpNameTexts, powerUpParticles, destination,
             middleDestination, levelSpeicficSpriteData, playerCharObj, chefAlexSpineRef, chefAlexAnimationOnHardLevel,
             chefAlexAnimationNormal, eventDecorationHolder)
    FIELD_MARKS(LevelGoalsScreenController, Required(animator), Sound(levelGoalScreenAudio))
    OPERATIONS(LevelGoalsScreenController, OnScreenTap, ShowAd, ChangeChefAlexExpression)
};
