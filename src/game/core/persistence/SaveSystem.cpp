#include "game/core/persistence/SaveSystem.h"

#include "base/Json.h"
#include "game/core/persistence/PartFile.h"
#include "game/core/persistence/SaveEnvironment.h"
#include "platform/PlatformError.h"
#include "platform/files/FileStore.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

namespace {

std::string PartFileName(GameDataEnum part) {
    return GameDataKeyName(part) + SaveSystem::PartExtension;
}

bool IsReadBack(GameDataEnum part) {
    return part != GameDataEnum::RATEUSDATA && part != GameDataEnum::TUTORIAL_DATA;
}

/// Every part's file as the records stand. One buffer for every part's text: kept, it keeps the room of the
/// largest, so that a save allocates no more than its files.
std::vector<PartFileSet::File> EncodeParts(const GameData& root, std::string& json) {
    std::vector<PartFileSet::File> set;
    set.reserve(GameDataPartCount);
    for (GameDataEnum part : AllGameDataParts()) {
        json.clear();
        root.AppendPartJson(part, json);
        set.push_back({PartFileName(part), EncodePartFile(json)});
    }
    return set;
}

int BankNotes(const EconomyData& economy) {
    for (const auto& cell : economy.economyDataList)
        if (cell.key == "Overall_BankNotes") return cell.value.value;
    return 0;
}

} // namespace

SaveSystem::SaveSystem(platform::FileStore& files, platform::Preferences& preferences, SaveEnvironment& environment)
    : files(files), preferences(preferences), environment(environment), partFiles(files, SaveFolder),
      async(files, environment, [this](const std::string& name) { partFiles.Forget(name); }) {
    try {
        partFiles.Recover();
    } catch (const std::exception& error) {
        environment.LogError(std::string("The last save could not be completed yet: ") + error.what());
    }
    for (auto& name : partFiles.TakeKept()) {
        environment.LogError("The journal of the last save could not be read; the save is as before it, and the "
                             "journal is kept in " +
                             partFiles.PathOf(PartFileSet::UnreadableFolder));
        unreadable.push_back(name);
    }
}

std::string SaveSystem::PartPath(GameDataEnum part) {
    return std::string(SaveFolder) + "/" + PartFileName(part);
}

bool SaveSystem::FileExistCheck(GameDataEnum part) const {
    return partFiles.Read(PartFileName(part)).has_value();
}

bool SaveSystem::HasCurrentSave() const {
    return FileExistCheck(GameDataEnum::PLAYER_DATA);
}

void SaveSystem::LoadGameFile(GameData& root) {
    environment.Log("Fetching saved data");
    resetOnLoad.clear();
    for (GameDataEnum part : AllGameDataParts()) {
        if (!IsReadBack(part)) continue;
        try {
            LoadPart(root, part);
        } catch (const std::exception& error) {
            environment.Log("##################### Old Version File Found, Setting up new data files " +
                            GameDataKeyName(part) + " : " + error.what());
            KeepUnreadablePart(part, error.what());
            ResetGameData(root, part);
            resetOnLoad.push_back(part);
        }
    }
}

bool SaveSystem::ResetOnLoad(GameDataEnum part) const {
    return std::find(resetOnLoad.begin(), resetOnLoad.end(), part) != resetOnLoad.end();
}

bool SaveSystem::TakeResetOnLoad(GameDataEnum part) {
    return std::erase(resetOnLoad, part) > 0;
}

void SaveSystem::KeepUnreadablePart(GameDataEnum part, const std::string& why) {
    std::string name = PartFileName(part);
    // The next save writes the part's default record over the file: its bytes are kept first, for the player
    // and for whoever helps them.
    std::string kept = "nowhere";
    try {
        if (auto bytes = partFiles.Read(name)) kept = partFiles.KeepUnreadable(name, *bytes);
        partFiles.TakeKept();
    } catch (const std::exception& error) {
        kept = std::string("nowhere (") + error.what() + ")";
    }
    environment.LogError("The saved " + GameDataKeyName(part) + " could not be read (" + why +
                         ") and starts anew; its file is kept at " + kept);
    unreadable.push_back(name);
}

