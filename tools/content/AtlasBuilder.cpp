/*
 * Packs sprites into pages, copies their pixels there and writes a PNG and a JSON description for
 * each page. A sprite's index in the input ties it to its placement, and the page number ties
 * together a page's size, image and entries. All packing is done before the first file is written,
 * so a duplicate name or an oversized sprite leaves the folder untouched.
 */
#include "content/AtlasBuilder.h"

#include "content/AtlasPacker.h"
#include "content/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace content {

namespace fs = std::filesystem;

namespace {

/// Whole numbers stay whole in the JSON, so authored sizes read as the art was drawn.
nlohmann::ordered_json Number(double value) {
    // 64.0 is written as 64, while 0.5 stays as it is. The limit keeps the cast in range and
    // leaves infinities as doubles.
    if (value == std::floor(value) && std::abs(value) < 1e9) return int64_t(value);
    return value;
}

std::string PageName(const std::string& atlas, int page) {
    // The first page has no number: an atlas "ui" gives "ui", then "ui_1".
    return page == 0 ? atlas : fmt::format("{}_{}", atlas, page);
}

bool Opaque(const Image& pixels) {
    const std::vector<uint8_t>& bytes = pixels.Bytes();
    // Starts at the first alpha byte and steps from one texel to the next.
    for (size_t i = 3; i < bytes.size(); i += 4)
        if (bytes[i] != 255) return false;
    // An image without pixels passes the loop but does not count as opaque.
    return !bytes.empty();
}

} // namespace

std::vector<std::string> WriteAtlas(const std::string& atlas, const std::vector<RasterSprite>& sprites,
                                    const fs::path& dir, const AtlasLayout& layout,
                                    const std::set<std::string>& apart) {
    // Names are the keys of a page's entries, where a second sprite of the same name would replace
    // the first.
    std::set<std::string> names;
    for (const RasterSprite& s : sprites)
        if (!names.insert(s.name).second)
            throw std::runtime_error(fmt::format("atlas {} has two sprites named {}", atlas, s.name));
    // The sprites apart first, then the rest: each group on pages of its own.
    std::vector<std::vector<size_t>> groups(2);
    for (size_t i = 0; i < sprites.size(); ++i)
        groups[apart.contains(sprites[i].name) ? 0 : 1].push_back(i);
    // Drops an empty group, so that one group is packed alone. With no sprites at all, a single
    // empty group remains.
    if (groups[0].empty() || groups[1].empty()) groups = {groups[0].empty() ? groups[1] : groups[0]};
    PackedPages packed;
    packed.placements.resize(sprites.size());
    try {
        for (const std::vector<size_t>& group : groups) {
            std::vector<PackRect> sizes;
            // The border is added on both sides: a sprite 30 wide with an extrude of 2 takes 34.
            for (size_t i : group)
                sizes.push_back({0, 0, sprites[i].pixels.Width() + 2 * layout.extrude,
                                 sprites[i].pixels.Height() + 2 * layout.extrude});
            PackedPages pages = PackRects(sizes, layout.spacing, layout.maxPage);
            // Each group's pages count from 0, so they are shifted: if the first group filled
            // pages 0 and 1, the second group's page 0 becomes page 2.
            int first = int(packed.pageSizes.size());
            // group[k] is the sprite's index in the input, which keeps placements in step with
            // sprites.
            for (size_t k = 0; k < group.size(); ++k)
                packed.placements[group[k]] = {first + pages.placements[k].page, pages.placements[k].rect};
            packed.pageSizes.insert(packed.pageSizes.end(), pages.pageSizes.begin(), pages.pageSizes.end());
        }
    } catch (const std::invalid_argument&) {
        // Finds the sprite to name in the message; if none is too large, the packer's own error
        // goes on.
        for (const RasterSprite& s : sprites)
            if (s.pixels.Width() + 2 * layout.extrude > layout.maxPage ||
                s.pixels.Height() + 2 * layout.extrude > layout.maxPage)
                throw std::runtime_error(fmt::format("sprite {} is too large for a {}x{} atlas page", s.name,
                                                     layout.maxPage, layout.maxPage));
        throw;
    }

    std::vector<Image> pages;
    std::vector<std::map<std::string, std::string>> entries(packed.pageSizes.size());
    for (const PackRect& size : packed.pageSizes)
        pages.emplace_back(size.w, size.h);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const RasterSprite& s = sprites[i];
        const Placement& at = packed.placements[i];
        // The packed rectangle includes the border, so the art starts further in: at 12 for a
        // rectangle at 10 with an extrude of 2. The description gives this inner position.
        int x = at.rect.x + layout.extrude;
        int y = at.rect.y + layout.extrude;
        pages[size_t(at.page)].BlitExtruded(s.pixels, x, y, layout.extrude);
        const SpriteInfo& info = s.info;
        nlohmann::ordered_json sprite = {
            {"x", x},
            {"y", y},
            {"w", s.pixels.Width()},
            {"h", s.pixels.Height()},
            {"pivot", {Number(info.pivot[0]), Number(info.pivot[1])}},
            {"border",
             {Number(info.border[0]), Number(info.border[1]), Number(info.border[2]), Number(info.border[3])}},
            {"size", {Number(s.size[0]), Number(s.size[1])}}};
        // The game skips drawing what a sprite hides when it is opaque to its last texel and fills the screen.
        if (Opaque(s.pixels)) sprite["opaque"] = true;
        entries[size_t(at.page)][s.name] = sprite.dump();
    }

    std::vector<std::string> written;
    for (size_t p = 0; p < pages.size(); ++p) {
        std::string name = PageName(atlas, int(p));
        fs::path png = dir / (name + ".png");
        // The image is written beside its target and then swapped in, and before the JSON that
        // names it.
        WritePng(pages[p], TemporaryFor(png));
        ReplaceFile(TemporaryFor(png), png);
        // One sprite a line, sorted by name, so a changed sprite shows as a one-line diff.
        std::string json = fmt::format("{{\"texture\":{},\"scale\":{},\"sprites\":{{",
                                       nlohmann::json(name + ".png").dump(), nlohmann::json(layout.scale).dump());
        const char* separator = "\n";
        for (const auto& [sprite, fields] : entries[p]) {
            json += fmt::format("{}{}:{}", separator, nlohmann::json(sprite).dump(), fields);
            separator = ",\n";
        }
        // This string does not pass through fmt::format, so both braces are written: one closes
        // the sprites, the other the whole object.
        json += "\n}}\n";
        WriteFileAtomically(dir / (name + ".json"), json);
        written.push_back(name + ".png");
        written.push_back(name + ".json");
    }
    return written;
}

} // namespace content
