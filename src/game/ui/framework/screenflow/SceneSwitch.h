#pragma once
#include "game/ui/framework/screenflow/ScreenSwitcher.h"

namespace UI {

/// The game's scene decision: moves between the game, world and event groups pass through the asset-loader scene,
/// and the next group's scenes load behind the intermediate scene.
class SceneSwitch : public Kelvane::ScreenFlow::IScreenSwitchHelper {
public:
    std::string introMenuScene = "IntroMenuScene";
    std::string gameUISceneName = "Game_UI_Scene";
    std::string worldUISceneName = "World_UI_Scene";
    std::string eventUISceneName = "Event_UI_Scene";
    std::string assetLoaderSceneName = "AssetLoaderScene";

    /// Set by the asset-loader screen before it switches into the game, world or event group.
    static inline std::string gameSceneName;
    static inline std::string worldSceneName;
    static inline std::string eventSceneName;
    /// Set by features before a hop: whether it leads to the game group.
    static inline bool ifSwitchingToGameScene = true;
    /// Whether the player has no name yet; read and cleared by the asset-loader screen.
    static inline bool ifFirstTime = false;

    std::optional<Kelvane::ScreenFlow::SceneSwitchData>
    SwitchingScreen(const std::shared_ptr<Kelvane::ScreenFlow::ScreenElement>& from,
                    const std::shared_ptr<Kelvane::ScreenFlow::ScreenElement>& to) override;
    void ShowProgress(float) override {}
};

} // namespace UI