void SaveSystem::LoadPart(GameData& root, GameDataEnum part) {
    std::string name = PartFileName(part);
    auto bytes = partFiles.Read(name);
    if (bytes) {
        root.ReadPart(part, DecodePartFile(*bytes));
        partFiles.Known(name, std::move(*bytes));
    } else {
        environment.Log("Path not exist >> " + files.FullPath(PartPath(part)));
        root.ResetPart(part);
    }
    if (part == GameDataEnum::EVENTSYSTEM_DATA) {
        // A missing file or {} is an empty progression list.
        environment.SetProgressionString(root.eventProgressData->eventProgressionObj);
        return;
    }
    if (part == GameDataEnum::CTASAVE_DATA) root.ctaForrestSaveData->ConstructTree();
    environment.Log("GameData Loaded for" + GameDataKeyName(part));
    if (part == GameDataEnum::ECONOMY_DATA)
        environment.Log("ecomomy data" + std::to_string(BankNotes(*root.economyData)));
    if (part == GameDataEnum::PLAYER_DATA) environment.Log("playerdata" + root.playerData->playerName);
    if (part == GameDataEnum::PROGRESSION_DATA)
        environment.Log("Level" + std::to_string(root.progressionData->lastPlayedCuisine.level));
}

void SaveSystem::TakeEventProgression(GameData& root) {
    root.eventProgressData->eventProgressionObj = environment.GetProgressionString();
}

void SaveSystem::SaveAllFiles(GameData& root) {
    if (closedForRun) {
        environment.Log("Save skipped: the save was wiped in this run");
        return;
    }
    environment.Log("Save all>> count >> " + std::to_string(SaveCount));
    ++savesMade;
    struct Timed {
        double& total;
        std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
        ~Timed() { total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }
    } timed{savingSeconds};
    TakeEventProgression(root);
    if (partFiles.InBackground()) {
        // The save's contents are this moment's: the worker encodes a copy of the records, a fraction of the
        // encoding's cost, while the game goes on changing its own. While the worker has not yet begun on the last
        // save's copy (it still writes a set before it), this save's records go over that copy, which it then makes
        // the set of: the sets it would have made in turn are merged as queued changes anyway. Otherwise a copy the
        // worker has encoded and handed back is written over, the latest of them, using its storage again and
        // leaving the records that have not changed since as they are. The worker makes a second copy from the
        // first, so that a save made while it encodes one has the other; a new copy is made here only when it
        // holds both.
        std::shared_ptr<GameData> copy;
        bool joined = false;
        {
            std::lock_guard hold(spare->mutex);
            if (spare->waiting) {
                root.CopyPartsInto(*spare->waiting);
                joined = true;
            } else if (!spare->copies.empty()) {
                copy = std::move(spare->copies.back());
                spare->copies.pop_back();
            }
        }
        if (!joined) {
            if (copy)
                root.CopyPartsInto(*copy);
            else
                copy = std::make_shared<GameData>(root.PartsCopy());
            HandToWorker(std::move(copy));
        }
    } else {
        try {
            partFiles.Write(EncodeParts(root, json));
        } catch (const platform::PlatformError&) {
            writeRefused = true;
            throw;
        }
    }
    LogWriteFailure();
    if (!SaveDataCallBackRegister) return;
    environment.Log("Save all>> in call back >> count" + std::to_string(SaveCount));
    --SaveCount;
    if (SaveCount <= 0) SaveDataCallBackRegister();
}

void SaveSystem::HandToWorker(std::shared_ptr<GameData> copy) {
    std::uint64_t work = 0;
    {
        std::lock_guard hold(spare->mutex);
        spare->waiting = copy;
        work = spare->waitingWork = ++spare->handed;
    }
    // Work that goes unmade (a failure before it clears what was queued) must not leave later saves writing over a
    // copy that no set is made of: its last holder lets go of it as waiting.
    std::shared_ptr<void> unmade(nullptr, [spare = spare, work](void*) {
        std::lock_guard hold(spare->mutex);
        if (spare->waitingWork == work) spare->waiting.reset();
    });
    partFiles.WriteLater([copy = std::move(copy), spare = spare, work, unmade = std::move(unmade)]() mutable {
        {
            // From here on the copy is this worker's alone until it is handed back.
            std::lock_guard hold(spare->mutex);
            if (spare->waitingWork == work) spare->waiting.reset();
        }
        std::string json;
        auto files = EncodeParts(*copy, json);
        // The second copy is made from it, once.
        std::shared_ptr<GameData> second;
        {
            std::lock_guard hold(spare->mutex);
            if (!std::exchange(spare->second, true)) second = std::make_shared<GameData>();
        }
        if (second) *second = copy->PartsCopy();
        std::lock_guard hold(spare->mutex);
        if (second) spare->copies.push_back(std::move(second));
        if (spare->copies.size() < SpareCopy::Kept) spare->copies.push_back(std::move(copy));
        return files;
    });
}

