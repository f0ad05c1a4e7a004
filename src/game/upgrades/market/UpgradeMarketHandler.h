#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Lifetime.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <functional>
#include <string>

enum class Screens : std::int32_t;

namespace UI {

/// The markets of every cuisine: the built-in documents, each replaced by its downloaded copy when one is stored.
/// Markets are shared: the screens fill the runtime fields of the very records held here until the next rebuild.
class UpgradeMarketHandler : public Lifetime {
public:
    /// The downloaded market text of a cuisine id; "" or "NULL" when none is stored. May throw.
    using DownloadedText = std::function<std::string(const std::string& cuisineId)>;

    /// The built-in market texts in asset order, and where downloaded copies are found.
    UpgradeMarketHandler(List<std::string> builtInTexts, DownloadedText downloaded);

    /// Rebuilds the market list from the built-in texts and the stored downloads.
    void SetBaseUpgradeData();
    /// Rebuilds the list just before the next move to the restaurant hub.
    void SetRemoteUpgradeData();
    /// The first market of that id; a new empty market, not added, when none matches.
    Shared<UpgradeMarket> GetUpgradeMarketData(const std::string& cuisineId) const;

    /// The before-screen-change handler that SetRemoteUpgradeData arms; only the hub triggers the rebuild.
    void OnBeforeScreenChange(Screens target);
    bool RebuildPending() const { return rebuildPending; }

    List<Shared<UpgradeMarket>> baseUpgradeData;

    /// The built-in market documents of a content folder's "upgrades" folder, in file-name order.
    static List<std::string> ReadBuiltInTexts(const std::string& contentFolder);

private:
    List<std::string> builtInTexts;
    DownloadedText downloaded;
    bool rebuildPending = false;
    bool subscribed = false;
};

} // namespace UI
