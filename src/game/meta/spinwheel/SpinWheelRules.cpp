/*
 * Works out and carries out the rules of a spin: its price, slot, payment, grant and analytics.
 * Settings come from JSON text, the wheel functions pick or scale collections, and the save
 * functions keep two counters and one pending prize note. The functions keep no state of their
 * own; they look up the shared data provider when called, and a missing one becomes a default
 * value or a skipped step. A spin notes its prize before it advances the counters, and
 * CollectPrize later clears the note and grants. PayLeftoverPrize does the same for a note from
 * another session.
 */
#include "game/meta/spinwheel/SpinWheelRules.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/store/common/PlayerReach.h"
#include "game/store/rewards/ChanceTable.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace RewardFramework {

// Lays the JSON over a default-built object, so a key the text leaves out keeps its default. Empty
// text gives plain defaults without logging an error.
SpinWheelSettings SpinWheelSettings::Parse(const std::string& text) {
    SpinWheelSettings settings;
    if (text.empty()) return settings;
    try {
        FromJsonOverlay(settings, text);
    } catch (const std::exception& e) {
        QelDebug::LogError(std::string("Reading the spin wheel settings Fails : ") + e.what());
        // The overlay writes into the object directly, so a failure halfway could leave new and
        // default values mixed; this goes back to defaults alone.
        settings = {};
    }
    return settings;
}

// The first spins take their price from the riggedCost table, later ones grow linearly, and both
// are capped at maxCost. With riggedCost {0, 50}, deltaCost 100, costMultiplier 2 and maxCost 500,
// counter 1 costs 50, counter 2 costs 400, and counter 3 comes to 600 and is cut to 500.
int SpinWheelSettings::Price(int counter) const {
    long long price;
    if (counter >= 0 && counter < static_cast<int>(riggedCost.size())) {
        price = riggedCost[counter];
    } else {
        long long multiplier = static_cast<long long>(costMultiplier);
        // Multiplied as 64-bit, so a large counter is compared with the cap at its real size and
        // not after an int overflow.
        price = static_cast<long long>(deltaCost) * multiplier * counter;
    }
    return static_cast<int>(price > maxCost ? maxCost : price);
}

bool SpinWheelSettingsHolder::ConvertToJson(const std::string& folder) const {
    std::error_code error;
    auto path = std::filesystem::path(folder) / JsonPath;
    // The error code is not looked at: if the folder could not be made, opening the file fails
    // below and the method returns false.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << ToJson(spinWheelSettings);
    return static_cast<bool>(out);
}

} // namespace RewardFramework