void SaveSystem::Settle() {
    partFiles.Settle();
    LogWriteFailure();
}

void SaveSystem::LogWriteFailure() {
    if (auto failure = partFiles.TakeFailure(); !failure.empty()) {
        writeRefused = true;
        environment.LogError("A save could not be written: " + failure);
    }
}

void SaveSystem::SaveAgainAtEndIfRefused(GameData& root) {
    Settle();
    if (!writeRefused || closedForRun) return;
    const bool background = partFiles.InBackground();
    partFiles.FlushInBackground(false);
    try {
        TakeEventProgression(root);
        std::string json;
        partFiles.Write(EncodeParts(root, json));
        environment.Log("The save refused earlier was written at the game's end");
    } catch (const std::exception& e) {
        environment.LogError(std::string("The save could not be written at the game's end either: ") + e.what());
    }
    partFiles.FlushInBackground(background);
}

void SaveSystem::ResetGameData(GameData& root, GameDataEnum part) {
    environment.Log("Reset is called for " + GameDataKeyName(part));
    root.ResetPart(part);
    if (part == GameDataEnum::EVENTSYSTEM_DATA) environment.ResetPlayerProgression();
}

void SaveSystem::ResetGameData(GameData& root) {
    root = GameData();
    SaveAllFiles(root);
}

void SaveSystem::DeleteOldFiles() {
    for (GameDataEnum part : AllGameDataParts()) {
        std::string path = GameDataKeyName(part) + LegacyExtension;
        try {
            files.Delete(path);
        } catch (const std::exception&) {
            environment.Log("Error in deleting file path>> " + files.FullPath(path));
        }
    }
}

void SaveSystem::DeleteAll() {
    DeleteOldFiles();
    for (const auto& name : files.ListFiles(SaveFolder))
        files.Delete(std::string(SaveFolder) + "/" + name);
    std::error_code error;
    std::filesystem::remove_all(files.FullPath(SaveFolder), error);
    if (error) throw platform::PlatformError("Cannot delete the save folder: " + error.message());
}

void SaveSystem::DeleteSave() {
    partFiles.Settle();
    // What a refused write left unsaved is deleted with the rest.
    writeRefused = false;
    async.DeleteAllAsync([this] { DeleteAll(); });
    partFiles.ForgetAll();
    preferences.DeleteAll();
    environment.LogWarning("Save delete was initiated");
}

void SaveSystem::DeleteSave(GameDataEnum part) {
    // A flush still running would fail on the deleted file and put the set from before in place again.
    partFiles.Settle();
    async.DeleteFileAsync(part);
    partFiles.Forget(PartFileName(part));
    environment.Log("Save delete was initiated");
}

void SaveSystem::LoadedDataCallBack(GameData& root, const GameDataHandlerAsync::Loaded& loaded) {
    for (const auto& [key, json] : loaded) {
        GameDataEnum part{};
        if (!TryParseEnum(key, part)) continue;
        root.ReadPart(part, json);
        if (part == GameDataEnum::CTASAVE_DATA) root.ctaForrestSaveData->ConstructTree();
    }
    if (LoadedDataCallBackRegister) LoadedDataCallBackRegister();
}

std::string SaveSystem::GetPlayerDataJson(GameData& root) {
    TakeEventProgression(root);
    root.PlayerEventsProgression = root.eventProgressData->eventProgressionObj;
    return root.ToJsonText();
}

void SaveSystem::SetEventProgression(const std::string& json) {
    environment.SetProgressionString(json);
}

void SaveSystem::overridelocalData(GameData& root) {
    environment.SetProgressionString(root.PlayerEventsProgression);
    root.eventProgressData->eventProgressionObj = root.PlayerEventsProgression;
}
