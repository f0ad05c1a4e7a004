#pragma once
#include "base/Reflect.h"

#include <cstdint>

/// The kinds of local notification. A kind's value is the id its reminder is scheduled under, except for the
/// upgrade deliveries (an id per item) and the offers (one per offer).
enum class NotificationType : std::int32_t {
    STATION = 0,
    INTERIOR = 1,
    FOOD = 2,
    ENOUGHLIFE = 3,
    LIFEISFULL = 4,
    DAILYSPIN = 5,
    IDLEEARNING = 6,
    DAILYCHALLENGE = 7,
    FestiveStoreStart = 8,
    FestiveStoreEnd = 9,
    FreeSpin = 10,
    GemsAd = 11,
    DailyChallengeEnd = 12,
    DailyChallengeReady = 13,
    DideziviEventStart = 14,
    DideziviEventStarted = 15,
    DideziviEventActive = 16,
    DideziviEventLivesFull = 17,
    DideziviLastDay = 18,
    DideziviAboutToEnd = 19,
    DideziviEnded = 20,
    DailyRewardReady = 21,
    DailyRewardNotCollected = 22,
    BoughtSpin = 23,
    OfferActive = 24,
    OfferExpiring = 25,
};
ENUM_NAMES(NotificationType, STATION, INTERIOR, FOOD, ENOUGHLIFE, LIFEISFULL, DAILYSPIN, IDLEEARNING, DAILYCHALLENGE,
           FestiveStoreStart, FestiveStoreEnd, FreeSpin, GemsAd, DailyChallengeEnd, DailyChallengeReady,
           DideziviEventStart, DideziviEventStarted, DideziviEventActive, DideziviEventLivesFull, DideziviLastDay,
           DideziviAboutToEnd, DideziviEnded, DailyRewardReady, DailyRewardNotCollected, BoughtSpin, OfferActive,
           OfferExpiring)
