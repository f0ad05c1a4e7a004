// The avatar's readers: its settings files (slots, slot indexes, thumbnail layers, expressions, the default assets) and
// the customization service's answers (colour codes, the first look, pages of items, purchases). The first byte picks
// the file or the answer. Whatever the text, the reader keeps what it had or takes what reads, and the catalogue's page
// bookkeeping stays within what was asked.
#include "fuzz/FuzzTarget.h"
#include "fuzz/MemoryFileStore.h"

#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/avatar/CustomizationSync.h"
#include "game/core/foundation/GameServices.h"
#include "platform/prefs/FilePreferences.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using namespace Customization;

const std::array<std::string, 6> settingsFiles{
    CustomizationConstants::SlotsInfoJsonName,    CustomizationConstants::MLayerSettingsJsonName,
    CustomizationConstants::CachedSlotsJsonName,  CustomizationConstants::Exp_Eye_JsonName,
    CustomizationConstants::Exp_EyeBrow_JsonName, CustomizationConstants::Exp_Lip_JsonName};

/// The shipped settings file of that name, read once.
const std::string& Shipped(const std::string& name) {
    static std::map<std::string, std::string> files;
    auto [at, added] = files.try_emplace(name);
    if (added) {
        std::ifstream in(std::string(fuzz::SourceFolder()) + "/content/" + CustomizationConstants::SettingsFolder +
                         name);
        std::stringstream text;
        text << in.rdbuf();
        at->second = text.str();
    }
    return at->second;
}

/// The settings with one file replaced by the input, the others as shipped.
void Settings(const std::string& name, const std::string& text) {
    AssetBundleDataHandler handler;
    handler.ReadSettings([&](const std::string& path) -> std::optional<std::string> {
        if (path == CustomizationConstants::SettingsFolder + name) return text;
        return Shipped(path.substr(CustomizationConstants::SettingsFolder.size()));
    });
    (void)handler.GetCachedSlotIndex("hair");
    (void)handler.GetMultiLayerIconSetting("Hair style");
}

/// The answers keep versions in the preferences and copies in the data folder: both are held in memory here.
void InstallServices() {
    static fuzz::MemoryFileStore files;
    static platform::FilePreferences preferences(files, "prefs.txt");
    static bool installed = [] {
        GameServiceSet services;
        services.files = &files;
        services.content = &files;
        services.preferences = &preferences;
        GameServices::Install(services);
        return true;
    }();
    (void)installed;
}

void Answer(int kind, const std::string& text) {
    InstallServices();
    auto& sync = CatalogueSync::Instance();
    sync.ResetData();
    sync.paginatonCount = {{"Store_Topwear", 25}, {"Wardrobe_Topwear", 3}, {"Face_Hair style", 0}};
    sync.datasToFetchList = {{"Store", "Topwear", 2}, {"Wardrobe", "Topwear", 1}, {"Face", "Hair style", 1}};
    switch (kind) {
    case 0:
        sync.OnColorDataReceived(text);
        (void)sync.ColorCodesOf("sub");
        break;
    case 1: sync.OnInitDataResponse(text); break;
    case 2: {
        auto asked = sync.datasToFetchList;
        sync.ParseGetItemsData(text, sync.Generation(), asked);
        for (const auto& left : sync.datasToFetchList)
            if (left.page < 1) {
                std::fprintf(stderr, "the catalogue asks for page %d of %s\n", left.page, left.subCategory.c_str());
                std::abort();
            }
        break;
    }
    case 3: sync.OnBuyAnswer(text); break;
    default: try { (void)FromJson<PlayerCustomizationDefaultAssetLoaderData>(text);
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the loader logs the file and goes on
        }
        break;
    }
    sync.ResetData();
}

} // namespace

FUZZ_TARGET(avatar) {
    if (size < 1) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    int pick = data[0] % (settingsFiles.size() + 5);
    if (pick < static_cast<int>(settingsFiles.size()))
        Settings(settingsFiles[pick], text);
    else
        Answer(pick - static_cast<int>(settingsFiles.size()), text);
    return 0;
}
