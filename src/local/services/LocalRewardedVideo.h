#pragma once
#include "local/services/Deferred.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/ServiceDialogs.h"

#include <memory>

namespace local {

/// Rewarded video of the desktop: a few seconds of the game's own animation in an overlay that the player can
/// skip. Watched to its end it raises opened, ended, rewarded and closed, in that order; skipped, opened and
/// closed. A video is available from initialisation on, except while one plays.
///
/// The ServiceControl under "video" changes it: fail makes no video available and a show fail, cancel closes a
/// video at once without reward, late holds back the end of a video.
class LocalRewardedVideo : public platform::RewardedVideoService {
public:
    static constexpr double VideoSeconds = 5.0;

    LocalRewardedVideo(platform::ServiceDialogs& dialogs, const platform::ServiceControl& control);

    void Initialize(std::string_view appKey, platform::RewardedVideoEvents events) override;
    void SetConsent(bool) override {}
    void SetMetaData(std::string_view, std::string_view) override {}
    /// The desktop has no advertising id: the zero id that stands for a limited one.
    std::string AdvertisingId() const override { return "00000000-0000-0000-0000-000000000000"; }
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(std::string_view placement) override;
    void OnApplicationPause(bool) override {}
    void Poll() override { answers.Poll(); }

private:
    void Raise(const std::function<void()>& event);
    void Close();

    platform::ServiceDialogs& dialogs;
    const platform::ServiceControl& control;
    platform::RewardedVideoEvents events;
    bool initialized = false;
    bool playing = false;
    Deferred answers;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace local
