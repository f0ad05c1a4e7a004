/*
 * Carries an older save over into a fresh GameData root, entirely from the constructor. Nothing
 * happens unless the current player file is absent and the older one exists, so gameData stays
 * empty otherwise. Each part is then decoded and parsed on its own, and a failure in one part is
 * logged without stopping the rest.
 */
#include "game/core/persistence/LocalDataMigration.h"

#include "game/core/persistence/PartFile.h"
#include "game/core/persistence/SaveEnvironment.h"
#include "game/core/persistence/SaveSystem.h"
#include "platform/files/FileStore.h"

#include <exception>

LocalDataMigration::LocalDataMigration(platform::FileStore& files, SaveEnvironment& environment)
    : files(files), environment(environment) {
    if (CheckForNewData() || !CheckForOldData()) return;
    environment.Log("Loading Data For Old User.....Wait");
    LoadOldData();
    environment.Log("Load completed.....Welcome");
}

std::string LocalDataMigration::LegacyPath(GameDataEnum part) {
    return GameDataKeyName(part) + SaveSystem::LegacyExtension;
}

bool LocalDataMigration::CheckForNewData() const {
    return files.Exists(SaveSystem::PartPath(GameDataEnum::PLAYER_DATA));
}

bool LocalDataMigration::CheckForOldData() const {
    return files.Exists(LegacyPath(GameDataEnum::PLAYER_DATA));
}

void LocalDataMigration::LoadOldData() {
    // The root must exist before the loop, because ResetGameData returns early without one.
    gameData.emplace();
    for (GameDataEnum part : AllGameDataParts()) {
        if (!files.Exists(LegacyPath(part))) {
            ResetGameData(part);
            continue;
        }
        std::string text = LoadOldLocalFile(part);
        // The event text is stored unparsed, and is empty when the file could not be decoded.
        if (part == GameDataEnum::EVENTSYSTEM_DATA) {
            gameData->PlayerEventsProgression = text;
            continue;
        }
        // The older text of these two parts is dropped; they keep what the new root gave them.
        if (part == GameDataEnum::RATEUSDATA || part == GameDataEnum::TUTORIAL_DATA) continue;
        try {
            gameData->ReadPart(part, text);
        } catch (const std::exception& error) {
            environment.Log("The older " + GameDataKeyName(part) + " file is not its record: " + error.what());
            ResetGameData(part);
        }
        // Placed after the try, so the tree is also built on a record that the catch has just
        // reset.
        if (part == GameDataEnum::CTASAVE_DATA) gameData->ctaForrestSaveData->ConstructTree();
    }
}

std::string LocalDataMigration::LoadOldLocalFile(GameDataEnum part) {
    try {
        auto bytes = files.Read(LegacyPath(part));
        if (bytes) return DecodePartFile(*bytes);
    } catch (const std::exception& error) {
        environment.Log(std::string(error.what()) +
                        "Error Old Loading saved file, Corrupted file or mismatched structure");
    }
    // Reached both when decoding threw and when the read gave no bytes; either way the caller gets
    // empty text.
    environment.Log("Failed to recognize old file");
    return "";
}

void LocalDataMigration::ResetGameData(GameDataEnum part) {
    if (!gameData) return;
    gameData->ResetPart(part);
    // Event progress also lives outside the root, so a missing event file resets it through the
    // environment too.
    if (part == GameDataEnum::EVENTSYSTEM_DATA) environment.ResetPlayerProgression();
}
