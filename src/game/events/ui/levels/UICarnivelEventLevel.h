#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "game/core/foundation/views/UIListViewModel.h"
#include "game/events/EventSchedule.h"

class Animator;
class CanvasGroup;
class Image;
class Label;
class SkeletonGraphic;

namespace Pantrova::EventSystem {

class UIRewardList;

/// One level of the entered pass event as the level list binds it: its place in the event and its record.
struct CarnivelEventLevelModel : Tarvo::MVVM::IViewModel {
    int index = 0;
    CarnivelEventLevel level;
};

/// One level of a pass event on the event screen: its number, free and pass rewards, the header that plays it, the
/// pass lock and the ticks on rewards already earned. It keeps no state of its own: everything is derived from the
/// entered event and player records at each initialization.
class UICarnivelEventLevel : public Tarvo::MVVM::UIViewModelOf<CarnivelEventLevelModel> {
public:
    Ref<UIRewardList> NormalRewardList;
    Ref<UIRewardList> SpecialRewardList;
    Ref<UIRewardList> SpecialRewardList2;
    Ref<Object> SpecialRewardGroup;
    /// One holder per costume reward, in reward order.
    List<Ref<Object>> CostumeRewardGroup;
    Ref<Object> CompletedIcon;
    Ref<Object> unlockedIcon;
    Ref<Label> LevelNumber;
    Ref<Label> GreyLevelNumber;
    Ref<Image> LockIcon;
    Ref<Object> NormalRewardCompletedIcon;
    Ref<Object> SpecialRewardCompletedIcon;
    Ref<Animator> NormalRewardTickAnim;
    Ref<Animator> SpecialRewardTickAnim;
    Ref<SkeletonGraphic> lockBreakAnimation;
    Ref<Object> completedGreenTick;
    Ref<Object> headerGroup;
    Ref<Object> headerGroupGrey;
    float CompletedValue = 1;
    float NotCompletedValue = 0.3f;

    void enableComponents();
    void disableALLComponent();
    void removeComponents();
    void disableTicks(bool normal, bool special);
    void playTickAnim();
    void playSpecialTickAnim();
    void PlayLockOpenAnimation();
    /// Greys every graphic under the group to the brightness `value`.
    void SetValue(const Ref<CanvasGroup>& group, float value);
    void ShowSpecialReward();
    void PlayHeaderClicked();
    void ShowPassScreen();

    AUTHORED(UICarnivelEventLevel, NormalRewardList, SpecialRewardList, SpecialRewardList2, SpecialRewardGroup,
             CostumeRewardGroup, CompletedIcon, unlockedIcon, LevelNumber, GreyLevelNumber, LockIcon,
             NormalRewardCompletedIcon, SpecialRewardCompletedIcon, NormalRewardTickAnim, SpecialRewardTickAnim,
             lockBreakAnimation, completedGreenTick, headerGroup, headerGroupGrey)
    OPERATIONS(UICarnivelEventLevel, ShowSpecialReward, PlayHeaderClicked, ShowPassScreen, removeComponents)

protected:
    void OnEnable() override;
    void InitializeControls() override;

private:
    /// The bound level's place, the current level and the start of the checkpoint block.
    struct Place {
        int a = 0, c = 0, k = 0;
        bool keyPurchased = false;
    };
    Place Where() const;
    void SetLevelNumbers(int number);
    Routine disableComponents();
};

/// The pass event's levels on the event screen, one item per level in level order.
class UICarnivelEventProgression : public Tarvo::MVVM::UIListViewModel<CarnivelEventLevelModel, UICarnivelEventLevel> {
public:
    /// One item per level of the progression, in order.
    void AddLevels(const List<CarnivelEventLevel>& levels);

    AUTHORED(UICarnivelEventProgression, m_Content, m_Template)

protected:
    void ListOf() override {}
};

} // namespace Pantrova::EventSystem
