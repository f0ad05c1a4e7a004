#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"

namespace GameRemoteData {

struct MaximumLives {
    int lifeValue = 0;
    RECORD(MaximumLives, lifeValue)
};
struct RefillAmount {
    int lifeAmount = 0;
    RECORD(RefillAmount, lifeAmount)
};
struct LifeRespawnTimer {
    int time = 0;
    RECORD(LifeRespawnTimer, time)
};
/// The price of a full refill; `currencyType` names the currency.
struct SinkAmount {
    std::string currencyType;
    int currencyAmount = 0;
    RECORD(SinkAmount, currencyType, currencyAmount)
};
struct VideoLifeReward {
    bool isOn = false;
    int rewardValue = 0;
    RECORD(VideoLifeReward, isOn, rewardValue)
};
struct TriggerCondition {
    std::string condition;
    RECORD(TriggerCondition, condition)
};
struct UnlimitedLives {
    bool isOn = false;
    int time = 0;
    TriggerCondition triggerCondition;
    RECORD(UnlimitedLives, isOn, time, triggerCondition)
};

/// Lives: the most, the refill, the price of a full refill, lives of a rewarded video, unlimited lives.
struct RLifeData : RBaseData {
    MaximumLives maximumLives;
    RefillAmount refillAmount;
    LifeRespawnTimer lifeRespawnTimer;
    SinkAmount sinkAmount;
    VideoLifeReward videoLifeReward;
    UnlimitedLives unlimitedLives;

    /// "MaxLives" + the most lives + "/ sinkamount " + the refill currency.
    std::string Debug() const;

    RECORD(RLifeData, maximumLives, refillAmount, lifeRespawnTimer, sinkAmount, videoLifeReward, unlimitedLives)
};

/// The lives of one live event.
struct REventLifeData {
    std::string eventID;
    bool showPurchaseLife = false;
    RLifeData eventlifeData;
    RECORD(REventLifeData, eventID, showPurchaseLife, eventlifeData)
};

struct REventLifeDataList : RBaseData {
    List<REventLifeData> eventLifeDataList;
    RECORD(REventLifeDataList, eventLifeDataList)
};

} // namespace GameRemoteData
