// The save as the game reads it at start: one part file, or the journal of an interrupted save, taken from the
// input, then loaded, saved and loaded again. Whatever the bytes, a part that does not read is reset alone, and
// what the game writes it reads back unchanged.
#include "fuzz/FuzzTarget.h"
#include "fuzz/MemoryFileStore.h"

#include "game/core/persistence/GameData.h"
#include "game/core/persistence/SaveSystem.h"
#include "platform/prefs/FilePreferences.h"
#include "support/QuietSaveEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Loaded(fuzz::MemoryFileStore& store, QuietSaveEnvironment& environment, GameData& root) {
    platform::FilePreferences preferences(store, "prefs.txt");
    SaveSystem saves(store, preferences, environment);
    saves.LoadGameFile(root);
    return root.ToJsonText();
}

} // namespace

// The first byte picks what the rest is: a part file (by number) or, from 128 on, the journal.
FUZZ_TARGET(save) {
    if (size < 1) return 0;
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzz::MemoryFileStore store;
    std::string folder = SaveSystem::SaveFolder;
    if (data[0] >= 128)
        store.files[folder + "/saving.journal"] = bytes;
    else
        store.files[SaveSystem::PartPath(static_cast<GameDataEnum>(data[0] % GameDataPartCount))] = bytes;

    QuietSaveEnvironment environment;
    GameData first;
    std::string read = Loaded(store, environment, first);
    {
        platform::FilePreferences preferences(store, "prefs.txt");
        SaveSystem saves(store, preferences, environment);
        saves.SaveAllFiles(first);
    }
    GameData second;
    std::string again = Loaded(store, environment, second);
    if (read != again) {
        std::fprintf(stderr, "the save did not read back as written:\n%s\n%s\n", read.c_str(), again.c_str());
        std::abort();
    }

    // The whole root as the cloud keeps it.
    try {
        GameData cloud = GameData::FromJsonText(std::string_view(reinterpret_cast<const char*>(data), size));
        std::string text = cloud.ToJsonText();
        if (GameData::FromJsonText(text).ToJsonText() != text) {
            std::fprintf(stderr, "the cloud copy did not read back as written:\n%s\n", text.c_str());
            std::abort();
        }
    } catch (const FormatError&) { // NOLINT(bugprone-empty-catch): refusing the bytes is a right answer
    }
    return 0;
}
