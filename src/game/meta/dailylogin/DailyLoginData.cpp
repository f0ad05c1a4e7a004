/*
 * Turns the built-in or remote calendar, the saved progress and the saved claims into the list of
 * reward days. SetRewardData picks the calendar, extends it for players beyond the second-last
 * milestone and lays earlier claims over it, while RetreivePrefData and SavePrefData move the
 * index, date and collected mark between the fields and the player record. Claims live apart in
 * one preference string. SetRewardData works on the index and claims already in the fields, so
 * these must be loaded first.
 */
#include "game/meta/dailylogin/DailyLoginData.h"
#include "game/online/notifications/NotificationHandler.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Text.h"
#include "base/time/WallClock.h"
#include "base/time/general/GeneralDateTime.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "platform/files/FileStore.h"

#include <exception>

namespace DailyLoginReward {

using RewardFramework::RewardData;

namespace {

/// The pieces of a text between its separators, empty pieces included.
List<std::string> SplitAt(const std::string& text, char separator) {
    List<std::string> pieces;
    size_t start = 0;
    while (true) {
        // A text without the separator gives one piece, and a trailing separator adds an empty
        // last one: "7,30," splits into 7, 30 and an empty piece.
        const size_t end = text.find(separator, start);
        pieces.Add(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return pieces;
}

/// A whole number, and nothing else.
int WholeNumber(const std::string& text) {
    size_t used = 0;
    // stoi stops at the first foreign character, so "12x" reads as 12 with `used` at 2 against a
    // size of 3, and is refused below. Empty or too large numbers throw from stoi itself.
    const int value = std::stoi(text, &used);
    if (used != text.size()) throw FormatError("not a number: " + text);
    return value;
}

} // namespace

Shared<RDailyRewardData> DailyLoginData::RemoteData() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->remoteDataHandler) return nullptr;
    return provider->remoteDataHandler->GetRDailyRewardData();
}

List<RewardFramework::DailyRewardCollectionDays>& DailyLoginData::Days() {
    if (!DailyReward) DailyReward = MakeShared<RewardData>();
    return DailyReward->Days;
}

Shared<RewardData> DailyLoginData::LoadBuiltInCalendar(const std::string& file) {
    // A missing file leaves an empty calendar rather than null; SetRewardData finds it too short
    // unless remote JSON replaces it.
    auto calendar = MakeShared<RewardData>();
    if (file.empty() || !GameServices::IsInstalled()) return calendar;
    if (auto text = GameServices::Content().Read(file)) FromJsonOverlay(*calendar, *text);
    return calendar;
}

void DailyLoginData::SavePrefData() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    if (auto player = provider->GetPlayerData()) {
        player->DailyRewardIndex = LastDayIndex;
        // Written in the form that ReadStoredDate tries first. The claims are not part of this
        // save; CurrentDayCollectedDataSetter stores them itself.
        player->DailyRewardLastDateTime = LastDateTime.ToString(DateTimeFormatString);
        player->IsDailyRewardCollectedForToday = IsCollectedForToday;
    }
    provider->SaveGame(GameDataEnum::PLAYER_DATA);
    if (auto handler = NotificationHandler::instance) handler->DailyRewardReady();
}

DateTime DailyLoginData::ReadStoredDate(const std::string& text) {
    // The exact form comes first, then the general parser, and last the clock's current time, so
    // an unreadable text still yields a date.
    if (auto exact = DateTime::TryParseExact(text, DateTimeFormatString)) return *exact;
    QelDebug::LogError(
        Format("invariant culture exception: {0}, Date time: {1}", "unreadable in the stored form", text));
    QelTechEvents::FireEvent(QelTechEventName::DailyLoginLastFetchedTime, QelTechInfo::InvariantParseFailed + text);
    if (auto general = GeneralDateTime::TryParse(text)) return *general;
    QelTechEvents::FireEvent(QelTechEventName::DailyLoginLastFetchedTime, QelTechInfo::NormalParseFailed + text);
    QelDebug::LogError(Format("exception: {0}, Date time: {1}", "unreadable in any form", text));
    return GameServices::Clock().Now();
}

void DailyLoginData::RetreivePrefData() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    auto player = provider->GetPlayerData();
    if (!player) return;
    QelDebug::Log("playerData.DailyRewardLastDateTime: " + player->DailyRewardLastDateTime, QelCategory);
    LastDateTime = ReadStoredDate(player->DailyRewardLastDateTime);
    try {
        ClaimedRewardData = provider->GetPlayer_PrefString(ClaimedRewardDataKey);
    } catch (const std::exception& e) {
        QelDebug::LogError(Format("Daily Login Prefs [ClaimedRewardData] - {0}", e.what()));
        // A failed read costs only the claims; the index and the collected mark below still load.
        ClaimedRewardData.clear();
    }
    LastDayIndex = player->DailyRewardIndex;
    IsCollectedForToday = player->IsDailyRewardCollectedForToday;
}

