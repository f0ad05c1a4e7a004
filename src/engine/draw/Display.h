#pragma once
#include "engine/draw/DrawOrder.h"
#include "engine/draw/KeptSprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Window.h"
#include "engine/text/FontSet.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/ShapeCache.h"
#include "engine/text/TextPainter.h"

#include "base/Event.h"
#include "engine/scene/Scene.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct DisplayOptions {
    render::WindowOptions window;
    /// The built content folder: atlases/ and fonts/ are read from it when they exist.
    std::filesystem::path content;
    /// Draws the scene in every frame's drawing phase.
    bool drawEachFrame = true;
};

/// The window with everything that draws into it: renderer, sprites, fonts and glyphs. One at a time;
/// components reach it through Current() during a call and never keep the pointer.
class Display {
public:
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// The live display, or nullptr when none is open (logic-only runs draw nothing).
    static Display* Current();
    /// Screen pixels per authored px (art is authored for a 1920x1080 screen) of a picture of this size: the
    /// detail an off-screen window's pages keep, known before it opens.
    static float DetailOf(float width, float height);

    render::Window& Window() { return *window; }
    render::Renderer& Renderer() { return *renderer; }
    render::SpriteLibrary& Sprites() { return sprites; }
    /// The game's fonts, opened when the first text asks for them: the first scene may show none.
    text::FontSet& Fonts();
    /// Puts a language's fonts right after the base font, before the game's last-resort faces, so that they draw
    /// what the base font lacks; relative paths are of the content folder. Texts lay out and draw anew with the new
    /// chain; the same files again change nothing.
    void UseLanguageFonts(const std::vector<std::filesystem::path>& files);
    text::GlyphCache& Glyphs() { return *glyphs; }
    /// The texts the labels shaped lately, with the fonts in use.
    text::ShapeCache& Shapes() { return shapes; }
    text::TextPainter& TextPainter() { return *painter; }
    /// A sprite by asset name, or nullptr (an empty name gives nullptr too); an unknown name is
    /// logged as an error, once.
    const render::Sprite* FindSprite(std::string_view name) const;
    /// The same, answered from `kept` while it still holds; a search fills it. Inline: asked for every sprite, image
    /// and skeleton slot drawn, each frame, and nearly always answered from `kept`.
    const render::Sprite* FindSprite(std::string_view name, KeptSprite& kept) const {
        if (kept.display == this && kept.version == sprites.Version() && SameName(kept.name, name)) return kept.sprite;
        return FindSpriteAgain(name, kept);
    }

    /// Draws the scene on the window; Screen takes the window's drawable size. `laidOut`: the frame's draw phase
    /// has just laid out the interface, and nothing has run since, so it is not laid out again unless the window's
    /// size changed (as when the frame draws from its own draw phase).
    void DrawFrame(bool laidOut = false);
    /// Draws the scene into an off-screen target of this size (Screen takes it meanwhile) and reads it back.
    render::Image DrawToImage(int width, int height);
    /// The pixels of the last frame drawn on the window (before Present).
    render::Image Capture() const { return renderer->ReadPixels(); }
    /// Starts reading the atlas pages of every sprite that an object about to be shown names, on worker threads:
    /// the object counts as active, its inactive descendants do not. Unlike a scene's read-ahead, the pages are kept
    /// until the sweep of idle pages however many frames pass before it is drawn, so that a screen entered after a
    /// fade finds them decoded; each frame drawn meanwhile uploads one whose read has ended. Once the object has been
    /// shown and left, or is gone, its pages are no longer kept or uploaded for it. With `afterScreenChange` the reads
    /// start only at the first frame drawn after the next ReleasePagesNotShown, once that frame has given back the
    /// pages on the GPU that it does not draw and nothing names: asked for as the player leaves a screen, the pages
    /// of the one left behind go before these are held decoded beside them.
    void PrefetchPagesOf(const Object& root, bool afterScreenChange = false) const;
    /// Starts reading the atlas pages of these sprites for a screen whose scene is not built yet, as PrefetchPagesOf
    /// does for one built: they are kept, and uploaded one a frame as their reads end, though only by frames that the
    /// rasteriser draws meanwhile; once uploaded they are pages as any other (the sweep of idle pages lets go those
    /// never drawn). A screen that asks for its pages itself takes those it names over. Pages up or read for a screen
    /// already are left as they are.
    void PrefetchPagesAhead(const std::vector<std::string>& sprites) const;
    /// Given the names of a scene's root objects, whether the pages that the root object `root` names are read as
    /// the scene loads (PrefetchPages); the others are read when asked for (PrefetchPagesOf) or when first drawn.
    using RootsRead = std::function<bool(const std::vector<std::string>& roots, const std::string& root)>;
    /// Every root is read at load unless set.
    void SetReadAtLoad(RootsRead read) { readAtLoad = std::move(read); }
    const RootsRead& ReadAtLoad() const { return readAtLoad; }
    /// Gives back at once every atlas page that no enabled component of an active object names and the last `frames`
    /// frames did not draw, and every read under way of a page none names; the pages of a screen about to be shown
    /// (PrefetchPagesOf) stay. Called once a scene switch has ended and its loading screens are hidden, so that their
    /// pictures and the scene left behind do not wait for the sweep of idle pages, and as a screen replaces another.
    /// A page released is read again when next drawn.
    void ReleasePagesNotShown(std::uint64_t frames = 1);
    /// The atlas pages that the components of an object and of its active descendants name (as PrefetchPagesOf finds
    /// them): taken from a screen as it is left, before it goes.
    std::set<const render::Texture*> PagesOf(const Object& root) const;
    /// Gives back at once those of `pages` on the GPU that no enabled component of an active object names and that
    /// are not of a screen about to be shown, whether the last frames drew them or not (reads under way go on): the
    /// pages of a screen left, once the next one is shown, go before the pages of what follows are read rather than
    /// wait for a frame drawn without them. Answers how many it gave back. A page given back is read again when next
    /// drawn.
    int ReleaseLeft(const std::set<const render::Texture*>& pages);
    /// Gives back at once, drawn lately or not, the atlas pages on the GPU that only `parts` draw: every sprite of
    /// such a page is one that the enabled components of the parts and of their active descendants name, none is
    /// named by another active object or by a screen about to be shown, and nothing draws the page unnamed (a
    /// skeleton's parts). For a part of the world the camera has left and will not show for long (reads under way
    /// go on). Answers how many it gave back. A page given back is read again when next drawn.
    int ReleaseDrawnOnlyBy(const std::vector<const Object*>& parts);
    /// Writes the last frame as PNG, or JPEG for a .jpg/.jpeg path.
    void SaveScreenshot(const std::string& path) const { Capture().Save(path); }
    /// Answers whether a picture went to the screen: a frame the same as the one shown leaves it there.
    bool Present() { return window->Present(); }

private:
    const render::Sprite* FindSpriteAgain(std::string_view name, KeptSprite& kept) const;
    void DrawScene(render::Color fallbackClear, bool toTarget, render::RenderTexture* target, bool layout = true);

