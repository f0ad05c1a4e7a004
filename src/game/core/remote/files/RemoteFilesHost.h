#pragma once
#include <string>
#include <string_view>

/// What the remote-files download needs of the rest of the game: the player's place, the content-file store,
/// event reporting, and the owners of the downloaded lists. The player-state facade answers.
class RemoteFilesHost {
public:
    virtual ~RemoteFilesHost() = default;

    virtual std::string GetCurrentCuisineID() const = 0;
    virtual std::string GetCurrentLevelID() const = 0;
    /// Whether a content file of this name is stored.
    virtual bool IsFileExist(std::string_view fileName) const = 0;
    /// Stores a downloaded text as a content file; false when it could not be stored.
    virtual bool SaveFileByName(std::string_view content, std::string_view fileName) = 0;

    virtual void FireTechEvent(std::string_view name, std::string_view information) = 0;
    virtual void FireAnalyticsEvent(std::string_view name) = 0;

    /// The upgrade-market data is rebuilt from the stored files at the next switch to the restaurant screen.
    virtual void SetRemoteUpgradeData() = 0;
    virtual void DCFilesLoaded(bool success, bool newlyDownloaded) = 0;
    virtual void AchFilesLoaded(bool success, bool newlyDownloaded) = 0;
    /// The reward documents are read again from the stored files, then the chest rewards are told.
    virtual void RewardFilesLoaded() = 0;
};
