#include "engine/draw/Display.h"

#include "base/Errors.h"
#include "base/time/LaunchSteps.h"
#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Renderable.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Object.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <utility>

namespace {
/// Glyphs rasterised ahead at the end of a drawn frame, at most: a few tenths of a millisecond.
constexpr int GlyphsAheadPerFrame = 4;

Display* current = nullptr;
/// Atlas pages are read when first drawn. One that has not been drawn for this many frames (five seconds at
/// sixty a second) leaves the GPU, so that a kitchen does not hold the hub's pages or the last kitchen's; a
/// screen shown again reads its page again.
constexpr std::uint64_t pageIdleFrames = 300;
/// A page read ahead as a scene loads and not drawn within this many frames (half a second) is one the scene names
/// but does not show yet, behind a panel or a later step; its decoded pixels go at once rather than with the next
/// sweep of idle pages, and it is read again when first drawn.
constexpr std::uint64_t readIdleFrames = 30;
/// The pages read ahead that have not reached the GPU yet; few, and only while a scene has just loaded.
std::vector<std::shared_ptr<const render::FileTexture>> readsAhead;
/// A page of a screen about to be shown, read ahead: each is uploaded in a frame of its own as its read ends, so that
/// the screen's first frame neither waits for it nor uploads them all at once.
struct PageAhead {
    std::shared_ptr<const render::FileTexture> page;
    /// The screen it is read for. Once the screen is shown its own objects name the page; once it has been shown
    /// and left, or is gone, the page is no longer one about to be shown.
    std::weak_ptr<Object> screen;
    bool shown = false;
    /// Asked for behind the screen being left: read only at the first frame drawn after the next screen change,
    /// once that frame has let go what it no longer draws.
    bool waiting = false;
    /// Read for a screen whose scene is not built yet (PrefetchPagesAhead): ahead, read or uploaded, until a screen
    /// about to be shown asks for its pages (PrefetchPagesOf), as the one it was read for does once built.
    bool unbuilt = false;
};
std::vector<PageAhead> uploadsAhead;
/// A screen change has come since the waiting pages were asked for: the next frame drawn starts them.
bool screenChangedSinceWaiting = false;

/// Whether the page is still one of a screen about to be shown: its screen is there and has not been shown and left.
bool StillAhead(PageAhead& ahead) {
    if (ahead.unbuilt) return true;
    auto screen = ahead.screen.lock();
    if (!screen || screen->IsDestroyed()) return false;
    if (screen->ActiveInHierarchy()) ahead.shown = true;
    return !ahead.shown || screen->ActiveInHierarchy();
}

/// Screen pixels per authored px (art is authored for a 1920x1080 screen) of the largest picture this window
/// can show: its drawable, or, for a real window, the whole desktop it may grow to.
float LargestDetail(render::Window& window) {
    auto size = window.DrawableSize();
    float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    SDL_DisplayMode mode;
    if (!window.Headless()) {
        int index = SDL_GetWindowDisplayIndex(window.Handle());
        if (index >= 0 && SDL_GetDesktopDisplayMode(index, &mode) == 0) {
            w = std::max(w, static_cast<float>(mode.w) * window.PixelDensity());
            h = std::max(h, static_cast<float>(mode.h) * window.PixelDensity());
        }
    }
    return Display::DetailOf(w, h);
}
} // namespace

float Display::DetailOf(float width, float height) {
    return std::max(width / 1920.0f, height / 1080.0f);
}

