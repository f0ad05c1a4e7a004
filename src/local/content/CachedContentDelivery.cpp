/*
 * Finds content by key, first in the shipped folder and then in a cache of downloaded files named
 * by their SHA-256, and downloads what neither holds. LoadCatalog comes first: it fills the
 * entries that lookups and downloads read, and falls back on a kept copy when the fetch fails.
 * Download sends one request per missing file, FileArrived verifies and stores each, and Poll
 * reports the download once no request is left. The ids in `requests` let the destructor cancel
 * what is still under way, because the callbacks hold a pointer to this object.
 */
#include "local/content/CachedContentDelivery.h"

#include "local/Sha256.h"

#include "platform/files/FileStore.h"
#include "platform/files/RelativePath.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace local {

namespace {

using Json = nlohmann::json;

// Upper-case digits are refused, since hashes are compared as text with the lower-case output of
// Sha256Hex and also name the cache files.
bool IsSha256(const std::string& text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The folder part of an address, ending with its slash, to which relative names are appended. The
// search runs backwards from the question mark, so a slash inside the query is passed over:
// "cdn/main.json?v=a/b" gives "cdn/". Without a query it starts at the end.
std::string BaseOf(const std::string& url) {
    auto query = url.find('?');
    auto slash = url.rfind('/', query);
    return slash == std::string::npos ? url : url.substr(0, slash + 1);
}

/// Where the last catalog text that loaded from an address is kept: under the address without its scheme, host
/// and query, since the local server's port changes from launch to launch.
std::string StoredCatalogName(const std::string& url) {
    std::string path = url;
    if (auto scheme = path.find("://"); scheme != std::string::npos) {
        auto slash = path.find('/', scheme + 3);
        path = slash == std::string::npos ? std::string() : path.substr(slash + 1);
    }
    if (auto query = path.find('?'); query != std::string::npos) path.resize(query);
    return "catalogs/" + Sha256Hex(path) + ".json";
}

} // namespace

// One download under way, shared by the list `running`, the request callbacks and the caller. An
// empty error stands for success, and an empty `inFlight` tells Poll that the download has ended.
struct CachedContentDelivery::Running : platform::ContentDownload {
    std::function<void(const platform::ContentDownload&)> onDone;
    int64_t totalBytes = 0;
    int64_t arrivedBytes = 0;
    std::map<platform::HttpRequestId, int64_t> inFlight;

