#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/kitchen/stations/Stations.h"

#include <optional>
#include <string>

class SkeletonAnimation;
class StationControl;
class Food;

/// Chooses what a station's skeleton plays on track 0: idle per station level, taps, the sequences while a food
/// is processed and when it is done, and burning. Without a skeleton every call does nothing.
class StationAnimation : public Component {
public:
    struct AnimationListName {
        List<std::string> animationList;
        RECORD(AnimationListName, animationList)
    };
    struct StationFoodAnimaitionSpineData {
        std::string foodName;
        List<AnimationListName> stationFoodAniamtion;
        RECORD(StationFoodAnimaitionSpineData, foodName, stationFoodAniamtion)
    };
    struct StationAnimationData {
        AnimationListName animations;
        bool isFoodDependentAnimation = false;
        List<StationFoodAnimaitionSpineData> foodDependentAnimationData;
        /// The names for a level and a food; none for a food-dependent list without that food.
        std::optional<List<std::string>> GetStationAnimationList(int stationLevel, const std::string& foodName) const;
        RECORD(StationAnimationData, animations, isFoodDependentAnimation, foodDependentAnimationData)
    };

    Ref<SkeletonAnimation> stationSkeletonAnim;
    int currentStationLevel = 0;
    List<std::string> idleAnim;
    List<std::string> tapAnims;
    List<std::string> ClickAnims;
    List<std::string> burnAnim;
    StationAnimationData idleSpineAnimation;
    StationAnimationData tapASpineAnimation;
    StationAnimationData ClickSpineAnimation;
    StationAnimationData burnSpineAnimation;
    StationAnimationData processingAnimationData;
    StationAnimationData onProcessEndAnimationData;

    void Init(StationControl& station);
    void ReloadSpineData();
    void PlayIdleAnimation(int stationlevel);
    void PlayIdleAnimationAfterPick(Ref<StationControl> station, Ref<Food> food);
    void PlayTapAnimation(int stationLevel);
    virtual void PlayTapAnimation(int stationLevel, bool isLoop, const std::string& initialStep);
    /// With no food (a trashed item) nothing plays.
    void PlayProcessAnimation(Ref<StationControl> station, Ref<Food> food);
    void PlayProcessEndAnimation(const StationControl& station);
    void PlayOnburningAnimation();
    void ProcessSequenceAnimation(const Ref<Food>& food, const std::optional<List<std::string>>& names,
                                  bool foodContainerEnable, bool loopLastClip);
    static void DisableFoodConatinerChlid(const Ref<Food>& food, bool isChildEnable);
    void Cheat();

private:
    Routine EnableFood(Ref<Food> food, bool isChildEnable);

public:
    AUTHORED(StationAnimation, stationSkeletonAnim, idleAnim, tapAnims, ClickAnims, burnAnim, idleSpineAnimation,
             tapASpineAnimation, ClickSpineAnimation, burnSpineAnimation, processingAnimationData,
             onProcessEndAnimationData)
};

/// The juice station's variant: the juicing animation follows the fruit's raw station.
class JuicerStationAnimation : public StationAnimation {
public:
    Stations station1{};
    List<std::string> juicerAnim1;
    Stations station2{};
    List<std::string> juicerAnim2;
    Stations station3{};
    List<std::string> juicerAnim3;

    void PlayTapAnimation(int stationLevel, bool isLoop, const std::string& initialStep) override;

    AUTHORED(JuicerStationAnimation, station1, juicerAnim1, station2, juicerAnim2, station3, juicerAnim3)
};
