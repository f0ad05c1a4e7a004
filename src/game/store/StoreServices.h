#pragma once
#include <string>

namespace platform {
class StoreClient;
class RewardedVideoService;
} // namespace platform

/// Hands the platform's store client and rewarded-video service to the purchase and ad layers, and starts what
/// they start with the game: purchasing initialises when the remote configuration is first applied (and registers
/// new products with the newest data), ads start now unless this is the first launch on the device, and the reward
/// manager keeps the chest and wheel tables. `adAppKey` is the ad service's application key, a build setting.
class StoreServices {
public:
    static void Install(platform::StoreClient* store, platform::RewardedVideoService* video, std::string adAppKey);
    static void Remove();
};
