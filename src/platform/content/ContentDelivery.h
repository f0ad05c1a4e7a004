#pragma once
#include "base/Errors.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One downloadable file of a catalog, named by its key and found by its labels.
struct ContentEntry {
    std::string key;
    std::vector<std::string> labels;
    /// Relative to the catalog's base address.
    std::string file;
    int64_t size = 0;
    /// SHA-256 of the file, lower-case hexadecimal.
    std::string sha256;
    /// The key this file belongs to, or nothing: a size query or download of that key takes this file along.
    std::string partOf;
};

/// A download of several entries. The caller may hold it to read the progress each frame.
class ContentDownload {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    bool Succeeded() const { return done && error.empty(); }
    const std::string& Error() const { return error; }

protected:
    float progress = 0.0f;
    bool done = false;
    std::string error;
};

/// A failed operation of the content delivery, as its exception handlers receive it.
struct ContentException {
    /// The operation that failed: "Download" or "LoadCatalog".
    std::string operation;
    /// The operation named a key that no catalog holds.
    bool invalidKey = false;
    std::string message;
};

/// Content named by keys and labels in catalogs, downloaded on demand into a persistent cache. Entries that ship
/// in the build need no download. A download that is cut short or does not match its catalog's size and hash
/// fails and leaves nothing in the cache. Completions arrive in a later frame.
class ContentDelivery {
public:
    using ExceptionHandler = std::function<void(const ContentException&)>;

    virtual ~ContentDelivery() = default;

    /// The standard log of a failed operation: "<operation> failed: <message>" as an error.
    static void LogException(const ContentException& exception) {
        LogError(exception.operation + " failed: " + exception.message);
    }
    /// Every failure that is more than a missing connection (an unknown key, a catalog or file that arrived
    /// broken) goes to each handler in the order added; the standard log is the first and stays.
    void AddExceptionHandler(ExceptionHandler handler) { exceptionHandlers.push_back(std::move(handler)); }

    /// Reads a catalog (JSON) from an absolute address; its entries join those already known, a key of a later
    /// catalog replacing the earlier one. The catalogs it names in "catalogs" (addresses relative to its own) are
    /// read after it; onDone(loaded) once all have, loaded only when every one did.
    virtual void LoadCatalog(const std::string& url, std::function<void(bool loaded)> onDone) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    /// The keys of the entries that carry any of the labels, in catalog order.
    virtual std::vector<std::string> KeysWithLabels(const std::vector<std::string>& labels) const = 0;
    /// The keys whose entries are parts of the key (see ContentEntry::partOf), in catalog order.
    virtual std::vector<std::string> PartsOf(const std::string& key) const = 0;
    /// Bytes still to download for the keys and their parts; nothing when a key is unknown.
    virtual std::optional<int64_t> DownloadSize(const std::vector<std::string>& keys) const = 0;
    /// Downloads the keys and their parts that are not yet available. onDone runs once, with the finished download.
    virtual std::shared_ptr<const ContentDownload> Download(const std::vector<std::string>& keys,
                                                            std::function<void(const ContentDownload&)> onDone) = 0;
    /// Where the entry's file can be read: the shipped copy or the cached one; nothing before it is downloaded.
    virtual std::optional<std::string> LocalPath(const std::string& key) const = 0;
    /// Fetches every loaded catalog again and tells which have changed since they were loaded:
    /// onDone(checked, the addresses of the changed ones). Nothing is applied. checked is false when a catalog
    /// could not be fetched.
    virtual void CheckForCatalogUpdates(std::function<void(bool checked, std::vector<std::string> ids)> onDone) = 0;
    /// Advances the progress of running downloads; the frame loop calls it once per frame.
    virtual void Poll() = 0;
    /// Forgets every downloaded file, so that each is downloaded again when it is next needed. Answers whether the
    /// cache is empty now; a delivery that keeps no cache has nothing to forget.
    virtual bool ClearCache() { return true; }
    /// Forgets the downloaded file of the key (not a copy that ships with the build), so that the key is
    /// downloaded again when it is next needed: a copy that was damaged after its download is fetched anew.
    /// Answers whether the key is downloaded content at all (known and not shipped).
    virtual bool Forget(const std::string& key) {
        (void)key;
        return false;
    }
    /// What the copies of a catalog and of the catalogs it names, kept at their last loads, say: a view of its own
    /// that answers the lookups (keys, labels, parts, local paths) as this delivery would have after loading them,
    /// fetching nothing and changing nothing here. It is what the catalog most likely says again, to start work on
    /// before its answer comes; that work is of use only where the answer names the same files. Nothing when
    /// this delivery keeps no copies or one of them is missing or does not read.
    virtual std::unique_ptr<const ContentDelivery> KeptCatalog(const std::string& url) const {
        (void)url;
        return nullptr;
    }

protected:
    void ReportException(const ContentException& exception) const {
        for (const auto& handler : exceptionHandlers)
            handler(exception);
    }

private:
    std::vector<ExceptionHandler> exceptionHandlers{&ContentDelivery::LogException};
};

} // namespace platform