Display::Display(const DisplayOptions& options) {
    if (current) throw InvalidOperationError("Only one display can be open at a time");
    window = std::make_unique<render::Window>(options.window);
    launch_steps::Mark("window");
    // The pages' detail follows from the window alone: the pages read ahead are kept at it from here on, while
    // the renderer starts.
    if (!options.content.empty()) {
        if (std::filesystem::is_directory(options.content / "atlases")) {
            sprites.SetDetail(LargestDetail(*window));
            sprites.LoadFolder(options.content / "atlases");
        }
        // A read ahead that no page took is of a file the atlases no longer hold.
        render::FileTexture::DropReadsAhead();
        launch_steps::Mark("atlases");
    }
    renderer = std::make_unique<render::Renderer>(*window);
    renderer->SetBeforeUploads([this] { return ReleaseBeforePagesGoUp(); });
    launch_steps::Mark("renderer");
    fonts = std::make_unique<text::FontSet>();
    glyphs = std::make_unique<text::GlyphCache>();
    painter = std::make_unique<text::TextPainter>(*glyphs);
    contentFolder = options.content;
    if (!options.content.empty()) {
        // Found now, so that a data folder without fonts is refused at once; opened by the first text.
        if (std::filesystem::is_directory(options.content / "fonts"))
            fontsToOpen = text::FontSet::GameFontFiles(options.content / "fonts");
    }
    auto size = window->DrawableSize();
    Screen::SetSize(static_cast<float>(size.width), static_cast<float>(size.height));
    current = this;
    if (options.drawEachFrame) drawListener = Engine::DrawPhase().Add([this] { DrawFrame(true); });
    sceneListener = SceneManager::SceneLoaded().Add([this](Scene scene, LoadSceneMode) { PrefetchPages(scene); });
}

Display::~Display() {
    DrawOrder::Drawn(nullptr);
    if (drawListener) Engine::DrawPhase().Remove(drawListener);
    SceneManager::SceneLoaded().Remove(sceneListener);
    current = nullptr;
    readsAhead.clear();
    uploadsAhead.clear();
    painter.reset();
    glyphs.reset();
    sprites = {};
    renderer.reset();
    window.reset();
}

text::FontSet& Display::Fonts() {
    for (auto files = std::exchange(fontsToOpen, {}); const auto& file : files)
        fonts->Add(file);
    return *fonts;
}

void Display::UseLanguageFonts(const std::vector<std::filesystem::path>& files) {
    std::vector<std::filesystem::path> resolved;
    for (const auto& file : files)
        resolved.push_back(file.is_relative() && !contentFolder.empty() ? contentFolder / file : file);
    if (resolved == languageFonts || contentFolder.empty()) return;
    std::vector<std::filesystem::path> chain = text::FontSet::GameFontFiles(contentFolder / "fonts");
    for (auto it = resolved.rbegin(); it != resolved.rend(); ++it)
        if (std::find(chain.begin(), chain.end(), *it) == chain.end()) chain.insert(chain.begin() + 1, *it);
    languageFonts = std::move(resolved);
    // A new chain is a new font set, so every label lays out again; the glyphs of the old faces go.
    retiredFonts.push_back(std::exchange(fonts, std::make_unique<text::FontSet>()));
    fontsToOpen = std::move(chain);
    glyphs->Clear();
}

Display* Display::Current() {
    return current;
}

const render::Sprite* Display::FindSprite(std::string_view name) const {
    if (name.empty()) return nullptr;
    const render::Sprite* found = sprites.TryFind(name);
    // Said once for each name, so that a missing sprite shows in the log (and fails a play script)
    // without repeating every frame.
    if (!found && missingSprites.emplace(name).second)
        LogError("Sprite \"" + std::string(name) + "\" is missing from the atlases");
    return found;
}

const render::Sprite* Display::FindSpriteAgain(std::string_view name, KeptSprite& kept) const {
    kept.sprite = FindSprite(name);
    kept.name = name;
    kept.display = this;
    kept.version = sprites.Version();
    return kept.sprite;
}

void Display::DrawFrame(bool laidOut) {
    auto size = window->DrawableSize();
    Vec2 before = Screen::Size();
    Screen::SetSize(static_cast<float>(size.width), static_cast<float>(size.height));
    DrawScene({0, 0, 0, 1}, false, nullptr, !laidOut || Screen::Size() != before);
    SweepPages();
    // Glyphs queued for a screen about to open, a few a frame: its first drawing then finds them rasterised. A page
    // put up beneath a cover is work ahead of the same kind and takes their time in the frame: one glyph then.
    auto budget = std::chrono::microseconds(150);
    if (!UploadOnePageAhead() && UploadOneHiddenPage()) budget = {};
    glyphs->RasteriseAhead(GlyphsAheadPerFrame, budget);
}

