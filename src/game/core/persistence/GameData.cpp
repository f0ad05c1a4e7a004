#include "game/core/persistence/GameData.h"

#include "base/Json.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

template <class T>
void FillEmpty(Shared<T>& member) {
    if (!member) member = MakeShared<T>();
}

// Calls visit(member) with the handle of the record that holds the part.
template <class Root, class Visit>
void VisitPart(Root& root, GameDataEnum part, Visit&& visit) {
    switch (part) {
    case GameDataEnum::ECONOMY_DATA: return visit(root.economyData);
    case GameDataEnum::PLAYER_DATA: return visit(root.playerData);
    case GameDataEnum::INVENTORY_DATA: return visit(root.inventory);
    case GameDataEnum::SELECTION_DATA: return visit(root.selectionData);
    case GameDataEnum::NARRATIVE_DATA: return visit(root.narrativeData);
    case GameDataEnum::PROGRESSION_DATA: return visit(root.progressionData);
    case GameDataEnum::UISAVE_DATA: return visit(root.uiSaveData);
    case GameDataEnum::PREF_STORAGE: return visit(root.prefData);
    case GameDataEnum::GAMEVARSAVE_DATA: return visit(root.gameVarSaveData);
    case GameDataEnum::DCSAVE_DATA: return visit(root.dcSaveData);
    case GameDataEnum::ACSAVE_DATA: return visit(root.achSaveData);
    case GameDataEnum::POPUPSAVE_DATA: return visit(root.popupSaveData);
    case GameDataEnum::OFFERSAVE_DATA: return visit(root.offerSaveData);
    case GameDataEnum::REMOTEFILES_DATA: return visit(root.remoteFilesData);
    case GameDataEnum::CHEFSTREAKSAVE_DATA: return visit(root.chefStreakData);
    case GameDataEnum::CTASAVE_DATA: return visit(root.ctaForrestSaveData);
    case GameDataEnum::EVENTSYSTEM_DATA: return visit(root.eventProgressData);
    case GameDataEnum::RATEUSDATA: return visit(root.playerData->userRateUsSaveData);
    case GameDataEnum::TUTORIAL_DATA: return visit(root.progressionData->tutorialSaveData);
    }
    throw ArgumentError("no save part has the number " + std::to_string(static_cast<int>(part)));
}

// Whether two values write the same JSON text, compared as the encoding reads them: a record by its listed
// fields, containers item by item, records behind handles by what they hold, and real numbers by their bits, so
// that none the text might tell apart is taken for another.
template <class T>
bool SameText(const T& a, const T& b);

template <class T>
struct IsSharedHandle : std::false_type {};
template <class T>
struct IsSharedHandle<Shared<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

template <class T>
bool SameFields(const T& a, const T& b) {
    // The fields of `b` lie where those of `a` do.
    const auto* from = reinterpret_cast<const char*>(std::addressof(a));
    const auto* other = reinterpret_cast<const char*>(std::addressof(b));
    bool same = true;
    ForEachField(a, [&](std::string_view, const auto& field) {
        if (!same) return;
        using F = std::remove_cvref_t<decltype(field)>;
        const auto offset = reinterpret_cast<const char*>(std::addressof(field)) - from;
        same = SameText(field, *reinterpret_cast<const F*>(other + offset));
    });
    return same;
}

template <class T>
bool SameItems(const T& a, const T& b) {
    auto at = b.begin();
    for (const auto& item : a) {
        if (at == b.end() || !SameText(item, *at)) return false;
        ++at;
    }
    return at == b.end();
}

template <class T>
bool SameText(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>)
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    else if constexpr (std::is_same_v<T, double>)
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                       std::is_same_v<T, std::vector<bool>>)
        return a == b;
    else if constexpr (IsSharedHandle<T>::value)
        return a == b || (a && b && SameText(*a, *b));
    else if constexpr (IsOptional<T>::value)
        return a.has_value() == b.has_value() && (!a || SameText(*a, *b));
    else if constexpr (IsPair<T>::value)
        return SameText(a.first, b.first) && SameText(a.second, b.second);
    else if constexpr (Reflected<T>)
        return SameFields(a, b);
    else if constexpr (requires { a.begin() != a.end(); })
        return SameItems(a, b);
    else
        static_assert(sizeof(T) == 0, "a field type the save's copy cannot compare");
}