    void Fail(std::string why) {
        if (error.empty()) error = std::move(why);
    }
    // Progress is weighted by size: with 40 of 100 bytes arrived and a file of 60 half loaded, it
    // is (40 + 0.5 * 60) / 100 = 0.7. A total of zero leaves it untouched, which also avoids a
    // division by zero.
    void Update(const platform::HttpClient& http) {
        if (totalBytes <= 0) return;
        double bytes = static_cast<double>(arrivedBytes);
        for (const auto& [id, size] : inFlight)
            bytes += http.Progress(id) * static_cast<double>(size);
        progress = static_cast<float>(std::min(1.0, bytes / static_cast<double>(totalBytes)));
    }
    // A failed download keeps the progress it had reached; a successful one ends at exactly 1,
    // even when it had no bytes to fetch.
    void Complete() {
        progress = error.empty() ? 1.0f : progress;
        done = true;
    }
};

CachedContentDelivery::CachedContentDelivery(platform::HttpClient& http, platform::FileStore& cache,
                                             const platform::FileStore* shipped)
    : http(http), cache(cache), shipped(shipped) {}

CachedContentDelivery::~CachedContentDelivery() {
    for (auto id : requests)
        http.Cancel(id);
}

// Checks every entry before returning any, so one bad entry refuses the whole catalog. The parser
// is told not to throw: broken text comes back as discarded and gets the same error as a wrong
// shape.
std::vector<platform::ContentEntry> CachedContentDelivery::ParseCatalog(const std::string& text) {
    Json catalog = Json::parse(text, nullptr, false);
    if (catalog.is_discarded() || !catalog.is_object() || !catalog.contains("entries") ||
        !catalog["entries"].is_array())
        throw std::runtime_error("The catalog is not an object with a list \"entries\"");
    std::vector<platform::ContentEntry> entries;
    for (const auto& item : catalog["entries"]) {
        platform::ContentEntry entry;
        try {
            entry.key = item.at("key").get<std::string>();
            entry.file = item.at("file").get<std::string>();
            entry.size = item.at("size").get<int64_t>();
            entry.sha256 = item.at("sha256").get<std::string>();
            if (item.contains("labels")) entry.labels = item["labels"].get<std::vector<std::string>>();
            if (item.contains("partOf")) entry.partOf = item["partOf"].get<std::string>();
        } catch (const Json::exception& error) {
            throw std::runtime_error(std::string("A catalog entry is incomplete: ") + error.what());
        }
        if (entry.key.empty()) throw std::runtime_error("A catalog entry has no key");
        if (entry.size < 0) throw std::runtime_error("The entry " + entry.key + " has a negative size");
        if (!IsSha256(entry.sha256)) throw std::runtime_error("The entry " + entry.key + " has no SHA-256");
        try {
            platform::CheckRelativePath(entry.file);
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error("The entry " + entry.key + " names a bad file: " + error.what());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Text that is not an object gives an empty list here without an error, because ParseCatalog,
// called on the same text next, is what refuses it. A list that is there but malformed does throw.
std::vector<std::string> CachedContentDelivery::IncludedCatalogs(const std::string& text) {
    Json catalog = Json::parse(text, nullptr, false);
    std::vector<std::string> included;
    if (catalog.is_discarded() || !catalog.is_object() || !catalog.contains("catalogs")) return included;
    if (!catalog["catalogs"].is_array()) throw std::runtime_error("The catalog's \"catalogs\" is not a list");
    for (const auto& item : catalog["catalogs"]) {
        if (!item.is_string()) throw std::runtime_error("The catalog names a catalog that is not a path");
        try {
            platform::CheckRelativePath(item.get<std::string>());
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(std::string("The catalog names a bad catalog: ") + error.what());
        }
        included.push_back(item.get<std::string>());
    }
    return included;
}

// Loads the catalogs one after another, each started from the callback of the one before. As
// LoadCatalog calls back only after its own included catalogs, the order is depth first, and a
// later catalog's entry replaces an earlier one with the same key. A failure does not stop the
// rest but makes the final answer false.
void CachedContentDelivery::LoadIncluded(std::vector<std::string> urls, bool loaded, std::function<void(bool)> onDone) {
    if (urls.empty()) {
        if (onDone) onDone(loaded);
        return;
    }
    std::string next = urls.front();
    urls.erase(urls.begin());
    LoadCatalog(next, [this, urls = std::move(urls), loaded, onDone = std::move(onDone)](bool ok) mutable {
        LoadIncluded(std::move(urls), loaded && ok, std::move(onDone));
    });
}

void CachedContentDelivery::LoadCatalog(const std::string& url, std::function<void(bool loaded)> onDone) {
    platform::HttpRequest request{platform::HttpMethod::Get, url};
    request.service = "cdn";
    request.timeoutSeconds = 30;
    // The id is known only when Send returns, so the callback reads it through this shared slot,
    // filled just below. The callback must therefore not run inside Send.
    auto slot = std::make_shared<platform::HttpRequestId>(0);
    auto id = http.Send(std::move(request), [this, url, onDone, slot](const platform::HttpResponse& answer) {
        requests.erase(*slot);
        bool loaded = false;
        std::vector<std::string> included;
        if (answer.IsOk()) {
            try {
                // The included names are read first: if they are bad, this throws before
                // AddCatalog has changed any entry.
                included = IncludedCatalogs(answer.body);
                AddCatalog(url, answer.body);
                loaded = true;
            } catch (const std::runtime_error& error) {
                included.clear();
                ReportException({"LoadCatalog", false, url + ": " + error.what()});
            }
            // Kept only after it was accepted, so a broken answer does not replace a good copy
            // from an earlier launch. Such an answer fails the load; the kept copy is used only
            // when the fetch itself failed.
            if (loaded) KeepCatalog(url, answer.body);
        } else {
            loaded = LoadKeptCatalog(url, &included);
        }
        for (auto& name : included)
            name = BaseOf(url) + name;
        LoadIncluded(std::move(included), loaded, onDone);
    });
    *slot = id;
    requests.insert(id);
}

// ParseCatalog throws before the first change, so a bad catalog leaves the entries as they were. A
// key already known gets the new entry but keeps its place in `order`.
void CachedContentDelivery::AddCatalog(const std::string& url, const std::string& text) {
    for (auto& entry : ParseCatalog(text)) {
        if (!entries.contains(entry.key)) order.push_back(entry.key);
        std::string key = entry.key;
        entries[key] = Known{std::move(entry), BaseOf(url)};
    }
    std::erase_if(catalogs, [&](const auto& catalog) { return catalog.first == url; });
    catalogs.emplace_back(url, Sha256Hex(text));
}

void CachedContentDelivery::KeepCatalog(const std::string& url, const std::string& text) {
    try {
        cache.Write(StoredCatalogName(url), text);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): keeping a copy is best effort
        // Nothing is lost but the use of this catalog on a later launch without a connection.
    }
}

bool CachedContentDelivery::LoadKeptCatalog(const std::string& url, std::vector<std::string>* included) {
    std::optional<std::string> text;
    try {
        text = cache.Read(StoredCatalogName(url));
    } catch (const std::exception&) {
        return false;
    }
    if (!text) return false;
    try {
        auto names = IncludedCatalogs(*text);
        AddCatalog(url, *text);
        *included = std::move(names);
        return true;
    } catch (const std::runtime_error&) {
        // A damaged copy counts as none: the load fails as the fetch did.
        return false;
    }
}

// Unlike the fetching path, this gives up at the first copy that is missing or damaged, though
// entries added before it stay. KeptCatalog therefore runs it on a fresh object and throws that
// away on failure.
bool CachedContentDelivery::LoadKeptCatalogs(const std::string& url) {
    std::vector<std::string> included;
    if (!LoadKeptCatalog(url, &included)) return false;
    for (const auto& name : included)
        if (!LoadKeptCatalogs(BaseOf(url) + name)) return false;
    return true;
}

std::unique_ptr<const platform::ContentDelivery> CachedContentDelivery::KeptCatalog(const std::string& url) const {
    // Its lookups read the same stores; it sends nothing, so the client is never used.
    auto kept = std::make_unique<CachedContentDelivery>(http, cache, shipped);
    if (!kept->LoadKeptCatalogs(url)) return nullptr;
    return kept;
}

bool CachedContentDelivery::HasKey(const std::string& key) const {
    return entries.contains(key);
}

std::vector<std::string> CachedContentDelivery::KeysWithLabels(const std::vector<std::string>& labels) const {
    std::vector<std::string> keys;
    for (const auto& key : order) {
        const auto& entryLabels = entries.at(key).entry.labels;
        for (const auto& label : labels)
            if (std::find(entryLabels.begin(), entryLabels.end(), label) != entryLabels.end()) {
                keys.push_back(key);
                break;
            }
    }
    return keys;
}

// Goes one level deep: parts of a part are not included. An entry that names itself as its whole
// is left out.
std::vector<std::string> CachedContentDelivery::PartsOf(const std::string& key) const {
    std::vector<std::string> parts;
    for (const auto& name : order)
        if (name != key && entries.at(name).entry.partOf == key) parts.push_back(name);
    return parts;
}

// Puts each key before its own parts and lists nothing twice. One unknown key empties the whole
// result and is named in `unknown`, so the caller gets all or nothing.
std::vector<std::string> CachedContentDelivery::WithParts(const std::vector<std::string>& keys,
                                                          std::string* unknown) const {
    std::vector<std::string> all;
    std::set<std::string> seen;
    for (const auto& key : keys) {
        if (!entries.contains(key)) {
            if (unknown) *unknown = key;
            return {};
        }
        if (seen.insert(key).second) all.push_back(key);
        for (const auto& part : PartsOf(key))
            if (seen.insert(part).second) all.push_back(part);
    }
    return all;
}

bool CachedContentDelivery::IsAvailable(const Known& known) const {
    if (shipped != nullptr && shipped->Exists(known.entry.file)) return true;
    return Cached(known.entry);
}

bool CachedContentDelivery::Cached(const platform::ContentEntry& entry) const {
    if (!cache.Exists(entry.sha256)) return false;
    // A copy cut short after its download (a disk that failed, a machine turned off as it wrote) is none: its key
    // downloads again. One damaged in place at its full size counts until a load finds it out and forgets it.
    std::error_code error;
    auto size = std::filesystem::file_size(cache.FullPath(entry.sha256), error);
    return !error && size == static_cast<std::uintmax_t>(entry.size);
}

// Nothing means an unknown key, while 0 means that all files are at hand. Files are counted by
// hash, so two keys with the same 500-byte content add 500, not 1000, just as Download fetches
// them once.
std::optional<int64_t> CachedContentDelivery::DownloadSize(const std::vector<std::string>& keys) const {
    int64_t bytes = 0;
    std::set<std::string> counted;
    std::string unknown;
    auto all = WithParts(keys, &unknown);
    if (!unknown.empty()) return std::nullopt;
    for (const auto& key : all) {
        auto it = entries.find(key);
        if (!IsAvailable(it->second) && counted.insert(it->second.entry.sha256).second) bytes += it->second.entry.size;
    }
    return bytes;
}

std::optional<std::string> CachedContentDelivery::LocalPath(const std::string& key) const {
    auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    const auto& entry = it->second.entry;
    if (shipped != nullptr && shipped->Exists(entry.file)) return shipped->FullPath(entry.file);
    if (Cached(entry)) return cache.FullPath(entry.sha256);
    return std::nullopt;
}

// The result reaches `onDone` from a later Poll, even for an unknown key or when nothing is
// missing: with no request in flight, the next Poll ends the download.
std::shared_ptr<const platform::ContentDownload>
CachedContentDelivery::Download(const std::vector<std::string>& keys,
                                std::function<void(const platform::ContentDownload&)> onDone) {
    auto download = std::make_shared<Running>();
    download->onDone = std::move(onDone);
    running.push_back(download);
    std::vector<const Known*> needed;
    std::set<std::string> hashes;
    std::string unknown;
    auto all = WithParts(keys, &unknown);
    if (!unknown.empty()) {
        download->Fail("Unknown content key " + unknown);
        ReportException({"Download", true, download->Error()});
        return download;
    }
    for (const auto& key : all) {
        auto it = entries.find(key);
        if (!IsAvailable(it->second) && hashes.insert(it->second.entry.sha256).second) needed.push_back(&it->second);
    }
    for (const Known* known : needed)
        download->totalBytes += known->entry.size;
    for (const Known* known : needed) {
        platform::HttpRequest request{platform::HttpMethod::Get, known->baseUrl + known->entry.file};
        request.service = "cdn";
        auto slot = std::make_shared<platform::HttpRequestId>(0);
        // The entry is copied into the callback, because a catalog loaded in the meantime may
        // overwrite the one in the map.
        auto id =
            http.Send(std::move(request), [this, download, copy = *known, slot](const platform::HttpResponse& answer) {
                FileArrived(download, copy, *slot, answer);
            });
        *slot = id;
        requests.insert(id);
        download->inFlight[id] = known->entry.size;
    }
    return download;
}

void CachedContentDelivery::FileArrived(const std::shared_ptr<Running>& download, const Known& known,
                                        platform::HttpRequestId id, const platform::HttpResponse& answer) {
    requests.erase(id);
    download->inFlight.erase(id);
    const auto& entry = known.entry;
    std::string problem;
    if (!answer.IsOk())
        problem = answer.error.empty() ? "status " + std::to_string(answer.status) : answer.error;
    else if (static_cast<int64_t>(answer.body.size()) != entry.size)
        problem = "the file was cut short";
    else if (Sha256Hex(answer.body) != entry.sha256)
        problem = "the file does not match its hash";
    // Only a verified file enters the cache, and atomically, so a failed download leaves nothing behind.
    if (problem.empty()) {
        try {
            cache.Write(entry.sha256, answer.body);
        } catch (const std::exception& error) {
            problem = error.what();
        }
    }
    if (!problem.empty()) {
        download->Fail("Download of " + entry.key + " failed: " + problem);
        // A missing connection is an ordinary failed download; a file that arrived broken is a fault.
        if (answer.IsOk()) ReportException({"Download", false, "Download of " + entry.key + " failed: " + problem});
    }
    // Failed files count too, so the progress does not drop when their request leaves `inFlight`.
    download->arrivedBytes += entry.size;
}

// Fetches each loaded catalog again and compares hashes; the new text is not loaded, the answer is
// the addresses that changed. One failed fetch makes the check fail as a whole and lists no
// address. With no catalog loaded it calls back before returning.
void CachedContentDelivery::CheckForCatalogUpdates(
    std::function<void(bool checked, std::vector<std::string> ids)> onDone) {
    struct Check {
        std::size_t waiting = 0;
        bool checked = true;
        std::vector<std::string> changed;
        std::function<void(bool, std::vector<std::string>)> onDone;
    };
    auto check = std::make_shared<Check>();
    check->onDone = std::move(onDone);
    check->waiting = catalogs.size();
    // One slot per catalog keeps the addresses in catalog order whatever order the answers come
    // in; an empty slot means unchanged.
    check->changed.resize(catalogs.size());
    if (catalogs.empty()) {
        if (check->onDone) check->onDone(true, {});
        return;
    }
    for (std::size_t index = 0; index < catalogs.size(); ++index) {
        const auto& [url, hash] = catalogs[index];
        platform::HttpRequest request{platform::HttpMethod::Get, url};
        request.service = "cdn";
        request.timeoutSeconds = 30;
        auto slot = std::make_shared<platform::HttpRequestId>(0);
        // Address and hash are captured as copies, since `catalogs` may change before the answer.
        auto id =
            http.Send(std::move(request), [this, check, index, url, hash, slot](const platform::HttpResponse& answer) {
                requests.erase(*slot);
                if (!answer.IsOk())
                    check->checked = false;
                else if (Sha256Hex(answer.body) != hash)
                    check->changed[index] = url;
                if (--check->waiting > 0) return;
                std::vector<std::string> ids;
                for (auto& changed : check->changed)
                    if (!changed.empty()) ids.push_back(std::move(changed));
                if (check->onDone) check->onDone(check->checked, check->checked ? ids : std::vector<std::string>{});
            });
        *slot = id;
        requests.insert(id);
    }
}

void CachedContentDelivery::Poll() {
    // Callbacks run after the list has been cleaned up, because one that starts another download
    // adds to `running`, which must not happen during erase_if.
    std::vector<std::shared_ptr<Running>> finished;
    std::erase_if(running, [&](const std::shared_ptr<Running>& download) {
        download->Update(http);
        if (!download->inFlight.empty()) return false;
        finished.push_back(download);
        return true;
    });
    for (auto& download : finished) {
        download->Complete();
        if (download->onDone) download->onDone(*download);
    }
}

// Drops the cached file so that the key downloads again; the entry stays known. Keys with the same
// content share the file and lose it too. The answer is false for an unknown key or a shipped
// file, and true even when nothing was cached.
bool CachedContentDelivery::Forget(const std::string& key) {
    auto it = entries.find(key);
    if (it == entries.end()) return false;
    const auto& entry = it->second.entry;
    if (shipped != nullptr && shipped->Exists(entry.file)) return false;
    if (cache.Exists(entry.sha256)) cache.Delete(entry.sha256);
    return true;
}

bool CachedContentDelivery::ClearCache() {
    bool cleared = true;
    // Downloaded files are named by their hashes; the stored catalogs stay, so the entries stay known.
    for (const auto& name : cache.ListFiles())
        if (name.size() == 64 && name.find_first_not_of("0123456789abcdef") == std::string::npos && !cache.Delete(name))
            cleared = false;
    return cleared;
}

} // namespace local
