#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/store/rewards/RewardCollection.h"

#include <string>

class Button;
class Image;
class Label;
class RectTransform;
class ChefStreakManager;

/// One row of a milestone's tooltip: a reward's picture and count.
class ChefStreakRewardItems : public Component {
public:
    Ref<Image> rewardImage;
    Ref<Label> rewardCount;
    Ref<Object> rewardObj;
    AUTHORED(ChefStreakRewardItems, rewardImage, rewardCount, rewardObj)
};

/// One marker of the milestone track: the gift picture, the streak it needs, its tick and its tooltip.
class ChefStreakMilestonePrefab : public Component {
public:
    Ref<Image> rewardImg;
    Ref<Label> rewardText;
    Ref<Button> milestoneButton;
    Ref<Object> rewardObj;
    Ref<Object> spineGiftObj;
    Ref<Object> dialogueBox;
    List<Ref<ChefStreakRewardItems>> rewardDetails;
    Ref<RectTransform> containerRewards;
    Ref<Object> tick;

    void SetUI(const std::string& sprite, const std::string& rewardCount, const std::string& giftBoxSpineData);

    AUTHORED(ChefStreakMilestonePrefab, rewardImg, rewardText, milestoneButton, rewardObj, spineGiftObj, dialogueBox,
             rewardDetails, containerRewards, tick)
};

/// The track of the current layer's milestones in the streak popup: markers placed by their streak along the
/// track, ticked once reached and rewarded; a tap shows a marker's rewards for 3 s.
class ChefStreakMilestones : public Component {
public:
    Ref<RectTransform> startPos, endPos, rectParent;
    Ref<Object> milestonePrefab;
    Ref<ChefStreakManager> mChefStreak;
    List<std::string> milestoneImg;
    List<std::string> giftBoxSpineData;
    List<Ref<Object>> milestoneObjList;
    List<Ref<ChefStreakMilestonePrefab>> chefStreakMilestonePrefabList;
    int indexClick = 0;
    int currentStreak = 0;
    RewardFramework::RewardCollection _rewards;
    bool isMilestonesCreated = false;
    Ref<ChefStreakMilestonePrefab> obj;
    int chefStreakLayerCount = 0;
    int milestonecount = 0;

    void SetUI();
    void CreateMilestones();
    Routine HideReachedMilestone();
    void OnMilestoneClick(int index);
    Routine HideToolTip(int index);
    Routine ShowReward();
    void DisableInfopanel();

    AUTHORED(ChefStreakMilestones, startPos, endPos, rectParent, milestonePrefab, milestoneImg, giftBoxSpineData)
    FIELD_MARKS(ChefStreakMilestones, Sprite(milestoneImg))
    OPERATIONS(ChefStreakMilestones, DisableInfopanel)

protected:
    void Start() override;
};