// Makes `to` hold a copy of what `from` holds: written over the record `to` already holds (one of a copy, never a
// live one), and left as it is when it already writes the same text. Answers whether it was written over.
template <class T>
bool CopyRecordOver(const Shared<T>& from, Shared<T>& to) {
    if (!from) {
        to = nullptr;
        return false;
    }
    if (!to || to == from) {
        to = MakeShared<T>(*from);
        return false;
    }
    if (SameText(*from, *to)) return false;
    *to = *from;
    return true;
}

bool IsPart(GameDataEnum part) {
    auto n = static_cast<int>(part);
    return n >= 0 && n < GameDataPartCount;
}

} // namespace

GameData GameData::DeepCopy() const {
    return FromJsonText(ToJsonText());
}

GameData GameData::PartsCopy() const {
    GameData copy = *this;
    // In part order: the player and progression records are copied before the rate-us and tutorial records
    // inside them, which then replace the handles the copies still share.
    for (GameDataEnum part : AllGameDataParts())
        VisitPart(copy, part, [](auto& member) {
            using T = typename std::remove_cvref_t<decltype(*member)>;
            if (member) member = MakeShared<T>(*member);
        });
    return copy;
}

void GameData::CopyPartsInto(GameData& into) const {
    into.PlayerEventsProgression = PlayerEventsProgression;
    into.isInitialSave = isInitialSave;
    // The rate-us and tutorial records of `into`: copying the player or progression record over its own also
    // copies this root's handles of them, which are put back at once; their own parts then copy them.
    const auto keptRateUs = into.playerData ? into.playerData->userRateUsSaveData : nullptr;
    const auto keptTutorial = into.progressionData ? into.progressionData->tutorialSaveData : nullptr;
    for (GameDataEnum part : AllGameDataParts())
        VisitPart(*this, part, [&](const auto& from) {
            using Handle = std::remove_cvref_t<decltype(from)>;
            VisitPart(into, part, [&](auto& to) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(to)>, Handle>) {
                    if (!CopyRecordOver(from, to)) return;
                    if constexpr (std::is_same_v<Handle, decltype(playerData)>)
                        to->userRateUsSaveData = keptRateUs;
                    else if constexpr (std::is_same_v<Handle, decltype(progressionData)>)
                        to->tutorialSaveData = keptTutorial;
                }
            });
        });
}

GameData GameData::FromJsonText(std::string_view text) {
    GameData root;
    FromJsonOverlay(root, text);
    root.FillEmptyMembers();
    return root;
}

std::string GameData::ToJsonText() const {
    return ToJson(*this);
}

void GameData::FillEmptyMembers() {
    ForEachField(*this, [](std::string_view, auto& field) {
        if constexpr (requires { field.Reset(); }) FillEmpty(field);
    });
    FillEmpty(playerData->userRateUsSaveData);
    FillEmpty(progressionData->tutorialSaveData);
}

Shared<SaveableObject> GameData::PartRecord(GameDataEnum part) const {
    if (!IsPart(part)) return MakeShared<GameDataTest>();
    Shared<SaveableObject> record;
    VisitPart(*this, part, [&record](const auto& member) { record = member; });
    return record;
}

std::string GameData::PartJson(GameDataEnum part) const {
    std::string json;
    AppendPartJson(part, json);
    return json;
}

void GameData::AppendPartJson(GameDataEnum part, std::string& out) const {
    VisitPart(*this, part, [&out](const auto& member) { AppendJson(out, *member); });
}

void GameData::ReadPart(GameDataEnum part, std::string_view json) {
    // A part is always written as its record's object; anything else in its file is damage, not a record.
    JsonValue parsed = ParseJson(json);
    if (!parsed.IsObject()) throw FormatError("the part's text is not an object");
    VisitPart(*this, part, [&parsed](auto& member) {
        using T = typename std::remove_cvref_t<decltype(*member)>;
        auto record = MakeShared<T>();
        FromJsonValue(*record, parsed);
        member = record;
    });
    FillEmptyMembers();
}

void GameData::ResetPart(GameDataEnum part) {
    if (part == GameDataEnum::RATEUSDATA || part == GameDataEnum::TUTORIAL_DATA) return;
    if (part == GameDataEnum::EVENTSYSTEM_DATA) PlayerEventsProgression.clear();
    VisitPart(*this, part, [](auto& member) {
        using T = typename std::remove_cvref_t<decltype(*member)>;
        member = MakeShared<T>();
    });
}