namespace SpinWheel {

using namespace RewardFramework;

// Without a provider the text is empty, which Parse turns into default settings, so callers need
// no check of their own.
SpinWheelSettings CurrentSettings() {
    auto provider = DataProvider::instance.TryGet();
    return SpinWheelSettings::Parse(provider ? provider->GetRewardStorageDataForSpinWheelSettings() : std::string());
}

// In the base wheel val2 is a percentage, and the result goes into val1, the amount granted. A
// price of 150 with val2 25 gives 37.5, stored as 37. Only the leading item of a collection is
// looked at, and the work is done on a copy so that the base can serve the next price.
SpinWheelData DerivedCoinData(const SpinWheelData& base, int price) {
    SpinWheelData wheel = base;
    for (auto& collection : wheel.spinRewards.list) {
        if (collection.list.empty() || collection.list[0].type != RewardType::Coin) continue;
        auto& coin = collection.list[0];
        coin.val1 = static_cast<int>(static_cast<float>(coin.val2) / 100.0f * static_cast<float>(price));
    }
    return wheel;
}

// Here total counts from 0. With indices {2, 0, 9} and 8 slots, total 0 gives slot 2, total 2
// gives -1 because 9 is off the wheel, and total 3 gives -1 because the table has ended.
int RiggedSlot(const SpinWheelSettings& settings, int total, int slotCount) {
    if (total < 0 || total >= static_cast<int>(settings.initialRiggedSpinIndices.size())) return -1;
    int slot = settings.initialRiggedSpinIndices[total];
    return slot >= 0 && slot < slotCount ? slot : -1;
}

// An empty wheel also answers 0, so a caller has to rule out an empty list before indexing with
// the result, as DrawBooster does.
int DrawSlot(const SpinWheelData& wheel) {
    const auto& list = wheel.spinRewards.list;
    if (list.size() <= 1) return 0;
    List<float> chances;
    for (const auto& collection : list)
        chances.Add(collection.chance);
    // The chances were added in list order, so the index drawn is also the index of the
    // collection.
    return ChanceUtil::GetFloatingPointChance(chances);
}

RewardCollection DrawBooster(RewardManager& rewards) {
    auto* wheel = rewards.GetSpinWheelData(BoosterWheelName);
    if (!wheel || wheel->spinRewards.list.empty()) return {};
    return wheel->spinRewards.list[DrawSlot(*wheel)];
}

namespace {
// Declared ahead of its definition because Grant calls it.
void Sourced(const RewardItem& item);
} // namespace

// Scales first and reports afterwards, so analytics and balances see the same amounts: 50 coins at
// multiplier 2 are reported and granted as 100.
void Grant(const RewardCollection& reward, float multiplier) {
    // A jackpot's items reach the disk together.
    std::optional<DataProvider::HeldSaves> held;
    if (auto provider = DataProvider::instance.TryGet()) held.emplace(*provider);
    RewardCollection copy = reward;
    copy *= multiplier;
    // Each item is reported as sourced just before its own grant, as much as it grants (a video's double
    // included), so that its balances are the ones around it.
    if (!copy.list.empty() && copy.list[0].type == RewardType::Spin_Jackpot) {
        // Item 0 is the marker that makes the collection a jackpot, not a prize, so the loop
        // starts at 1.
        for (std::size_t i = 1; i < copy.list.size(); ++i) {
            Sourced(copy.list[i]);
            RewardHandler::GiveReward(copy.list[i]);
        }
        // A jackpot ends here; the cloud send below belongs to the other rewards.
        return;
    }
    for (int i = 0; i < copy.list.Count(); ++i) {
        Sourced(copy.list[i]);
        RewardHandler::GiveRewards(copy, i);
    }
    com::tarvo::qel::server::core::CloudSaveController::SendGameDataToCloud(false);
}

namespace {

// The amount is in val1; for power-ups and boosters val2 says which one it is. A type without a
// case, such as Infinite_Life, is granted with no sourced event.
void Sourced(const RewardItem& item) {
    switch (item.type) {
    case RewardType::Coin: AnalyticsMediator::Fire_Coin_Sourced(item.val1, Location, SourceType, IDType); break;
    case RewardType::Gem: AnalyticsMediator::Fire_Gem_Sourced(item.val1, Location, SourceType, IDType); break;
    case RewardType::Bank_Cash:
        AnalyticsMediator::Fire_BankNotes_Sourced(item.val1, Location, SourceType, IDType);
        break;
    case RewardType::Powerup:
        AnalyticsMediator::Fire_Boost_Sourced(item.val1, static_cast<POWERUP>(item.val2), Location, SourceType, IDType);
        break;
    case RewardType::Booster:
        AnalyticsMediator::Fire_InGameBooster_Sourced(item.val1, static_cast<BOOSTER>(item.val2), Location, SourceType,
                                                      IDType);
        break;
    default: break;
    }
}

} // namespace

// Folds the items into one event. Two of one power-up and one booster give a booster count of 3
// and two names, each led by a semicolon. Amounts are taken from the collection as passed in,
// before a multiplier that Grant might apply.
void ReportJackpotClaim(const RewardCollection& reward) {
    const auto& list = reward.list;
    if (list.size() < 2 || list[0].type != RewardType::Spin_Jackpot) return;
    int coin = 0, gem = 0, note = 0, boosters = 0, lives = 0;
    std::string names;
    for (std::size_t i = 1; i < list.size(); ++i) {
        const auto& item = list[i];
        if (item.type == RewardType::Coin) coin = item.val1;
        if (item.type == RewardType::Gem) gem = item.val1;
        if (item.type == RewardType::Bank_Cash) note = item.val1;
        if (item.type == RewardType::Infinite_Life) lives = item.val1;
        if (item.type == RewardType::Powerup) {
            boosters += item.val1;
            names += ";" + std::string(EnumName(static_cast<POWERUP>(item.val2)));
        }
        if (item.type == RewardType::Booster) {
            boosters += item.val1;
            names += ";" + std::string(EnumName(static_cast<BOOSTER>(item.val2)));
        }
    }
    AnalyticsMediator::FireSpinWheelRewardClaim("Spin_Jackpot", "1", coin, gem, note, boosters, names, lives);
}

// The amount travels twice, once as text and once in the column of its own type, with the other
// columns at zero. A jackpot marker sends "1" as its text and an unlisted type "0".
void ReportItemClaim(const RewardItem& item) {
    int v = item.val1;
    std::string type(EnumName(item.type));
    switch (item.type) {
    case RewardType::Coin: AnalyticsMediator::FireSpinWheelRewardClaim(type, ToText(v), v, 0, 0, 0, "", 0); break;
    case RewardType::Gem: AnalyticsMediator::FireSpinWheelRewardClaim(type, ToText(v), 0, v, 0, 0, "", 0); break;
    case RewardType::Bank_Cash: AnalyticsMediator::FireSpinWheelRewardClaim(type, ToText(v), 0, 0, v, 0, "", 0); break;
    case RewardType::Infinite_Life:
        AnalyticsMediator::FireSpinWheelRewardClaim(type, ToText(v), 0, 0, 0, 0, "", v);
        break;
    case RewardType::Powerup:
        AnalyticsMediator::FireSpinWheelRewardClaim(type, ToText(v), 0, 0, 0, v,
                                                    std::string(EnumName(static_cast<POWERUP>(item.val2))), 0);
        break;
    case RewardType::Booster:
        AnalyticsMediator::FireSpinWheelRewardClaim(type, ToText(v), 0, 0, 0, v,
                                                    std::string(EnumName(static_cast<BOOSTER>(item.val2))), 0);
        break;
    case RewardType::Spin_Jackpot: AnalyticsMediator::FireSpinWheelRewardClaim(type, "1", 0, 0, 0, 0, "", 0); break;
    default: AnalyticsMediator::FireSpinWheelRewardClaim(type, "0", 0, 0, 0, 0, "", 0); break;
    }
}

// The free flag wins when both flags are set, and the price is sent just for a spin that is
// neither free nor from a video.
void ReportRotate(bool free, bool video, int price) {
    if (free)
        AnalyticsMediator::FireSpinWheelRotateEvent(0, 0, false, true);
    else if (video)
        AnalyticsMediator::FireSpinWheelRotateEvent(0, 0, true, false);
    else
        AnalyticsMediator::FireSpinWheelRotateEvent(price, 0, false, false);
}

namespace {

Ref<Kelvane::Popup::GlobalPopupController> GlobalPopups() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    return popups ? popups->_globalPopups : Ref<Kelvane::Popup::GlobalPopupController>();
}

} // namespace