bool Display::UploadOnePageAhead() {
    // A page drawn already, released by the sweep, or whose read failed is the draw's again; one whose screen has
    // been shown and left is not uploaded for it (nothing names it now, so the next screen change lets its read go).
    // One read for a screen still to be built stays once up, so that nothing lets it go before that screen comes.
    std::erase_if(uploadsAhead, [](auto& ahead) {
        if (ahead.unbuilt) return !ahead.page->Loaded() && !ahead.page->Prefetching();
        return !ahead.waiting && (ahead.page->Loaded() || !ahead.page->Prefetching() || !StillAhead(ahead));
    });
    // A screen still to be built is far off: its pages go up only while the rasteriser draws the frame, which a
    // frame presented again, or built without reaching OpenGL, does not give it.
    bool rasterising = !window->PictureHeld() && renderer->Submitting();
    for (auto it = uploadsAhead.begin(); it != uploadsAhead.end(); ++it) {
        if (it->waiting || (it->unbuilt && (!rasterising || it->page->Loaded())) || !it->page->UploadIfRead()) continue;
        if (!it->unbuilt) uploadsAhead.erase(it);
        return true;
    }
    return false;
}

namespace {
/// Starts the read of the page of every sprite that a component's fields name; the pages started are given to
/// `started`.
struct SpriteNames : FieldInspector {
    const ComponentType* type = nullptr;
    const render::SpriteLibrary* sprites = nullptr;
    std::function<void(const std::shared_ptr<const render::FileTexture>&)> started;
    /// Whether the reads start now; otherwise the pages are only given to `started`.
    bool start = true;
    /// When set, the page of every sprite named is given to it instead, and no read starts.
    std::function<void(const render::Texture*)> found;
    /// With `found`, also given the name of every sprite found.
    std::function<void(std::string_view)> foundName;
    void Text(std::string_view field, std::string_view value) override {
        if (value.empty() || !type->HasMark(field, FieldMark::Sprite)) return;
        const render::Sprite* sprite = sprites->TryFind(value);
        if (found) {
            if (sprite) found(sprite->texture.get());
            if (sprite && foundName) foundName(value);
            return;
        }
        auto page = sprite ? std::dynamic_pointer_cast<const render::FileTexture>(sprite->texture) : nullptr;
        if (!page || page->Loaded()) return;
        if (start) page->Prefetch();
        if (started) started(page);
    }
    void Inspect(Component& c) {
        const ComponentType& t = c.GetComponentType();
        if (t.marks.empty() || !t.inspectFields) return;
        type = &t;
        t.inspectFields(c, *this);
    }
};
} // namespace

bool Display::UploadOneHiddenPage() {
    // What a cover hides shows as it fades, and draws the pages its sprites name then: one whose read has ended goes
    // up now, while the rasteriser draws this frame, rather than in the frame that shows it. A frame presented again,
    // or built without reaching OpenGL, gives the rasteriser nothing to draw meanwhile. What the scene's own picture
    // hides shows only as the camera moves, and its pages go up when it does.
    if (!order.HiddenForAMoment() || window->PictureHeld() || !renderer->Submitting()) return false;
    // Only what lies on the surface: a page that the hidden drawings beside it name (the kitchen beside the hub's
    // front) is read when first shown, as it would be without the cover.
    std::set<const render::Texture*> hidden;
    std::vector<const render::Texture*> inOrder;
    SpriteNames names;
    names.sprites = &sprites;
    names.found = [&](const render::Texture* page) {
        if (hidden.insert(page).second) inOrder.push_back(page);
    };
    for (std::size_t i = 0; i < order.Hidden(); ++i) {
        const DrawOrder::Entry& e = order.entries[i];
        if (e.kind != DrawOrder::Entry::Kind::Draw || !e.draws || !(e.alpha > 0) || !e.renderable ||
            !e.renderable->IsEnabled() || !e.renderable->Visible())
            continue;
        if (e.renderable->OnSurface(order.views[static_cast<std::size_t>(e.view)].WorldToClip()))
            names.Inspect(*e.renderable);
    }
    // While another page on the GPU is idle (the screen that the cover replaces, until the switch lets it go), one
    // put up now would be held beside it: it waits for the frame that draws it.
    std::uint64_t frame = render::Texture::Frame();
    if (hidden.empty() || (frame > 0 && sprites.AnyLoadedUnusedSince(frame - 1, hidden))) return false;
    for (const render::Texture* texture : inOrder) {
        auto* page = dynamic_cast<const render::FileTexture*>(texture);
        if (page && !page->Loaded() && page->Prefetching() && !page->WaitsForRead() && page->UploadIfRead())
            return true;
    }
    return false;
}