void DailyLoginData::SetAndRetreiveData() {
    SetRewardData();
    RetreivePrefData();
}

// One bad piece discards the whole text: "7,x,60" gives the four default milestones, not 7 and 60.
// A single good number parses, but SetRewardData then refuses it for lack of a second.
List<int> DailyLoginData::ParseMileStones(const std::string& text) {
    try {
        List<int> milestones;
        for (const auto& piece : SplitAt(text, ','))
            milestones.Add(WholeNumber(piece));
        return milestones;
    } catch (const std::exception&) {
        return List<int>{7, 30, 60, 90};
    }
}

List<int> DailyLoginData::GetMileStones() const {
    auto remote = RemoteData();
    return ParseMileStones(remote ? remote->MileStones : std::string());
}

void DailyLoginData::SetRewardData() {
    auto remote = RemoteData();
    // Remote JSON replaces the loaded calendar whole; the two are not merged.
    if (DailyReward && remote && !remote->Json.empty())
        DailyReward = MakeShared<RewardData>(FromJson<RewardData>(remote->Json));
    Milestones = GetMileStones();
    if (Milestones.Count() < 2) throw IndexError("the daily calendar needs two milestones");
    const int last = Milestones[Milestones.Count() - 1];
    const int prev = Milestones[Milestones.Count() - 2];
    const int span = last - prev;
    auto& days = Days();
    // A positive span keeps the division below from dividing by zero, and the length test makes
    // sure the calendar reaches the end of the span to be copied.
    if (span <= 0 || days.Count() < last) throw IndexError("the daily calendar is shorter than its last milestone");
    DayOrigin.clear();
    for (int i = 0; i < days.Count(); ++i)
        DayOrigin.Add(i);
    if (LastDayIndex > prev) {
        // The added one keeps the list ahead of the player. With milestones 60 and 90 and 90 days,
        // index 89 gives 29 / 30 + 1 = 1 repeat and 120 days, so index 90 exists when the day
        // advances. Index 95 gives 2 repeats and the milestones 120 and 150.
        const int repeats = (LastDayIndex - prev) / span + 1;
        for (int r = 0; r < repeats; ++r) {
            // The last span's days again, as the same days: what is claimed on one shows on all its repetitions.
            for (int i = prev; i < prev + span; ++i) {
                days.Add(days[i]);
                DayOrigin.Add(DayOrigin[i]);
            }
            Milestones.Add(Milestones[Milestones.Count() - 1] + span);
        }
    }
    CurrentDayCollectedDataGetter();
}

void DailyLoginData::CurrentDayCollectedDataGetter() {
    WorldIdList.clear();
    if (ClaimedRewardData.empty()) return;
    auto& days = Days();
    for (const auto& entry : SplitAt(ClaimedRewardData, ',')) {
        const auto fields = SplitAt(entry, '$');
        // A bad entry throws after the entries before it have been applied; during Init the
        // exception ends the attempt.
        if (fields.Count() < 7) throw FormatError("a claim of the daily calendar lacks fields: " + entry);
        const int day = WholeNumber(fields[0]);
        const int index = WholeNumber(fields[1]);
        if (day < 0 || day >= days.Count() || index < 0 || index >= days[day].Reward.Count())
            throw IndexError("a claim of the daily calendar names no day of it: " + entry);
        const auto type = static_cast<RewardFramework::RewardType>(WholeNumber(fields[2]));
        const int val1 = WholeNumber(fields[3]), val2 = WholeNumber(fields[4]), val3 = WholeNumber(fields[5]);
        // A claim counts for the original day and its copies alike: where day 90 repeats day 60, a
        // claim naming 90 rewrites that reward on both.
        const int origin = day < DayOrigin.Count() ? DayOrigin[day] : day;
        for (int d = 0; d < days.Count(); ++d) {
            if (d != day && (d >= DayOrigin.Count() || DayOrigin[d] != origin)) continue;
            auto& item = days[d].Reward[index];
            item.type = type;
            item.val1 = val1;
            item.val2 = val2;
            item.val3 = val3;
        }
        WorldIdList.Add(fields[6]);
    }
}

void DailyLoginData::CurrentDayCollectedDataSetter(int dayIndex, int rewardIndexCount, int rewardType, int val1,
                                                   int val2, int val3, const std::string& worldId) {
    // The getter splits entries at ',' and fields at '$', so `worldId` must contain neither. Day
    // 3, reward 0, type 2, values 5, 0, 0 and an empty `worldId` give "3$0$2$5$0$0$", still seven
    // fields.
    const std::string entry =
        Format("{0}${1}${2}${3}${4}${5}${6}", dayIndex, rewardIndexCount, rewardType, val1, val2, val3, worldId);
    ClaimedRewardData = ClaimedRewardData.empty() ? entry : ClaimedRewardData + "," + entry;
    if (auto provider = DataProvider::instance.TryGet())
        provider->SetPlayer_PrefString(ClaimedRewardDataKey, ClaimedRewardData);
}

} // namespace DailyLoginReward