Screens VideoScreen() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    if (!flow) return Screens::WheelMain;
    auto shown = flow->currentScreen();
    if (auto screen = flow->GetScreensEnum(shown); screen != Screens::None) return screen;
    // When the shown screen has no value of its own, its group decides between the two wheel
    // screens; a missing shown or world screen counts as the main one.
    bool world = shown && flow->worldScreen && shown->screenGroup == flow->worldScreen->screenGroup;
    return world ? Screens::WheelWorld : Screens::WheelMain;
}

namespace {

std::string ShownScreenName() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    return std::string(EnumName(flow ? flow->GetScreensEnum(flow->currentScreen()) : Screens::None));
}

// Analytics still go out before there is a provider, then with level 0; CuisineNumber works the
// same way.
int LevelNumber() {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->levelNumber() : 0;
}

int CuisineNumber() {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->cuisineNumber() : 0;
}

} // namespace

// Hands out a plain pointer into the handler's record, without ownership. Callers test it for
// null, use it at once and do not store it.
SaveSpace::UiSaveData* CountersSave() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->uiSaveDataHandler) return nullptr;
    auto save = provider->uiSaveDataHandler->GetUiSaveData();
    return save ? &*save : nullptr;
}

int CoinsOf(int world) {
    auto provider = DataProvider::instance.TryGet();
    return provider && provider->economy ? provider->economy->GetCurrency(world) : 0;
}

// Exactly enough coins is enough: 100 coins pay a price of 100 and leave 0.
bool PayForSpin(int world, int price, const std::function<void()>& paid) {
    auto provider = DataProvider::instance.TryGet();
    if (CoinsOf(world) < price) {
        if (auto audio = AudioController::instance) audio->PlayClickSound();
        if (auto popups = GlobalPopups()) popups->ShowLowCoinsPopup();
        return false;
    }
    // CoinsOf answers 0 without a provider or economy, so a positive price has already been
    // refused above; this stops a price of zero or less from going on with nothing to charge.
    if (!provider || !provider->economy) return false;
    provider->economy->AddCurrency(world, -price);
    // Runs after the deduction so that the callback reads the new balance, and before the save.
    if (paid) paid();
    provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    AnalyticsMediator::Fire_Coin_Sinked(price, Location, SourceType, IDType);
    return true;
}

bool FreeSpinVideoOffered() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->remoteDataHandler) return false;
    auto property = provider->remoteDataHandler->GetAdProperty("FreeSpin");
    return property && property->visibility && provider->CheckUnlockWithLevelID(property->UnlockAt);
}

// A missing provider, handler or ad property leaves the factor at 1, and a remote value such as
// 0.5 is raised to 1, so watching a video cannot shrink a prize.
float RewardMultiplierFactor() {
    float factor = 1;
    if (auto provider = DataProvider::instance.TryGet(); provider && provider->remoteDataHandler)
        if (auto property = provider->remoteDataHandler->GetAdProperty("SpinRewardMultiply"))
            factor = property->videoAdsInventory.coinMultiplyValue;
    return factor < 1 ? 1 : factor;
}

void ShowAdFailedPopup() {
    if (auto popups = GlobalPopups()) popups->ShowAdFailedPopup();
}

