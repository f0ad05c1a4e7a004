// Every sprite of the built atlases, found by its asset name.
#pragma once
#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace render {

class SpriteLibrary {
public:
    /// Reads one atlas page description; its texture, which lies beside it, is read when first drawn.
    /// Throws on a malformed file, a missing texture or a sprite name already known from another page.
    void LoadAtlas(const std::filesystem::path& jsonFile);
    /// The same for a page whose texture lies elsewhere (a downloaded page is stored under its digest). A page read
    /// before, by the path of its description, is left as it is: answers whether this call read it.
    bool LoadAtlas(const std::filesystem::path& jsonFile, const std::filesystem::path& texture);
    /// The screen's pixels per authored px (a 1080-line screen shows 1): pages read after this keep no more
    /// detail than that, averaged down from the atlas's own. 0, as at first, keeps every page's full detail.
    void SetDetail(float pixelsPerPx) { detail = pixelsPerPx; }
    float Detail() const { return detail; }
    /// Reads every *.json atlas page of a folder, in name order.
    void LoadFolder(const std::filesystem::path& folder);
    /// A page's texture file, and the region of it that a library at the given detail keeps (none without one).
    struct PageFile {
        std::filesystem::path texture;
        std::optional<FileRegion> region;
    };
    /// The texture files of the atlas pages of a folder that hold any of these sprites, by the paths LoadFolder
    /// gives them; with a detail above 0, each with the region a library set to that detail keeps of it. Throws on a
    /// malformed page.
    static std::vector<PageFile> TexturesOf(const std::filesystem::path& folder, const std::vector<std::string>& names,
                                            float detail = 0);
    /// A page's description with its texture (or none to take the texture the description names), as the two
    /// LoadAtlas calls take them.
    struct AtlasFiles {
        std::filesystem::path json;
        std::optional<std::filesystem::path> texture;
    };
    /// The same over pages given one by one, as those of the two-file LoadAtlas.
    static std::vector<PageFile> TexturesOf(const std::vector<AtlasFiles>& pages, const std::vector<std::string>& names,
                                            float detail = 0);

    /// Adds a sprite made at run time (a downloaded picture). Throws when the name is already known.
    void Add(Sprite sprite);
    /// Adds a sprite made at run time, or puts it in the place of the run-time sprite of that name. Throws when the
    /// name is an atlas page's.
    void Replace(Sprite sprite);
    /// Forgets a sprite made at run time, so that its texture goes once nothing else holds it. Answers whether it
    /// was there; an atlas page's sprite stays (its page may be drawn again) and answers false.
    bool Remove(std::string_view name);
    /// Throws std::out_of_range naming the sprite when it is unknown.
    const Sprite& Find(std::string_view name) const;
    const Sprite* TryFind(std::string_view name) const;
    std::size_t Count() const { return sprites.size(); }
    /// Changes whenever a sprite comes, goes or is replaced, and no two libraries ever answer the same: a sprite
    /// found by name may be kept, and drawn again without a search, while its library answers what it did then.
    std::uint64_t Version() const { return version; }

    /// Gives back the GPU memory of every atlas page not drawn since `frame` (see Texture::Frame); a page
    /// released is read again when next drawn. Answers how many were released.
    int ReleaseUnusedSince(std::uint64_t frame);
    /// Gives back every atlas page on the GPU that was not drawn since `frame`, and (with `reads`) every read of a
    /// page not yet on the GPU, except the pages in `keep`. Answers how many were released.
    int ReleaseAllBut(const std::set<const Texture*>& keep, std::uint64_t frame, bool reads = true);
    /// Gives back the GPU memory of every atlas page in `pages` that is on the GPU, drawn lately or not (a read under
    /// way goes on). Answers how many were released.
    int Release(const std::set<const Texture*>& pages);
    /// Starts reading the page of a sprite ahead of its first draw (see FileTexture::Prefetch); nothing for a name
    /// it does not know.
    void Prefetch(std::string_view name) const;
    /// The atlas pages whose pixels are on the GPU now.
    int LoadedPages() const;
    /// Whether every sprite of `page` is one of `names`.
    bool OnlySpritesOf(const Texture* page, const std::set<std::string, std::less<>>& names) const;
    /// Whether a page on the GPU, other than those in `except`, has not been drawn since `frame`.
    bool AnyLoadedUnusedSince(std::uint64_t frame, const std::set<const Texture*>& except = {}) const;

private:
    static std::uint64_t NewVersion();
    void ReadPage(const std::filesystem::path& jsonFile, const std::filesystem::path* texture);

    std::vector<std::shared_ptr<const FileTexture>> pages;
    std::set<std::string, std::less<>> pageFiles;
    float detail = 0;
    /// Found by name many times a frame (every sprite, every skeleton's part): hashed, and by a view without a copy.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> sprites;
    std::set<std::string, std::less<>> added;
    std::uint64_t version = NewVersion();
};

} // namespace render
