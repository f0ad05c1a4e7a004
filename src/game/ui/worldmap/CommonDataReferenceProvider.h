#pragma once
#include "engine/scene/Object.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"

#include <string>

/// Holds the shared data the screens read: the common sprite directory (currency, reward, profile and HUD
/// sprites) and where the power-up definitions, the default inventory and the daily-login rewards are authored.
/// Lives across scene loads; a later one removes its own object and the first stays `instance`.
class CommonDataReferenceProvider : public Component {
public:
    static inline Ref<CommonDataReferenceProvider> instance;

    /// The build's file the sprite directory is read from when the provider is created.
    std::string commonSpriteDirectoryFile = "config/CommonSpriteDirectory.json";
    std::string powerupData = "config/powerups.json";
    std::string defaultInventoryData;
    /// The daily-login calendar shipped with the game.
    static constexpr const char* BuiltInDailyReward = "config/rewards/dailyLoginCalendar.json";
    std::string dailyReward = BuiltInDailyReward;

    SpriteReference::CommonSpriteDirectory commonSpriteDirectory;

protected:
    void Awake() override;

public:
    AUTHORED(CommonDataReferenceProvider, commonSpriteDirectoryFile, powerupData, defaultInventoryData, dailyReward)
};

/// Has no behaviour; the pause popup's component. Nothing sets `Instance`.
class PausePopupController : public Component {
public:
    static Ref<PausePopupController>& Instance() { return instance; }

private:
    static inline Ref<PausePopupController> instance;

public:
    AUTHORED(PausePopupController)
};
