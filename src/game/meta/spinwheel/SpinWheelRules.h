#pragma once
#include "game/meta/spinwheel/SpinWheelSettings.h"
#include "game/store/rewards/RewardManager.h"
#include "game/ui/screens/Screens.h"

#include <functional>
#include <optional>
#include <string>

namespace SaveSpace {
class UiSaveData;
}

/// What both wheels share: the wheels by name, the counters, the coin wheel of a price, rigged first spins, the
/// draw and the grant.
namespace SpinWheel {

inline constexpr const char* TimerName = "SpinWheelTimer";
inline constexpr const char* TimerGroup = "SpnWhlGrp";
inline constexpr const char* FreeWheelName = "FreeSpinWheel";
inline constexpr const char* AdWheelName = "AdSpinWheel";
inline constexpr const char* BaseCoinWheelName = "BaseCoinSpinWheel";
inline constexpr const char* RiggedWheelName = "InitialRiggedSpinData";
inline constexpr const char* BoosterWheelName = "PowerupBoosterData";
inline constexpr const char* Location = "spinwheel";
inline constexpr const char* SourceType = "type_reward";
inline constexpr const char* IDType = "spinwheel_rewards";

/// The day counter: -1 offers a free spin, 0 and up count the paid spins since it, -2 marks a refill that came
/// while a wheel was busy.
inline constexpr int FreeCounter = -1;
inline constexpr int PendingRefillCounter = -2;

/// The settings of the reward storage's text.
RewardFramework::SpinWheelSettings CurrentSettings();

/// A coin wheel for a price: every collection led by a coin item pays that item's val2 percent of the price.
RewardFramework::SpinWheelData DerivedCoinData(const RewardFramework::SpinWheelData& base, int price);

/// Which slot the `total`-th spin of the player's life is rigged to, or -1 when it is drawn.
int RiggedSlot(const RewardFramework::SpinWheelSettings& settings, int total, int slotCount);

/// A slot drawn by the collections' chances; a wheel of one collection gives it without a draw.
int DrawSlot(const RewardFramework::SpinWheelData& wheel);

/// A collection drawn from the power-up booster wheel; empty when it is missing.
RewardFramework::RewardCollection DrawBooster(RewardFramework::RewardManager& rewards);

/// Grants a copy of `reward` times `multiplier` (the wheels' records stay as loaded): a jackpot grants the items
/// after its marker one by one, anything else the whole collection. Each item granted is reported as sourced just
/// before its grant.
void Grant(const RewardFramework::RewardCollection& reward, float multiplier);

/// The reward-claim analytics of a jackpot (a marker and the items it grants); other rewards of several items
/// report nothing. The sourced events go out with the grant.
void ReportJackpotClaim(const RewardFramework::RewardCollection& reward);
/// The reward-claim analytics of a reward of one item.
void ReportItemClaim(const RewardFramework::RewardItem& item);
/// The rotate analytics: a free spin, a video's spin, or a paid one at `price`.
void ReportRotate(bool free, bool video, int price);

/// The save part that holds the counters; none before the game's data is there.
SaveSpace::UiSaveData* CountersSave();
/// The coins of a world; 0 before the game's data is there.
int CoinsOf(int world);
/// Pays a spin from a world's coins. Too few: a click, the low-coins popup and false. Otherwise the coins go,
/// `paid` runs, the economy is saved and the coin sink reported.
bool PayForSpin(int world, int price, const std::function<void()>& paid);
/// Whether a paid wheel offers the free-spin video: its ad is visible and unlocked.
bool FreeSpinVideoOffered();
/// What a completed multiplier video multiplies the reward by: its ad's multiplier, at least 1.
float RewardMultiplierFactor();
/// The ad-failed popup.
void ShowAdFailedPopup();

/// The screen a wheel's video is asked for: the screen under the wheel, or the wheel's own where that screen has
/// no value (the customization screens, a switch under way), for which the ad service would show nothing.
Screens VideoScreen();
/// A video's analytics at a wheel's ad point ("SPINWHEEL" or "SPINREWARDMULTIPLIER").
void ReportVideo(const char* name, const char* point);
/// The reward analytics of a completed free-spin video.
void ReportFreeSpinVideoReward();
/// "Spinwheel_closed" with the level and cuisine.
void ReportClosed();

/// The in-save note of a prize whose spin has started and that is not collected yet: its collection as JSON, ""
/// or missing when none. It reaches the disk in the same write as the spin's price and counters, and the write
/// that pays the prize clears it, so that a game closed while the wheel turns still pays that prize, once.
inline constexpr const char* PendingPrizeKey = "spinWheelPrizePending";
/// Notes `prize` pending for this run's session; the caller's save writes it.
void NotePendingPrize(const RewardFramework::RewardCollection& prize);
/// The prize noted pending; none when there is no note or it cannot be read.
std::optional<RewardFramework::RewardCollection> PendingPrize();
/// Collect: clears the note and grants `prize` times `multiplier` in one save.
void CollectPrize(const RewardFramework::RewardCollection& prize, float multiplier);
/// A prize left pending by an earlier run of the game (one closed before its Collect), granted once, clearing the
/// note in the same save; a note of this run's own spin is left to its Collect. True when it granted one.
bool PayLeftoverPrize();

/// Both counters one up; saves.
void AdvanceCounter(SaveSpace::UiSaveData& save);
/// A refill of the timer: the counter becomes -2, or -1 at once when the wheel is idle; saves.
void ApplyRefill(SaveSpace::UiSaveData& save, bool idle);
/// Before a fill: a pending refill becomes a free spin; saves when it changed anything.
void SettlePendingRefill(SaveSpace::UiSaveData& save);

} // namespace SpinWheel