void ReportVideo(const char* name, const char* point) {
    AnalyticsMediator::FireEvent(name, ShownScreenName(), point, DataProvider::GetSessionNumber(), LevelNumber(),
                                 CuisineNumber());
}

void ReportFreeSpinVideoReward() {
    AnalyticsMediator::FireVideoAdRewardGivenEvent(ShownScreenName(), "HUD", DataProvider::GetSessionNumber(),
                                                   LevelNumber(), "FREE_SPIN", 1, 0, 0, StoreReach::Coins(),
                                                   CuisineNumber());
}

void ReportClosed() {
    AnalyticsMediator::FireEvent("Spinwheel_closed", LevelNumber(), CuisineNumber());
}

namespace {

// Saves the UI part of the data, where the two counters live.
void Save() {
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::UISAVE_DATA);
}

} // namespace

namespace {

/// The pending note: the prize and the session of the run whose spin noted it.
struct PendingNote {
    // PayLeftoverPrize compares this with the current session number: an equal number means the
    // spin may still be on screen.
    int session = 0;
    RewardCollection prize;

    RECORD(PendingNote, session, prize)
};

// No note and an unreadable note both come back as nullopt. PayLeftoverPrize tells them apart by
// testing the raw text first.
std::optional<PendingNote> ReadPendingNote() {
    auto provider = DataProvider::instance.TryGet();
    std::string text = provider ? provider->GetPlayer_PrefString(PendingPrizeKey) : std::string();
    if (text.empty()) return std::nullopt;
    try {
        return FromJson<PendingNote>(text);
    } catch (const std::exception& e) {
        QelDebug::LogWarning(std::string("[SpinWheel] The pending prize cannot be read: ") + e.what());
        return std::nullopt;
    }
}

// Changes the stored text without asking for a save; both callers follow with Save.
void ClearPendingPrize() {
    auto provider = DataProvider::instance.TryGet();
    if (provider && !provider->GetPlayer_PrefString(PendingPrizeKey).empty())
        provider->SetPlayer_PrefString(PendingPrizeKey, "");
}

} // namespace

// There is one key, so a new note replaces the one before it. Nothing is saved here: the spin
// calls AdvanceCounter next, and that saves.
void NotePendingPrize(const RewardCollection& prize) {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    PendingNote note;
    note.session = DataProvider::GetSessionNumber();
    note.prize = prize;
    provider->SetPlayer_PrefString(PendingPrizeKey, ToJson(note));
}

std::optional<RewardCollection> PendingPrize() {
    auto note = ReadPendingNote();
    return note ? std::optional<RewardCollection>(note->prize) : std::nullopt;
}

void CollectPrize(const RewardCollection& prize, float multiplier) {
    // Holding saves from before the note is cleared until after the grant keeps the two together.
    // Written apart, a game closed in between could lose the prize or pay it twice.
    std::optional<DataProvider::HeldSaves> held;
    if (auto provider = DataProvider::instance.TryGet()) held.emplace(*provider);
    ClearPendingPrize();
    Grant(prize, multiplier);
    Save();
}

bool PayLeftoverPrize() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || provider->GetPlayer_PrefString(PendingPrizeKey).empty()) return false;
    auto note = ReadPendingNote();
    if (!note) {
        // An unreadable note pays nothing and is not read again.
        ClearPendingPrize();
        // Without this save the bad note would still be on disk at the next start.
        Save();
        return false;
    }
    // A spin of this run is still turning or waiting for its Collect.
    if (note->session == DataProvider::GetSessionNumber()) return false;
    QelDebug::Log("Paying the prize of a spin the game was closed during", "SpinWheel");
    // The note does not store a multiplier, so a leftover prize is paid at its plain amount.
    CollectPrize(note->prize, 1);
    return true;
}

// A free spin takes the day counter from -1 to 0, and the paid spins after it make 1, 2 and so on.
// The total picks the next rigged entry.
void AdvanceCounter(SaveSpace::UiSaveData& save) {
    save.totalSpinWheelCounter += 1;
    save.spinWheelCounterOfTheDay += 1;
    Save();
}

// With the counter at 3 and the wheel turning, a refill stores -2, which SettlePendingRefill later
// makes -1. An idle wheel goes from 3 straight to -1.
void ApplyRefill(SaveSpace::UiSaveData& save, bool idle) {
    save.spinWheelCounterOfTheDay = idle ? FreeCounter : PendingRefillCounter;
    Save();
}

void SettlePendingRefill(SaveSpace::UiSaveData& save) {
    // A counter of -1 or more has no refill waiting, so it is left alone and no save is made.
    if (save.spinWheelCounterOfTheDay >= FreeCounter) return;
    save.spinWheelCounterOfTheDay = FreeCounter;
    Save();
}

} // namespace SpinWheel
