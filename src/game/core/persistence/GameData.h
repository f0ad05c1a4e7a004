#pragma once
#include "base/Handle.h"
#include "game/core/persistence/GameDataEnum.h"
#include "game/core/persistence/SaveableObject.h"
#include "game/core/persistence/records/EconomyData.h"
#include "game/core/persistence/records/EventProgressionData.h"
#include "game/core/persistence/records/InventoryData.h"
#include "game/core/persistence/records/NarrativeData.h"
#include "game/core/persistence/records/OfferSaveData.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/persistence/records/PopupSaveData.h"
#include "game/core/persistence/records/PrefStorage.h"
#include "game/core/persistence/records/ProgressionData.h"
#include "game/core/persistence/records/RemoteFilesData.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/meta/achievements/ACSaveData.h"
#include "game/meta/challenges/DCSaveData.h"
#include "game/meta/gamevars/GameVarSaveData.h"
#include "game/meta/streak/ChefStreakSaveData.h"
#include "game/upgrades/cta/CTASaveData.h"

#include <string>
#include <string_view>

/// The record answered for a part number outside the 19 parts. It has no members.
class GameDataTest : public SaveableObject {
public:
    std::string GetGameDataKey() const override { return "Default"; }

    RECORD(GameDataTest)
};

/// The whole local save: one record per part. Each member is shared with the handler that the facade builds over
/// it, so handlers, root and the next save see the same objects. The rate-us and tutorial parts are the records
/// inside the player and progression records. `PlayerEventsProgression` and `isInitialSave` belong to no part
/// file; they travel only with the whole root's JSON (the cloud copy).
class GameData {
public:
    GameData() = default;

    /// A copy shares every record; this one copies them.
    GameData DeepCopy() const;
    /// A root whose part records are copies of this one's, sharing none of them (the rate-us and tutorial records
    /// inside the player and progression copies included): what a save made now writes, for encoding elsewhere
    /// while this root goes on changing. Far cheaper than the parts' JSON.
    GameData PartsCopy() const;
    /// Makes `into` write what a copy PartsCopy answers writes, writing over the part records it holds (copies made
    /// by PartsCopy or this, none of them this root's) instead of making new ones, so that their storage is used
    /// again. A record whose listed fields already write the same text as this root's is left as it is, with the
    /// members that are not written.
    void CopyPartsInto(GameData& into) const;

    /// The root read from its whole JSON (the cloud copy): members missing from the text keep their defaults.
    /// Throws FormatError on text that is not JSON or not the root's layout.
    static GameData FromJsonText(std::string_view text);
    std::string ToJsonText() const;

    /// The live record of a part; a new GameDataTest for a number outside the parts.
    Shared<SaveableObject> PartRecord(GameDataEnum part) const;
    /// The JSON text of a part's record.
    std::string PartJson(GameDataEnum part) const;
    /// The same text appended to `out`.
    void AppendPartJson(GameDataEnum part, std::string& out) const;
    /// Replaces the part's record by a default one overlaid with the text. Throws FormatError on text that is not
    /// the record's JSON, leaving the part as it was.
    void ReadPart(GameDataEnum part, std::string_view json);
    /// Replaces the part's record by a default one; for the event part also empties `PlayerEventsProgression`.
    /// The rate-us and tutorial parts live inside other parts and are left alone.
    void ResetPart(GameDataEnum part);

    /// The player record's rate-us member.
    Shared<UserRateUsSaveData> userRateUsSaveData() const { return playerData->userRateUsSaveData; }
    void SetUserRateUsSaveData(Shared<UserRateUsSaveData> record) { playerData->userRateUsSaveData = record; }

    Shared<EconomyData> economyData = MakeShared<EconomyData>();
    Shared<PlayerData> playerData = MakeShared<PlayerData>();
    Shared<InventoryData> inventory = MakeShared<InventoryData>();
    Shared<SelectionData> selectionData = MakeShared<SelectionData>();
    Shared<NarrativeData> narrativeData = MakeShared<NarrativeData>();
    Shared<SaveSpace::ProgressionData> progressionData = MakeShared<SaveSpace::ProgressionData>();
    Shared<SaveSpace::UiSaveData> uiSaveData = MakeShared<SaveSpace::UiSaveData>();
    Shared<SaveSpace::PrefStorage> prefData = MakeShared<SaveSpace::PrefStorage>();
    Shared<GameVarSystem::GameVarSaveData> gameVarSaveData = MakeShared<GameVarSystem::GameVarSaveData>();
    Shared<DailyChallengeSystem::DCSaveData> dcSaveData = MakeShared<DailyChallengeSystem::DCSaveData>();
    Shared<AchievementSystem::ACSaveData> achSaveData = MakeShared<AchievementSystem::ACSaveData>();
    Shared<SaveSpace::PopupSaveData> popupSaveData = MakeShared<SaveSpace::PopupSaveData>();
    Shared<SaveSpace::OfferSaveData> offerSaveData = MakeShared<SaveSpace::OfferSaveData>();
    Shared<SaveSpace::RemoteFilesData> remoteFilesData = MakeShared<SaveSpace::RemoteFilesData>();
    Shared<ChefStreakSaveData> chefStreakData = MakeShared<ChefStreakSaveData>();
    Shared<CTA::CTASaveData> ctaForrestSaveData = MakeShared<CTA::CTASaveData>();
    Shared<EventProgressionData> eventProgressData = MakeShared<EventProgressionData>();
    std::string PlayerEventsProgression;
    bool isInitialSave = true;

    RECORD(GameData, economyData, playerData, inventory, selectionData, narrativeData, progressionData, uiSaveData,
           prefData, gameVarSaveData, dcSaveData, achSaveData, popupSaveData, offerSaveData, remoteFilesData,
           chefStreakData, ctaForrestSaveData, eventProgressData, PlayerEventsProgression, isInitialSave)

private:
    /// Gives every empty member (a null in a text) its default record again.
    void FillEmptyMembers();
};
