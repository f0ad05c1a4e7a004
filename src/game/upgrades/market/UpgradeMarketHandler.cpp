/*
 * Keeps the list of markets and decides when it is rebuilt. SetBaseUpgradeData rebuilds at once
 * from the built-in texts, putting a downloaded copy in place of a market where there is one.
 * SetRemoteUpgradeData only marks a rebuild as pending, and OnBeforeScreenChange carries it out on
 * the next move to the restaurant screen.
 */
#include "game/upgrades/market/UpgradeMarketHandler.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/screens/Screens.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace UI {

UpgradeMarketHandler::UpgradeMarketHandler(List<std::string> builtInTexts_, DownloadedText downloaded_)
    : builtInTexts(std::move(builtInTexts_)), downloaded(std::move(downloaded_)) {}

void UpgradeMarketHandler::SetBaseUpgradeData() {
    QelDebug::Log("setting upgrade data");
    // The new list is built aside and swapped in at the end, so an exception from a built-in text,
    // which is parsed outside the try, leaves the previous list in force.
    List<Shared<UpgradeMarket>> markets;
    for (const auto& text : builtInTexts) {
        auto market = MakeShared<UpgradeMarket>(FromJson<UpgradeMarket>(text));
        if (!market->upgradeJson) market->upgradeJson = MakeShared<UpgradeData>();
        // A failing download costs only its own replacement: market is reassigned after the copy
        // has parsed fully, so on an exception the built-in version is still the one added.
        try {
            std::string remote = downloaded ? downloaded(market->cuisineID) : std::string();
            if (!remote.empty() && remote != "NULL") {
                auto replacement = MakeShared<UpgradeMarket>(FromJson<UpgradeMarket>(remote));
                if (!replacement->upgradeJson) replacement->upgradeJson = MakeShared<UpgradeData>();
                market = replacement;
            }
        } catch (const std::exception& error) {
            QelDebug::LogError(Format("Error Uprade Market Data ID {0} - {1}", market->cuisineID, error.what()));
        }
        markets.Add(market);
    }
    baseUpgradeData = std::move(markets);
}

void UpgradeMarketHandler::SetRemoteUpgradeData() {
    // Set before the subscription check, so a later call arms another rebuild although the handler
    // is already attached. Without a screen flow the flag stays set and the next call tries to
    // subscribe again.
    rebuildPending = true;
    if (subscribed) return;
    if (auto flow = VxScreenFlow::_sMyscreenFlow) {
        flow->beforeScreenChanged.Add(this, &UpgradeMarketHandler::OnBeforeScreenChange);
        subscribed = true;
    }
}

void UpgradeMarketHandler::OnBeforeScreenChange(Screens target) {
    if (target != Screens::Resturant || !rebuildPending) return;
    // Several requests made before the move collapse into one rebuild, and later moves do nothing
    // until a new request.
    rebuildPending = false;
    QelDebug::Log("setting storage - upgrade data");
    SetBaseUpgradeData();
}

Shared<UpgradeMarket> UpgradeMarketHandler::GetUpgradeMarketData(const std::string& cuisineId) const {
    for (const auto& market : baseUpgradeData)
        if (market->cuisineID == cuisineId) return market;
    // Callers get an object even for an unknown id, recognisable by its empty cuisineID.
    return MakeShared<UpgradeMarket>();
}

List<std::string> UpgradeMarketHandler::ReadBuiltInTexts(const std::string& contentFolder) {
    namespace fs = std::filesystem;
    List<std::string> texts;
    fs::path folder = fs::path(contentFolder) / "upgrades";
    std::error_code error;
    if (!fs::is_directory(folder, error)) return texts;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no guaranteed order; sorting makes the order of the markets
    // repeatable, and GetUpgradeMarketData returns the first match.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        texts.Add(text.str());
    }
    return texts;
}

} // namespace UI
