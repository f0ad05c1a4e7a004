#pragma once
#include "base/Containers.h"
#include "game/core/remote/spritedirs/SpritePairs.h"

#include <functional>

class PowerupData;

namespace SpriteReference {

/// The sprites of the game outside the level: profile pictures, reward and booster icons, each world's coin,
/// daily-quest and reroll-cost icons and a few single sprites. Authored data (config/CommonSpriteDirectory.json).
class CommonSpriteDirectory {
public:
    List<ProfileImagePair> profileImageList;
    List<NewRewardPair> newRewardList;
    List<BoosterIconsPair> BoosterIconsList;
    List<EnterCuisineButtonImages> enterCuisineButtonImageList;
    List<WorldPair> WorldRewardCoinImage;
    List<WorldPair> WorldHUDCoinImage;
    List<WorldPair> WorldHUDCoinDisabledImage;
    List<WorldRerollCostPair> worldRerollCostPairs;
    List<DailyQuestIcons> DailyQuestCategoryIconList;
    List<NewRewardPair> DailyQuestMilestoneSprites;
    std::string BankNotesSprite;
    std::string bankNotesStackSprite;
    std::string timerClockImage;
    std::string burnPanImage;

    /// The current world id ("W01"); not authored. Unset, the player-state facade's current world.
    std::function<std::string()> currentWorldID;
    /// The power-up catalog whose icons the power-up rewards show; not authored, set by the directory's holder.
    Shared<PowerupData> powerupCatalog;

    std::string GetProfileImageSprite(PLAYERGENDER gender) const;
    std::string GetNewRewardSprite(RewardFramework::RewardType rewardType, int itemType) const;
    std::string GetBoosterIcon(BOOSTER booster) const;
    /// The icon of a power-up type in the power-up catalogue; empty for one it lacks.
    std::string GetPowerUpIcon(int powerupType) const;
    std::string GetWorldCoinHUDImage(const std::string& worldID) const;
    std::string GetWorldCoinHUDImage() const;
    std::string GetWorldCoinRewardImage() const;
    std::string GetWorldCoinDisabledHUDImage() const;
    std::vector<std::string> GetAllCoinImage() const;
    std::string GetDailyQuestMilestoneSprite(RewardFramework::RewardType rewardType, int unused) const;
    std::string GetRerollCostSprite(DailyChallengeSystem::RerollCostType costType) const;
    std::string GetDailyQuestCatogaryIcon(DAILYQUEST_CATEGORIES category) const;
    std::string GetTimerClockImage() const { return timerClockImage; }
    std::string GetBurnPanImage() const { return burnPanImage; }
    std::string GetBankNotesImage() const { return BankNotesSprite; }

    RECORD(CommonSpriteDirectory, profileImageList, newRewardList, BoosterIconsList, enterCuisineButtonImageList,
           WorldRewardCoinImage, WorldHUDCoinImage, WorldHUDCoinDisabledImage, worldRerollCostPairs,
           DailyQuestCategoryIconList, DailyQuestMilestoneSprites, BankNotesSprite, bankNotesStackSprite,
           timerClockImage, burnPanImage)

private:
    std::string CurrentWorld() const;
};

} // namespace SpriteReference
