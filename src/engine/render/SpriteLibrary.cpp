/*
 * Reads atlas page descriptions into a table of sprites by name, and gives back or prefetches the
 * textures behind them. Both LoadAtlas calls end in ReadPage, which checks the rectangles, works
 * out how much of the image to keep, and makes one FileTexture that the page's sprites share. The
 * library's tables change only once the whole page has been read, so a malformed page adds no
 * sprites. Run-time sprites live in the same table and are told apart by their names in `added`.
 * Releasing a page leaves its sprites and the version as they are.
 */
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureParts.h"

#include <atomic>

#include "base/Json.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace render {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Can't read " + path.string() + ".");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

float Num(const JsonValue& node) {
    return static_cast<float>(node.AsDouble());
}

Vec2 Pair(const JsonValue& node) {
    return {Num(node.At(0)), Num(node.At(1))};
}

struct PageRect {
    float x, y, w, h;
};

// Reads a sprite's rectangle in image texels and refuses one that is empty or crosses the image's
// edge. Touching the edge is allowed: in an image 1024 wide, x = 1000 with w = 24 passes and w =
// 25 throws.
PageRect ReadRect(const std::string& name, const JsonValue& entry, std::pair<int, int> imageSize) {
    PageRect r{Num(entry["x"]), Num(entry["y"]), Num(entry["w"]), Num(entry["h"])};
    // Written so that a NaN fails too.
    if (!(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= static_cast<float>(imageSize.first) &&
          r.y + r.h <= static_cast<float>(imageSize.second)))
        throw std::runtime_error("The sprite " + name + " lies outside its atlas.");
    return r;
}

Sprite ReadSprite(const std::string& name, const JsonValue& entry, PageRect r,
                  const std::shared_ptr<const FileTexture>& texture, FileRegion region, float scale) {
    Sprite sprite;
    sprite.name = name;
    sprite.texture = texture;
    // Coordinates count in the region the texture keeps, whatever size it keeps it at.
    float tw = static_cast<float>(region.width), th = static_cast<float>(region.height);
    // Rows count from the top, so the lower-left corner takes the larger v. In a 512x256 region, a
    // rectangle at (128, 64) of 128x64 gets uvMin (0.25, 0.5) and uvMax (0.5, 0.25).
    sprite.uvMin = {r.x / tw, (r.y + r.h) / th};
    sprite.uvMax = {(r.x + r.w) / tw, r.y / th};
    // Without an authored size, the texels are divided by the page's scale: 200x100 texels at
    // scale 2 make a sprite of 100x50 px.
    sprite.size = entry.Contains("size") ? Pair(entry["size"]) : Vec2{r.w / scale, r.h / scale};
    if (entry.Contains("pivot")) sprite.pivot = Pair(entry["pivot"]);
    if (entry.Contains("border")) {
        const JsonValue& b = entry["border"];
        sprite.border = {Num(b.At(0)), Num(b.At(1)), Num(b.At(2)), Num(b.At(3))};
    }
    sprite.opaque = entry.Contains("opaque") && entry["opaque"].AsBool();
    return sprite;
}

/// Texels kept beyond the last sprite's edge, so that smooth sampling at the edge still sees the page's margin.
constexpr int pageMargin = 2;

/// What a page's texture keeps of its file: what its sprites cover, at no more detail than the screen shows.
FileRegion KeptRegion(const std::vector<PageRect>& rects, std::pair<int, int> imageSize, float scale, float detail) {
    // Starting at 1x1 gives a page without sprites a region too, and keeps the lower bound of the
    // clamps below from passing the upper one.
    FileRegion region{1, 1, 0, 0};
    for (const PageRect& r : rects) {
        // The region starts at the image's top-left corner and is trimmed only at the right and
        // bottom, so sprite rectangles need no shifting.
        region.width = std::max(region.width, static_cast<int>(std::ceil(r.x + r.w)) + pageMargin);
        region.height = std::max(region.height, static_cast<int>(std::ceil(r.y + r.h)) + pageMargin);
    }
    // The margin may reach past the image, so the region is cut back to what the file holds.
    region.width = std::min(region.width, imageSize.first);
    region.height = std::min(region.height, imageSize.second);
    // With scale 2 and detail 1, half is kept: a region 501 wide is stored 251 wide. The cap at 1
    // means a page coarser than the screen is not enlarged.
    float keep = detail > 0 ? std::min(1.0f, detail / scale) : 1.0f;
    region.keptWidth =
        std::clamp(static_cast<int>(std::ceil(static_cast<float>(region.width) * keep)), 1, region.width);
    region.keptHeight =
        std::clamp(static_cast<int>(std::ceil(static_cast<float>(region.height) * keep)), 1, region.height);
    return region;
}

/// The scale of a page, checked.
float PageScale(const JsonValue& root, const std::filesystem::path& jsonFile) {
    float scale = root.Contains("scale") ? Num(root["scale"]) : 1.0f;
    // The negated test also refuses NaN. Sizes and detail are divided by this scale, so zero can't
    // pass either.
    if (!(scale > 0)) throw std::runtime_error("The atlas " + jsonFile.string() + " has a scale that isn't positive.");
    return scale;
}

} // namespace

