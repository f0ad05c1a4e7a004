#pragma once
#include "platform/content/ContentDelivery.h"
#include "platform/net/HttpClient.h"

#include <map>
#include <set>

namespace platform {
class FileStore;
}

namespace local {

/// ContentDelivery over HTTP with a cache folder of files named by their hashes, so that a new version of an
/// entry is a new file and a cached file is never downloaded again. Entries whose file exists in the shipped
/// folder (same relative path) count as available. Requests go out under the service name "cdn". A catalog that
/// cannot be fetched loads from the copy kept at its last successful load.
class CachedContentDelivery : public platform::ContentDelivery {
public:
    /// shipped may be null. Both stores and the client must outlive this object; its requests end with it.
    CachedContentDelivery(platform::HttpClient& http, platform::FileStore& cache, const platform::FileStore* shipped);
    ~CachedContentDelivery() override;
    CachedContentDelivery(const CachedContentDelivery&) = delete;
    CachedContentDelivery& operator=(const CachedContentDelivery&) = delete;

    void LoadCatalog(const std::string& url, std::function<void(bool loaded)> onDone) override;
    bool HasKey(const std::string& key) const override;
    std::vector<std::string> KeysWithLabels(const std::vector<std::string>& labels) const override;
    std::vector<std::string> PartsOf(const std::string& key) const override;
    std::optional<int64_t> DownloadSize(const std::vector<std::string>& keys) const override;
    std::shared_ptr<const platform::ContentDownload>
    Download(const std::vector<std::string>& keys,
             std::function<void(const platform::ContentDownload&)> onDone) override;
    std::optional<std::string> LocalPath(const std::string& key) const override;
    bool Forget(const std::string& key) override;
    void CheckForCatalogUpdates(std::function<void(bool checked, std::vector<std::string> ids)> onDone) override;
    bool ClearCache() override;
    void Poll() override;
    std::unique_ptr<const platform::ContentDelivery> KeptCatalog(const std::string& url) const override;

    /// Parses a catalog's text; throws std::runtime_error naming what is wrong.
    static std::vector<platform::ContentEntry> ParseCatalog(const std::string& text);
    /// The catalogs a catalog's text names in "catalogs", relative to its own address; throws std::runtime_error
    /// for a list that is not of relative paths.
    static std::vector<std::string> IncludedCatalogs(const std::string& text);

private:
    struct Known {
        platform::ContentEntry entry;
        std::string baseUrl;
    };
    struct Running;

    /// Adds the entries of a catalog's text; throws std::runtime_error as ParseCatalog does.
    void AddCatalog(const std::string& url, const std::string& text);
    /// The last text that loaded from an address is kept in the cache, so that what was downloaded stays
    /// usable on a launch without a connection.
    void KeepCatalog(const std::string& url, const std::string& text);
    bool LoadKeptCatalog(const std::string& url, std::vector<std::string>* included);
    /// The kept copies of a catalog and of those it names, in the order a load reads them; false when one is
    /// missing or does not read.
    bool LoadKeptCatalogs(const std::string& url);
    bool IsAvailable(const Known& known) const;
    /// Whether the cache holds the entry's file at its full size.
    bool Cached(const platform::ContentEntry& entry) const;
    /// The keys with their parts, each once; nothing when a key is unknown (its name in `unknown`).
    std::vector<std::string> WithParts(const std::vector<std::string>& keys, std::string* unknown) const;
    /// Loads the catalogs of a loaded one, one after the other; onDone(every one loaded).
    void LoadIncluded(std::vector<std::string> urls, bool loaded, std::function<void(bool)> onDone);
    void FileArrived(const std::shared_ptr<Running>& download, const Known& known, platform::HttpRequestId id,
                     const platform::HttpResponse& answer);

    platform::HttpClient& http;
    platform::FileStore& cache;
    const platform::FileStore* shipped;
    /// Each loaded catalog's address with the SHA-256 of the text it was loaded from, in load order.
    std::vector<std::pair<std::string, std::string>> catalogs;
    std::vector<std::string> order;
    std::map<std::string, Known> entries;
    std::vector<std::shared_ptr<Running>> running;
    std::set<platform::HttpRequestId> requests;
};

} // namespace local
