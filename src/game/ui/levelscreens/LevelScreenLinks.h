#pragma once
#include "engine/scene/Object.h"
#include "game/kitchen/level/LevelData.h"
#include "game/kitchen/level/LevelDifficulty.h"
#include "game/kitchen/level/RunTimeLevelData.h"
#include "game/store/ads/AdTypes.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/screens/Screens.h"

#include <functional>
#include <string>

class LevelDataHandler;
class GameManager;
class Image;
class Label;
namespace SpriteReference {
class SpriteDirectory;
}
namespace UI {
class VxScreenFlow;
}

/// The small shared steps of the screens around a level. The level's records and goals, the player's balances
/// and lives, the continue steps and the level screens' sprites come from the game link (`Link`); what is here
/// reads the game manager, the flows and the ad settings around them. Each answer is read at the time of the
/// call; nothing is kept.
namespace LevelScreens {

Ref<GameManager> Manager();
Ref<LevelDataHandler> Rules();
UI::VxScreenFlow& Flow();
bool InsideEvent();
/// The game link; it lives for the whole run.
GameLink& Link();

/// Whether the loaded level is hard; the goals screen's look follows it.
bool IsHardLevel();
bool UnlimitedLivesOn();
void ResetInGameBoosterStates();

/// The main goal's icon; the coin goal shows the current world's HUD coin.
std::string GoalSprite(GOALTYPE goal);
/// The current world's coin as a reward: the coin pile and the tips row of the win screen.
std::string WorldCoinRewardSprite();
/// Shows the sprite on the image; an empty name leaves the image as it is.
void SetSprite(const Ref<Image>& image, const std::string& sprite);
/// The goal status mark of a result row.
void ShowGoalStatus(const Ref<Image>& status, bool complete);
void SetText(const Ref<Label>& label, const std::string& text);
void SetActive(const Ref<Object>& object, bool active);
void PlayClickSound();
/// Not enough gems for a continue: the gem store, whose return calls `onReturn` while `owner` lives; offline
/// the no-internet popup.
void ShowIAPPopup(const Lifetime& owner, std::function<void()> onReturn);
void ShowAdFailedPopup();
/// Whether the remote video placement exists, is visible, is unlocked by the player's level and the device is
/// online: then a continue may be bought with a video.
bool VideoOfferAvailable(const std::string& adId);
/// Asks for a rewarded video at the screen and point; the callbacks run only while `owner` lives. Each outcome
/// sends its ad event ("Video_Ad_Closed", "Video_Ad_Completed", "Video_Ad_Failed") first.
void ShowVideoAd(Screens screen, PointName point, const Lifetime& owner, std::function<void()> closed,
                 std::function<void()> completed, std::function<void()> failed);
/// Sends an ad event with the screen and point names, the session, the level and the cuisine.
void FireAdEvent(const std::string& eventName, Screens screen, PointName point);
std::string Translate(const std::string& key);

} // namespace LevelScreens
