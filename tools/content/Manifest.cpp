/*
 * Keeps the record of the last build as JSON: for each product its source stamps and output names,
 * under a format version. LoadManifest and SaveManifest must agree on that layout, and a change to
 * it needs a new version number. StampOf supplies the values that a later build compares with the
 * stored ones.
 */
#include "content/Manifest.h"

#include "content/Files.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace content {

namespace fs = std::filesystem;

namespace {

// Raise when the outputs' format or the way they are made changes, so old outputs are redone.
constexpr int kFormatVersion = 2;

} // namespace

Stamp StampOf(const fs::path& path) {
    return {fs::file_size(path), int64_t(fs::last_write_time(path).time_since_epoch().count())};
}

Manifest LoadManifest(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return {};
    // With exceptions turned off, a syntax error gives a discarded value, which the next check
    // turns into an empty manifest.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object() || json.value("version", 0) != kFormatVersion) return {};
    Manifest manifest;
    try {
        for (const auto& [key, value] : json.at("products").items()) {
            Product product;
            for (const auto& [source, stamp] : value.at("sources").items())
                product.sources[source] = {stamp.at(0).get<uintmax_t>(), stamp.at(1).get<int64_t>()};
            product.outputs = value.at("outputs").get<std::vector<std::string>>();
            manifest.products[key] = std::move(product);
        }
    } catch (const nlohmann::json::exception&) {
        // A missing key or wrong type drops the products read so far too, so no half-read manifest
        // is returned.
        return {};
    }
    return manifest;
}

void SaveManifest(const Manifest& manifest, const fs::path& path) {
    nlohmann::json products = nlohmann::json::object();
    for (const auto& [key, product] : manifest.products) {
        nlohmann::json sources = nlohmann::json::object();
        for (const auto& [source, stamp] : product.sources)
            sources[source] = {stamp.size, stamp.modified};
        products[key] = {{"sources", sources}, {"outputs", product.outputs}};
    }
    nlohmann::json json = {{"version", kFormatVersion}, {"products", products}};
    WriteFileAtomically(path, json.dump(1) + "\n");
}

} // namespace content