void Display::PrefetchPages(const Scene& scene) const {
    SpriteNames names;
    names.sprites = &sprites;
    names.started = [](const std::shared_ptr<const render::FileTexture>& page) {
        if (std::find(readsAhead.begin(), readsAhead.end(), page) == readsAhead.end()) readsAhead.push_back(page);
    };
    auto roots = scene.RootObjects();
    std::vector<std::string> rootNames;
    if (readAtLoad)
        for (const auto& root : roots)
            rootNames.push_back(root->Name());
    for (const auto& root : roots) {
        if (readAtLoad && !readAtLoad(rootNames, root->Name())) continue;
        for (const auto& c : root->GetComponentsInChildren<Component>(false))
            names.Inspect(*c);
    }
}

namespace {
/// Inspects the components of `root` and of its active descendants; `root` counts as active.
void InspectActiveTree(const Object& root, SpriteNames& names) {
    std::vector<Ref<Object>> stack{Ref<Object>(std::const_pointer_cast<Object>(root.shared_from_this()))};
    while (!stack.empty()) {
        auto o = std::move(stack.back());
        stack.pop_back();
        if (!o || o->IsDestroyed()) continue;
        for (const auto& c : o->GetComponents<Component>())
            names.Inspect(*c);
        for (const auto& child : o->Children())
            if (child && child->ActiveSelf()) stack.push_back(child);
    }
}
} // namespace

void Display::PrefetchPagesOf(const Object& root, bool afterScreenChange) const {
    SpriteNames names;
    names.sprites = &sprites;
    names.start = !afterScreenChange;
    std::weak_ptr<Object> screen = std::const_pointer_cast<Object>(root.shared_from_this());
    bool shown = root.ActiveInHierarchy();
    names.started = [&](const std::shared_ptr<const render::FileTexture>& page) {
        auto known = std::find_if(uploadsAhead.begin(), uploadsAhead.end(),
                                  [&](const PageAhead& ahead) { return ahead.page == page; });
        if (known == uploadsAhead.end()) known = uploadsAhead.insert(uploadsAhead.end(), PageAhead{page});
        // Asked for again, it is read for this screen; a read under way stays one.
        known->screen = screen;
        known->shown = shown;
        known->unbuilt = false;
        known->waiting = afterScreenChange && !page->Prefetching();
    };
    if (afterScreenChange) screenChangedSinceWaiting = false;
    // The screen read for before its scene was built is built now: it names the pages it draws itself, and those its
    // scene draws unnamed (a skeleton's parts) are drawn in its first frame.
    if (!afterScreenChange) std::erase_if(uploadsAhead, [](const PageAhead& ahead) { return ahead.unbuilt; });
    InspectActiveTree(root, names);
}

void Display::PrefetchPagesAhead(const std::vector<std::string>& names) const {
    for (const auto& name : names) {
        const render::Sprite* sprite = sprites.TryFind(name);
        auto page = sprite ? std::dynamic_pointer_cast<const render::FileTexture>(sprite->texture) : nullptr;
        if (!page || page->Loaded()) continue;
        if (std::ranges::any_of(uploadsAhead, [&](const PageAhead& ahead) { return ahead.page == page; })) continue;
        page->Prefetch();
        PageAhead ahead{page};
        ahead.unbuilt = true;
        uploadsAhead.push_back(std::move(ahead));
    }
}

