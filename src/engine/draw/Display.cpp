#include "engine/draw/Display.h"

#include "base/Errors.h"
#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"

namespace {
Display* current = nullptr;
}

Display::Display(const DisplayOptions& options) {
    if (current) throw InvalidOperationError("Only one display can be open at a time");
    window = std::make_unique<render::Window>(options.window);
    renderer = std::make_unique<render::Renderer>(*window);
    fonts = std::make_unique<text::FontSet>();
    glyphs = std::make_unique<text::GlyphCache>();
    painter = std::make_unique<text::TextPainter>(*glyphs);
    if (!options.content.empty()) {
        if (std::filesystem::is_directory(options.content / "atlases")) sprites.LoadFolder(options.content / "atlases");
        if (std::filesystem::is_directory(options.content / "fonts")) fonts->AddGameFonts(options.content / "fonts");
    }
    auto size = window->DrawableSize();
    Screen::SetSize(static_cast<float>(size.width), static_cast<float>(size.height));
    current = this;
    if (options.drawEachFrame) drawListener = Engine::DrawPhase().Add([this] { DrawFrame(); });
}

Display::~Display() {
    if (drawListener) Engine::DrawPhase().Remove(drawListener);
    current = nullptr;
    painter.reset();
    glyphs.reset();
    sprites = {};
    renderer.reset();
    window.reset();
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

void Display::DrawFrame() {
    auto size = window->DrawableSize();
    Screen::SetSize(static_cast<float>(size.width), static_cast<float>(size.height));
    DrawScene({0, 0, 0, 1}, false, nullptr);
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

void Display::DrawScene(render::Color clear, bool toTarget, render::RenderTexture* target) {
    DrawOrder::Build(order);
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
