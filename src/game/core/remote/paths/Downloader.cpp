/*
 * Loads one named asset from a bundle in a single routine: manifest request, version, cache
 * lookup, bundle request if needed, then unpacking. The version read from the manifest is the
 * cache key, so it has to be settled before the cache is asked. The result lands in one static
 * field shared by all callers, where a later download replaces an earlier one.
 */
#include "game/core/remote/paths/Downloader.h"

#include "base/Errors.h"
#include "base/Random.h"
#include "base/Text.h"
#include "game/core/remote/bundles/BundleCache.h"
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <cctype>

namespace Tarvo {

namespace {

using Kelvane::AssetBundles::AssetBundle;
using Kelvane::AssetBundles::BundleCache;
using Kelvane::AssetBundles::Hash128;
using Kelvane::AssetBundles::WebRequest;

/// A cache-busting query value: a random number in 0..9999999 as decimal text.
std::string CacheBuster() {
    return Format("{0}", Random::Value() * 9999999.0f);
}

std::string ErrorOf(const WebRequest& request) {
    const auto& response = request.Response();
    return response.error.empty() ? "HTTP/1.1 " + std::to_string(response.status) : response.error;
}

std::string Trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r");
    // Text of blanks alone gives an empty string; "\r" is cut too, so manifests with Windows line
    // ends work.
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

} // namespace

Hash128 Downloader::ManifestHash(std::string_view manifest) {
    std::size_t start = 0;
    for (int line = 0; line < 5; ++line) {
        // Each pass moves past one line break, so five passes end at the start of the sixth line;
        // fewer breaks give the invalid hash.
        start = manifest.find('\n', start);
        if (start == std::string_view::npos) return {};
        ++start;
    }
    // On a last line without a break, find gives npos and the oversized length is cut to the end
    // of the text.
    std::string_view sixth = manifest.substr(start, manifest.find('\n', start) - start);
    auto colon = sixth.find(':');
    if (colon == std::string_view::npos) return {};
    auto rest = sixth.substr(colon + 1);
    // The value ends at a second colon if there is one: "Hash: AB12 : x" yields "AB12", which then
    // fails the length test.
    std::string value = Trimmed(rest.substr(0, rest.find(':')));
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
    // Lower-casing came first, so upper-case digits pass; 32 digits of 4 bits make the 128 bits.
    bool hex = value.size() == 32 && value.find_first_not_of("0123456789abcdef") == std::string::npos;
    return hex ? Hash128{value} : Hash128{};
}

Routine Downloader::Download(std::string bundleURL, std::string assetName) {
    // Both Load and Store below need the cache, so nothing is requested until it is ready.
    co_await WaitUntil([] { return BundleCache::ready(); });

    auto manifest = WebRequest::Get(bundleURL + ".manifest?r=" + CacheBuster());
    co_await WaitUntil([manifest] { return manifest->IsDone(); });
    Hash128 hash;
    // The marker text tells a real manifest from another page answered with a good status.
    if (!manifest->Failed() && manifest->Response().body.find("ManifestFileVersion") != std::string::npos) {
        hash = ManifestHash(manifest->Response().body);
    } else {
        if (manifest->Failed())
            LogError("www error: " + ErrorOf(*manifest));
        else
            LogError("Manifest doesn't contain string 'ManifestFileVersion': " + bundleURL + ".manifest");
        // Without a usable manifest the version depends on address and asset name alone, so
        // repeated calls look up the same cache entry.
        hash = Hash128::Compute(bundleURL + assetName);
    }

    // The bundle cache keeps one file per address and version; a kept version needs no request.
    std::optional<std::string> bytes = BundleCache::Load(bundleURL, hash);
    if (!bytes) {
        auto bundle = WebRequest::Get(bundleURL + "?r=" + CacheBuster());
        co_await WaitUntil([bundle] { return bundle->IsDone(); });
        if (bundle->Failed()) {
            LogError("www error: " + ErrorOf(*bundle));
            co_return;
        }
        bytes = bundle->Response().body;
        // Bytes that do not parse are not stored, so a bad answer is not found in the cache next
        // time.
        if (AssetBundle::Parse(*bytes)) BundleCache::Store(bundleURL, hash, *bytes);
    }
    // Cleared only here, after the last early exit, so a failed request keeps the previous asset.
    loadedObject.reset();
    if (auto bundle = AssetBundle::Parse(*bytes)) loadedObject = bundle->LoadAsset(assetName);
}

} // namespace Tarvo
