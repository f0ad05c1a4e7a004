#include "game/ui/inbox/InboxPendingClaims.h"

#include "base/Json.h"
#include "base/Reflect.h"
#include "game/analytics/AnalyticsNames.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/inbox/InboxService.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/inbox/InboxInterfacePopupController.h"

#include <algorithm>
#include <memory>

namespace TarvoConnect::Inbox::PendingClaims {

namespace {

/// One claim: the letter, the run of the game that asked, and the gifts as the letter names them.
struct Claim {
    std::string id;
    int session = 0;
    List<List<std::string>> rewards;

    RECORD(Claim, id, session, rewards)
};

struct Notes {
    List<Claim> claims;

    RECORD(Notes, claims)
};

Notes Read() {
    auto* provider = DataProvider::instance.TryGet();
    std::string text = provider ? provider->GetPlayer_PrefString(Key) : std::string();
    if (text.empty()) return {};
    try {
        return FromJson<Notes>(text);
    } catch (const std::exception& e) {
        // Notes that do not read pay nothing and are not read again.
        QelDebug::LogWarning(std::string("[Inbox] The claims not yet paid cannot be read: ") + e.what());
        return {};
    }
}

void Write(const Notes& notes) {
    if (auto* provider = DataProvider::instance.TryGet())
        provider->SetPlayer_PrefString(Key, notes.claims.empty() ? std::string() : ToJson(notes));
}

void Save() {
    if (auto* provider = DataProvider::instance.TryGet()) provider->SaveAllGame();
}

Pairs PairsOf(const Claim& claim) {
    Pairs pairs;
    for (const auto& pair : claim.rewards)
        if (pair.size() == 2) pairs.push_back({pair[0], pair[1]});
    return pairs;
}

/// Set while a resume runs; cleared when its routine ends or is stopped.
bool resuming = false;

} // namespace

void Note(const std::string& id, const Pairs& rewards) {
    auto* provider = DataProvider::instance.TryGet();
    if (!provider) return;
    Notes notes = Read();
    std::erase_if(notes.claims, [&](const Claim& c) { return c.id == id; });
    Claim claim;
    claim.id = id;
    claim.session = DataProvider::GetSessionNumber();
    for (const auto& [key, value] : rewards)
        claim.rewards.push_back({key, value});
    notes.claims.push_back(std::move(claim));
    Write(notes);
    provider->SaveAllGame();
    // The backend is told only once the note would outlive a kill.
    provider->saveSystem().Settle();
}

bool Has(const std::string& id) {
    auto notes = Read();
    return std::any_of(notes.claims.begin(), notes.claims.end(), [&](const Claim& c) { return c.id == id; });
}

void Drop(const std::string& id) {
    Notes notes = Read();
    auto before = notes.claims.size();
    std::erase_if(notes.claims, [&](const Claim& c) { return c.id == id; });
    if (notes.claims.size() != before) Write(notes);
}

bool Pay(const std::string& id) {
    auto* provider = DataProvider::instance.TryGet();
    if (!provider) return false;
    Notes notes = Read();
    auto it = std::find_if(notes.claims.begin(), notes.claims.end(), [&](const Claim& c) { return c.id == id; });
    if (it == notes.claims.end()) return false;
    auto pairs = PairsOf(*it);
    DataProvider::HeldSaves held(*provider);
    Drop(id);
    // Paid now, and reported now, item by item, as the popup does for a claim it saw confirmed.
    constexpr auto place = AnalyticsPlaces::Inbox;
    RewardFramework::RewardHandler::GiveRewardsReported(InboxInterfacePopupController::ConvertRewards(pairs),
                                                        place.location, place.type, place.id);
    Save();
    return true;
}

Routine Resume() {
    if (resuming) co_return;
    resuming = true;
    struct Done {
        ~Done() { resuming = false; }
    } done;
    if (Read().claims.empty()) co_return;
    co_await WaitUntil([] { return com::tarvo::qel::server::core::CloudSaveController::IsLoggedIn(); });
    int session = DataProvider::GetSessionNumber();
    for (const auto& claim : Read().claims) {
        // A claim of this run is still waiting for its answer.
        if (claim.session == session) continue;
        // Unknown unless an answer tells.
        auto result = std::make_shared<InboxService::ClaimResult>(InboxService::ClaimResult::Unknown);
        co_await InboxService::Claim(MessageRequest{claim.id},
                                     [result](InboxService::ClaimResult r, const std::string&) { *result = r; });
        switch (*result) {
        case InboxService::ClaimResult::Claimed:
        case InboxService::ClaimResult::AlreadyClaimed:
            QelDebug::Log("Paying the gifts of a letter claimed before the game was closed: " + claim.id, "Inbox");
            Pay(claim.id);
            break;
        case InboxService::ClaimResult::Refused:
            Drop(claim.id);
            Save();
            break;
        case InboxService::ClaimResult::Unknown: break;
        }
    }
}

} // namespace TarvoConnect::Inbox::PendingClaims
