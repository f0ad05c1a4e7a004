#include "game/core/persistence/GameData.h"

#include "base/Json.h"

#include <type_traits>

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
    // The records `into` holds, taken before anything is written over: copying the player and progression
    // records over theirs also copies this root's handles of the rate-us and tutorial records into them.
    const GameData kept = into;
    using RateUs = decltype(kept.playerData->userRateUsSaveData);
    using Tutorial = decltype(kept.progressionData->tutorialSaveData);
    const RateUs keptRateUs = kept.playerData ? kept.playerData->userRateUsSaveData : nullptr;
    const Tutorial keptTutorial = kept.progressionData ? kept.progressionData->tutorialSaveData : nullptr;
    into = *this;
    // In part order, as PartsCopy: the rate-us and tutorial handles inside the player and progression copies are
    // this root's until their own parts replace them.
    for (GameDataEnum part : AllGameDataParts())
        VisitPart(into, part, [&](auto& member) {
            using Handle = std::remove_cvref_t<decltype(member)>;
            using T = typename std::remove_cvref_t<decltype(*member)>;
            if (!member) return;
            Handle own;
            if constexpr (std::is_same_v<Handle, RateUs>)
                own = keptRateUs;
            else if constexpr (std::is_same_v<Handle, Tutorial>)
                own = keptTutorial;
            else
                VisitPart(kept, part, [&](const auto& held) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(held)>, Handle>) own = held;
                });
            if (!own) {
                member = MakeShared<T>(*member);
                return;
            }
            *own = *member;
            member = own;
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