// Does not look in pageFiles: reading the same page again throws in ReadPage at the first sprite
// name already known.
void SpriteLibrary::LoadAtlas(const std::filesystem::path& jsonFile) {
    ReadPage(jsonFile, nullptr);
}

bool SpriteLibrary::LoadAtlas(const std::filesystem::path& jsonFile, const std::filesystem::path& texture) {
    // Pages are recognised by the text of their path, whichever LoadAtlas read them. Another
    // spelling of the same path counts as a different page.
    if (pageFiles.contains(jsonFile.string())) return false;
    ReadPage(jsonFile, &texture);
    return true;
}

void SpriteLibrary::ReadPage(const std::filesystem::path& jsonFile, const std::filesystem::path* texture) {
    JsonValue root = ParseJson(ReadFile(jsonFile));
    float scale = PageScale(root, jsonFile);
    std::filesystem::path texturePath = texture ? *texture : jsonFile.parent_path() / root["texture"].AsString();
    auto imageSize = ImageFileSize(texturePath.string());

    const JsonValue& entries = root["sprites"];
    if (!entries.IsObject()) throw std::runtime_error("The atlas " + jsonFile.string() + " lists no sprites.");
    std::vector<PageRect> rects;
    for (int i = 0; i < entries.Size(); ++i) {
        const std::string& name = entries.KeyAt(i);
        // The table also holds run-time sprites, so a page can't take a name given to Add or
        // Replace either.
        if (sprites.contains(name))
            throw std::runtime_error("The sprite " + name + " is defined twice (again in " + jsonFile.string() + ").");
        rects.push_back(ReadRect(name, entries.At(i), imageSize));
    }
    // Uses the detail set at this moment. A later SetDetail does not change pages already read.
    FileRegion region = KeptRegion(rects, imageSize, scale, detail);
    auto pageTexture = std::make_shared<const FileTexture>(texturePath.string(), region);
    // A page whose file is being read ahead is kept as soon as the read ends, not when it is first drawn.
    if (FileTexture::ReadingAhead(texturePath.string())) pageTexture->Prefetch();

    // Sprites are built aside first, so that a bad pivot or border throws before the library has
    // changed.
    std::vector<Sprite> page;
    for (int i = 0; i < entries.Size(); ++i)
        page.push_back(ReadSprite(entries.KeyAt(i), entries.At(i), rects[static_cast<std::size_t>(i)], pageTexture,
                                  region, scale));
    for (Sprite& sprite : page) {
        // The key is a copy, so that the sprite moved into the table keeps its own name.
        std::string name = sprite.name;
        sprites.emplace(std::move(name), std::move(sprite));
    }
    version = NewVersion();
    pages.push_back(std::move(pageTexture));
    pageFiles.insert(jsonFile.string());
}

// Drops reads under way as well as loaded pages. The comparison is strict: with frame 100, a page
// last used in 99 goes and one used in 100 stays.
int SpriteLibrary::ReleaseUnusedSince(std::uint64_t frame) {
    int released = 0;
    for (const auto& page : pages)
        if ((page->Loaded() || page->Prefetching()) && page->LastUse() < frame) {
            page->Release();
            ++released;
        }
    // The frames since the last sweep leave freed memory in the heap whether or not a page goes; with pages gone
    // there is more of it, and it is given back at once.
    if (released > 0)
        GiveBackMemory();
    else
        GiveBackMemoryAside();
    return released;
}

// The pointers in the set serve only as addresses to compare, so one that belongs to no page of
// this library is simply not matched.
int SpriteLibrary::Release(const std::set<const Texture*>& released) {
    int count = 0;
    for (const auto& page : pages)
        if (page->Loaded() && released.contains(page.get())) {
            page->Release();
            ++count;
        }
    if (count > 0) GiveBackMemory();
    return count;
}

int SpriteLibrary::ReleaseAllBut(const std::set<const Texture*>& keep, std::uint64_t frame, bool reads) {
    int released = 0;
    for (const auto& page : pages) {
        if (keep.contains(page.get())) continue;
        // A loaded page goes only if it is old enough, while a read under way is dropped whatever
        // its last use.
        if ((page->Loaded() && page->LastUse() < frame) || (reads && !page->Loaded() && page->Prefetching())) {
            page->Release();
            ++released;
        }
    }
    if (released > 0) GiveBackMemory();
    return released;
}

void SpriteLibrary::Prefetch(std::string_view name) const {
    const Sprite* sprite = TryFind(name);
    if (!sprite) return;
    // A run-time sprite may have another kind of texture; the cast then gives null and nothing is
    // read.
    if (auto* page = dynamic_cast<const FileTexture*>(sprite->texture.get())) page->Prefetch();
}

bool SpriteLibrary::OnlySpritesOf(const Texture* page, const std::set<std::string, std::less<>>& names) const {
    // Walks the whole sprite table, and answers true for a texture that no sprite uses.
    return std::ranges::all_of(
        sprites, [&](const auto& entry) { return entry.second.texture.get() != page || names.contains(entry.first); });
}

