#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"

#include <string>

class SkeletonAnimation;
struct SkeletonTrackEntry;

/// The skeleton of a food drawn into a station, such as the jug of a drink machine: an idle and a tap animation per
/// food level, played on track 0. Without a skeleton or without names every call does nothing.
class FoodAnimationControl : public Component {
public:
    Ref<SkeletonAnimation> foodSkeletonAnim;
    List<std::string> idleAnim;
    List<std::string> tapAnim;
    /// The animation most recently started.
    std::string curAnimationName;

    void Init();
    void ReloadSpineData();
    void PlayIdleAnimation(int foodLevel);
    void PlayTapAnimation(int foodLevel);
    void PlayTapAnimation(int foodLevel, bool isLoop);
    void Food_Idle_Start(const SkeletonTrackEntry& entry);
    void Food_Idle_Complete(const SkeletonTrackEntry& entry);
    void Food_Tap_Start(const SkeletonTrackEntry& entry);
    void Food_Tap_Complete(const SkeletonTrackEntry& entry);

    AUTHORED(FoodAnimationControl, foodSkeletonAnim, idleAnim, tapAnim)

private:
    void Play(const List<std::string>& names, int foodLevel, bool loop);
};
