#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// What the rewarded-video service tells the game. Every call comes in a later frame, from Poll. A video that is
/// watched to its end raises ended and rewarded before closed.
struct RewardedVideoEvents {
    std::function<void()> opened;
    std::function<void()> ended;
    std::function<void(const std::string& rewardName, int amount)> rewarded;
    std::function<void()> closed;
    std::function<void(int code, const std::string& description)> showFailed;
    std::function<void(bool available)> availabilityChanged;
};

/// The ad-mediation service, for rewarded video alone.
class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;
    virtual void Initialize(std::string_view appKey, RewardedVideoEvents events) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual std::string AdvertisingId() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    /// An empty placement shows the default one.
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void Poll() = 0;
};

} // namespace platform