bool SpriteLibrary::AnyLoadedUnusedSince(std::uint64_t frame, const std::set<const Texture*>& except) const {
    // Counts loaded pages only; a page still being read ahead doesn't make this true, though
    // ReleaseUnusedSince would drop it.
    return std::any_of(pages.begin(), pages.end(),
                       [&](const auto& p) { return p->Loaded() && p->LastUse() < frame && !except.contains(p.get()); });
}

int SpriteLibrary::LoadedPages() const {
    return static_cast<int>(std::count_if(pages.begin(), pages.end(), [](const auto& p) { return p->Loaded(); }));
}

namespace {
std::vector<std::filesystem::path> PageFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> pages;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") pages.push_back(entry.path());
    // A directory is listed in no particular order; sorting makes the load order, and so which
    // page is reported for a doubled name, the same on each run.
    std::sort(pages.begin(), pages.end());
    return pages;
}
} // namespace

void SpriteLibrary::LoadFolder(const std::filesystem::path& folder) {
    // If a page throws, the pages before it stay loaded and those after it are not read.
    for (const auto& page : PageFiles(folder))
        LoadAtlas(page);
}

std::vector<SpriteLibrary::PageFile> SpriteLibrary::TexturesOf(const std::filesystem::path& folder,
                                                               const std::vector<std::string>& names, float detail) {
    std::vector<AtlasFiles> pages;
    for (const auto& page : PageFiles(folder))
        pages.push_back({page, std::nullopt});
    return TexturesOf(pages, names, detail);
}

std::vector<SpriteLibrary::PageFile> SpriteLibrary::TexturesOf(const std::vector<AtlasFiles>& pages,
                                                               const std::vector<std::string>& names, float detail) {
    std::vector<PageFile> textures;
    for (const auto& page : pages) {
        JsonValue root = ParseJson(ReadFile(page.json));
        const JsonValue& entries = root["sprites"];
        // A page without a sprite table is skipped here, where ReadPage would throw.
        if (!entries.IsObject()) continue;
        for (const auto& name : names)
            if (entries.Contains(name)) {
                // Added before the region is worked out, so that a failure below still leaves the
                // texture in the list, with no region.
                PageFile& file = textures.emplace_back(
                    PageFile{page.texture ? *page.texture : page.json.parent_path() / root["texture"].AsString(), {}});
                if (detail > 0) {
                    // As LoadAtlas keeps it; a page it would refuse is read whole, and refused there.
                    try {
                        auto imageSize = ImageFileSize(file.texture.string());
                        std::vector<PageRect> rects;
                        // All the page's sprites count, not only the named ones, because the
                        // region must equal the one ReadPage computes.
                        for (int i = 0; i < entries.Size(); ++i)
                            rects.push_back(ReadRect(entries.KeyAt(i), entries.At(i), imageSize));
                        file.region = KeptRegion(rects, imageSize, PageScale(root, page.json), detail);
                    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the region stays unknown
                    }
                }
                // One matching name is enough; going on would list the page's texture once more
                // for each further match.
                break;
            }
    }
    return textures;
}

void SpriteLibrary::Add(Sprite sprite) {
    if (sprites.count(sprite.name) != 0)
        throw std::invalid_argument("The sprite " + sprite.name + " is already known.");
    // This mark is what lets Replace and Remove touch the sprite later; names from atlas pages
    // don't get it.
    added.insert(sprite.name);
    std::string name = sprite.name;
    sprites.emplace(std::move(name), std::move(sprite));
    version = NewVersion();
}

void SpriteLibrary::Replace(Sprite sprite) {
    // A name in the table but not in `added` came from a page. New names and earlier run-time ones
    // pass.
    if (sprites.count(sprite.name) != 0 && added.count(sprite.name) == 0)
        throw std::invalid_argument("The sprite " + sprite.name + " belongs to an atlas page.");
    added.insert(sprite.name);
    sprites.insert_or_assign(sprite.name, std::move(sprite));
    version = NewVersion();
}

bool SpriteLibrary::Remove(std::string_view name) {
    auto it = added.find(name);
    if (it == added.end()) return false;
    // Whatever is in `added` is also in the table, so this find succeeds. The name may be a view
    // into the sprite erased here, so the next line erases by iterator and doesn't read it again.
    sprites.erase(sprites.find(name));
    added.erase(it);
    version = NewVersion();
    return true;
}

const Sprite& SpriteLibrary::Find(std::string_view name) const {
    if (const Sprite* sprite = TryFind(name)) return *sprite;
    throw std::out_of_range("There is no sprite named " + std::string(name) + ".");
}

std::uint64_t SpriteLibrary::NewVersion() {
    // One counter serves all libraries, and being atomic it gives distinct numbers across threads
    // too. The first is 1, so 0 can stand for no version.
    static std::atomic<std::uint64_t> versions{0};
    return ++versions;
}

const Sprite* SpriteLibrary::TryFind(std::string_view name) const {
    auto it = sprites.find(name);
    // The pointer survives other sprites being added, since the map's elements don't move. Replace
    // overwrites the sprite at the same address, and Remove ends the pointer's life.
    return it == sprites.end() ? nullptr : &it->second;
}

} // namespace render
