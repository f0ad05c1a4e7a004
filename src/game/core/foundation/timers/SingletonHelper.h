#pragma once
#include "engine/scene/Object.h"

#include <string_view>

/// Catches the countdowns up after the application comes back from the background, when no frame ran. One live
/// instance survives scene loads; a later one destroys its object.
class SingletonHelper : public Component {
public:
    static constexpr std::string_view APP_MINIMISE_TIME = "AppMinimiseTime";

    static Ref<SingletonHelper> Instance() { return _instance; }

    /// Every countdown loses `seconds` of remaining time, and the lives refill is recomputed.
    void RefreshAllTimers(float seconds);
    /// The first report of fetched remote configuration; pauses before it are ignored.
    void OnRemoteConfigFetched();

    bool isRemoteConfigFetched = false;
    bool isAppPaused = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    static inline Ref<SingletonHelper> _instance;

    AUTHORED(SingletonHelper)
};