    std::unique_ptr<render::Window> window;
    std::unique_ptr<render::Renderer> renderer;
    render::SpriteLibrary sprites;
    std::unique_ptr<text::FontSet> fonts;
    /// The font files not opened yet, in their order in the chain.
    std::vector<std::filesystem::path> fontsToOpen;
    std::filesystem::path contentFolder;
    /// The language fonts of the chain in use.
    std::vector<std::filesystem::path> languageFonts;
    /// Chains replaced by a language's: labels may still hold layouts made with them.
    std::vector<std::unique_ptr<text::FontSet>> retiredFonts;
    text::ShapeCache shapes;
    std::unique_ptr<text::GlyphCache> glyphs;
    std::unique_ptr<text::TextPainter> painter;
    /// Gives back the atlas pages that the last frames did not draw, now and then.
    void SweepPages();
    /// Uploads one page of a screen about to be shown (see PrefetchPagesOf) whose read has ended, if any; answers
    /// whether it did.
    bool UploadOnePageAhead();
    /// Uploads one page that a drawing hidden beneath a cover names, whose read has ended, if any; answers whether it
    /// did.
    bool UploadOneHiddenPage();
    /// Adds the pages that an enabled drawing draws without naming them in its fields (a skeleton's parts).
    void AddPagesDrawnUnnamed(const Component& c, std::set<const render::Texture*>& pages) const;
    /// Gives back those of `pages` on the GPU that are not in `kept`; answers how many.
    int ReleaseAllBut(const std::set<const render::Texture*>& pages, const std::set<const render::Texture*>& kept);
    /// The pages of a screen about to be shown, and those of the sprites that an enabled component of an active
    /// object names.
    std::set<const render::Texture*> PagesNamed() const;
    /// In a frame that is about to upload a page read ahead, or to start the reads asked for after a screen change,
    /// gives back the pages on the GPU that it does not draw and nothing names (then starts those reads). Answers
    /// whether it gave back any.
    bool ReleaseBeforePagesGoUp();
    /// Starts reading the atlas pages of every sprite the active objects of a scene name on worker threads, as the
    /// scene loads, so that its first frames upload its pages rather than decode them one by one; only under the
    /// roots that ReadAtLoad answers true for.
    void PrefetchPages(const Scene& scene) const;

    RootsRead readAtLoad;
    ListenerId drawListener = 0;
    ListenerId sceneListener = 0;
    mutable std::set<std::string, std::less<>> missingSprites;
    /// Kept between frames so that drawing a steady scene allocates nothing.
    DrawOrder order;
};