std::set<const render::Texture*> Display::PagesOf(const Object& root) const {
    std::set<const render::Texture*> pages;
    SpriteNames names;
    names.sprites = &sprites;
    names.found = [&](const render::Texture* page) {
        if (page) pages.insert(page);
    };
    InspectActiveTree(root, names);
    return pages;
}

void Display::AddPagesDrawnUnnamed(const Component& c, std::set<const render::Texture*>& pages) const {
    if (auto* drawing = dynamic_cast<const Renderable*>(&c); drawing && c.IsEnabled())
        drawing->SpritesDrawnUnnamed([&](std::string_view name) {
            if (const render::Sprite* sprite = sprites.TryFind(name)) pages.insert(sprite->texture.get());
        });
}

int Display::ReleaseAllBut(const std::set<const render::Texture*>& pages,
                           const std::set<const render::Texture*>& kept) {
    std::set<const render::Texture*> left;
    std::ranges::set_difference(pages, kept, std::inserter(left, left.end()));
    int released = sprites.Release(left);
    // The driver may hold what the last picture drew until another begins, frames drawn or not.
    if (released > 0) renderer->LetGoOfDeletedTextures();
    return released;
}

int Display::ReleaseLeft(const std::set<const render::Texture*>& pages) {
    if (pages.empty()) return 0;
    // Kept too: the pages of what the objects shown draw without naming it (a skeleton's parts), which a frame
    // drawn now would read again.
    auto named = PagesNamed();
    object_detail::ForEachObject(false, [&](Object& o) {
        for (const auto& c : o.GetComponents<Component>())
            AddPagesDrawnUnnamed(*c, named);
        return true;
    });
    return ReleaseAllBut(pages, named);
}

int Display::ReleaseDrawnOnlyBy(const std::vector<const Object*>& parts) {
    std::set<std::string, std::less<>> own;
    std::set<const render::Texture*> pages;
    SpriteNames names;
    names.sprites = &sprites;
    names.found = [&](const render::Texture* page) {
        if (page) pages.insert(page);
    };
    names.foundName = [&](std::string_view name) { own.emplace(name); };
    for (const Object* part : parts)
        if (part) InspectActiveTree(*part, names);
    // A page that holds a sprite the parts do not name may be drawn by what names it later.
    std::erase_if(pages, [&](const render::Texture* page) { return !sprites.OnlySpritesOf(page, own); });
    if (pages.empty()) return 0;
    std::set<const render::Texture*> kept;
    for (auto& ahead : uploadsAhead)
        if (StillAhead(ahead)) kept.insert(ahead.page.get());
    names.found = [&](const render::Texture* page) { kept.insert(page); };
    names.foundName = {};
    object_detail::ForEachObject(false, [&](Object& o) {
        bool part = std::ranges::find(parts, o.Root().TryGet()) != parts.end();
        for (const auto& c : o.GetComponents<Component>()) {
            if (!part && c->IsEnabled()) names.Inspect(*c);
            AddPagesDrawnUnnamed(*c, kept);
        }
        return true;
    });
    return ReleaseAllBut(pages, kept);
}

std::set<const render::Texture*> Display::PagesNamed() const {
    std::set<const render::Texture*> named;
    for (auto& ahead : uploadsAhead)
        if (StillAhead(ahead)) named.insert(ahead.page.get());
    SpriteNames names;
    names.sprites = &sprites;
    names.found = [&](const render::Texture* page) { named.insert(page); };
    object_detail::ForEachObject(false, [&](Object& o) {
        // A disabled component draws nothing until it is enabled again; its page is read then, as a panel's.
        for (const auto& c : o.GetComponents<Component>())
            if (c->IsEnabled()) names.Inspect(*c);
        return true;
    });
    return named;
}

void Display::ReleasePagesNotShown(std::uint64_t frames) {
    // A page drawn in the last frame has its last use one short of the frame counted now.
    std::uint64_t frame = render::Texture::Frame();
    sprites.ReleaseAllBut(PagesNamed(), frame > frames ? frame - frames : 0);
    std::erase_if(readsAhead, [](const auto& page) { return page->Loaded() || !page->Prefetching(); });
    // The pages asked for behind the screen left start at the next frame drawn.
    screenChangedSinceWaiting = true;
}

