/*
 * Computes content versions, walks the manifest for names, versions and dependencies, and reads
 * bundles from their JSON bytes. Look-ups that find nothing return an empty value instead of
 * throwing, so callers have to test the result.
 */
#include "game/core/remote/bundles/BundleTypes.h"

#include "base/Errors.h"
#include "base/Json.h"

#include <array>
#include <cstdio>

namespace Kelvane::AssetBundles {

Hash128 Hash128::Compute(std::string_view text) {
    // Two FNV-1a passes with different offsets give the two halves.
    std::array<std::uint64_t, 2> halves{0xcbf29ce484222325ull, 0x84222325cbf29ce4ull};
    for (auto& h : halves)
        for (unsigned char c : text) {
            h ^= c;
            h *= 0x100000001b3ull;
        }
    // 32 digits and the terminator; zero padding keeps the length that IsValid checks.
    char out[33];
    std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(halves[0]),
                  static_cast<unsigned long long>(halves[1]));
    return Hash128{out};
}

List<std::string> BundleManifest::GetAllAssetBundles() const {
    List<std::string> names;
    for (const auto& b : bundles)
        names.Add(b.name);
    return names;
}

Hash128 BundleManifest::GetAssetBundleHash(const std::string& name) const {
    int at = bundles.FindIndex([&](const ManifestEntry& b) { return b.name == name; });
    return at < 0 ? Hash128{} : Hash128{bundles[at].hash};
}

// Breadth-first: the open list grows while the loop walks it. With A needing B and C, and B
// needing D, the result is B, C, D. The check against found also ends cycles.
List<std::string> BundleManifest::GetAllDependencies(const std::string& name) const {
    List<std::string> found;
    List<std::string> open{name};
    for (int i = 0; i < open.Count(); ++i) {
        int at = bundles.FindIndex([&](const ManifestEntry& b) { return b.name == open[i]; });
        // A dependency missing from the manifest stays in the result but adds none of its own.
        if (at < 0) continue;
        for (const auto& dep : bundles[at].dependencies)
            if (dep != name && !found.Contains(dep)) {
                found.Add(dep);
                open.Add(dep);
            }
    }
    return found;
}

std::optional<AssetBundle> AssetBundle::Parse(std::string_view bytes) {
    AssetBundle bundle;
    try {
        FromJsonOverlay(bundle, bytes);
    } catch (const Error&) {
        return std::nullopt;
    }
    return bundle;
}

std::optional<std::string> AssetBundle::LoadAsset(const std::string& name) const {
    if (const auto* text = assets.Find(name)) return *text;
    return std::nullopt;
}

} // namespace Kelvane::AssetBundles