bool Display::ReleaseBeforePagesGoUp() {
    // A page read ahead is held twice while it goes up, its pixels and its texture: the pages of the screen left
    // behind, which the first frame of the one entered no longer draws, go first rather than stay beside it until
    // the sweep. Under a fading cover the pages of what it hides are not drawn, though they show again as it fades.
    if (order.HiddenForAMoment()) return false;
    std::uint64_t frame = render::Texture::Frame();
    auto goesUp = [frame](const auto& page) {
        return !page->Loaded() && page->Prefetching() && page->LastUse() == frame;
    };
    bool start = screenChangedSinceWaiting && std::any_of(uploadsAhead.begin(), uploadsAhead.end(),
                                                          [](const PageAhead& ahead) { return ahead.waiting; });
    if (!start && std::none_of(readsAhead.begin(), readsAhead.end(), goesUp) &&
        std::none_of(uploadsAhead.begin(), uploadsAhead.end(), [&](const PageAhead& a) { return goesUp(a.page); }))
        return false;
    // The objects are looked through only when a page on the GPU is idle in this frame. Reads under way stay: they
    // are of pages about to be shown.
    bool released = sprites.AnyLoadedUnusedSince(frame) && sprites.ReleaseAllBut(PagesNamed(), frame, false) > 0;
    if (!start) return released;
    // The pages asked for behind the screen left, read now that its own are gone: one this frame draws is read by
    // the frame itself, straight into its texture.
    for (auto& ahead : uploadsAhead)
        if (std::exchange(ahead.waiting, false) && StillAhead(ahead) && ahead.page->LastUse() != frame)
            ahead.page->Prefetch();
    return released;
}

void Display::SweepPages() {
    // Under a fading cover the pages of what it hides are not drawn, though they show again as it fades: they are
    // judged by the frames that drew them. What the scene's own picture hides shows again only as the camera moves,
    // and its pages go as any page not drawn.
    if (order.HiddenForAMoment()) return;
    std::uint64_t frame = render::Texture::Frame();
    if (frame % pageIdleFrames == 0 && frame > pageIdleFrames) sprites.ReleaseUnusedSince(frame - pageIdleFrames);
    if (readsAhead.empty() || frame % readIdleFrames != 0) return;
    bool dropped = false;
    std::erase_if(readsAhead, [&](const auto& page) {
        if (page->Loaded() || !page->Prefetching()) return true;
        if (page->LastUse() + readIdleFrames > frame) return false;
        page->Release();
        dropped = true;
        return true;
    });
    if (dropped) render::GiveBackMemory();
}

render::Image Display::DrawToImage(int width, int height) {
    Vec2 before = Screen::Size();
    Screen::SetSize(static_cast<float>(width), static_cast<float>(height));
    render::RenderTexture target(width, height);
    try {
        DrawScene({0, 0, 0, 1}, true, &target);
    } catch (...) {
        Screen::SetSize(before.x, before.y);
        throw;
    }
    Screen::SetSize(before.x, before.y);
    render::Image image = renderer->ReadPixels(target);
    return image;
}

void Display::DrawScene(render::Color clear, bool toTarget, render::RenderTexture* target, bool layout) {
    DrawOrder::Build(order, layout);
    // Drawn into a picture of its own, the order may be at another size than the screen's.
    DrawOrder::Drawn(toTarget ? nullptr : &order);
    if (auto& camera = order.mainCamera; camera && camera->clearBackground)
        clear = {camera->backgroundColor.r, camera->backgroundColor.g, camera->backgroundColor.b, 1};
    if (toTarget)
        renderer->BeginFrame(*target, clear);
    else
        renderer->BeginFrame(clear);
    try {
        order.Draw(*this);
    } catch (...) {
        // A frame must be closed even when a drawable fails, or the next frame cannot begin.
        while (renderer->MaskDepth() > 0)
            renderer->PopMask();
        renderer->EndFrame();
        throw;
    }
    renderer->EndFrame();
}
