// pantrova-engine-bench: prints a table of frame costs and fails when the engine misses its limits:
// at most 1.5 times a bare OpenGL ES loop for the same 300 moving sprites, no cost for inactive
// objects or for components without per-frame work, and no allocation in an idle frame.
#include "bench/BareLoop.h"

#include "base/Maths.h"
#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

namespace {
// Counts calls to operator new, from every thread, but only while `counting` is true, so set-up
// and reporting stay out of the figure.
std::atomic<long> allocations{0};
std::atomic<bool> counting{false};
} // namespace

// Replaces the global operator new for the whole program. Memory that code takes straight from
// malloc is not counted. Relaxed order is enough, since the counter guards no other data.
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    // A request for zero bytes must still yield a non-null pointer, which malloc(0) need not give,
    // so it becomes one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwards to the single form, so an array allocation is counted once.
    return operator new(size);
}
// All four delete forms go to free because both new forms above take their memory from malloc; the
// two families must change together.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {
// `frames` is cut into 12 blocks of 20, so it has to stay a multiple of 12 for the integer
// divisions below to lose nothing.
constexpr int width = 1280, height = 720, sprites = 300, frames = 240;
// The width follows the window's shape: 10.8 * 1280 / 720 = 19.2 units.
constexpr float worldHeight = 10.8f, worldWidth = worldHeight * width / height;
constexpr double ratioLimit = 1.5;

/// Moves its object around a circle of its own.
class BenchMover : public Component {
public:
    float phase = 0, radius = 1, speed = 1;
    Vec2 centre;
    // Shared by all movers. Clearing it keeps their updates running but leaves every transform
    // untouched, which gives the idle frame measured last.
    static bool moving;
    static long updates;

protected:
    void Update() override {
        // Counted before the test of `moving`, so the total shows how often the hook ran, whether
        // or not anything moved.
        ++updates;
        if (!moving) return;
        // A fixed step of 1/60 s, so positions depend on the number of frames and not on how long
        // they took.
        phase += speed / 60.0f;
        transform().localPosition = {centre.x + radius * std::cos(phase), centre.y + radius * std::sin(phase), 0};
    }

public:
    AUTHORED(BenchMover, phase, radius, speed, centre)
};
bool BenchMover::moving = true;
long BenchMover::updates = 0;
REGISTER(BenchMover)

/// Has no per-frame work at all.
class BenchIdle : public Component {
public:
    int value = 0;
    AUTHORED(BenchIdle, value)
};
REGISTER(BenchIdle)

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Not owned: points at the Display local to main, and must be set before the first drawn
// EngineFrame.
Display* display = nullptr;

/// Milliseconds per engine frame. Drawn, the GPU is waited for; else the frame still collects
/// what it would draw, which is all the engine's own work without the rasteriser's.
double EngineFrame(int count, bool draw = true) {
    static DrawOrder order;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        Engine::RunFrame(1.0f / 60.0f);
        if (draw) {
            display->DrawFrame();
            // OpenGL may queue work and return at once; waiting here puts the drawing's cost
            // inside the measured time.
            glFinish();
        } else {
            DrawOrder::Build(order);
        }
    }
    return Seconds(std::chrono::steady_clock::now() - start) * 1000 / count;
}

/// The best of several short runs: other work on the machine only ever adds time.
template <class F>
double Best(F&& run) {
    double best = 1e9;
    for (int block = 0; block < 12; ++block)
        best = std::min(best, run());
    return best;
}
double EngineWork() {
    // Runs 12 times 20 frames, 240 in all. The check on inactive updates in main relies on exactly
    // this number.
    return Best([] { return EngineFrame(frames / 12, false); });
}

std::filesystem::path DefaultContent() {
    std::error_code error;
    auto bin = std::filesystem::canonical("/proc/self/exe", error).parent_path();
    // Two folders above the executable's own: /x/build/bin leads to /x/content. If the link can't
    // be resolved the path becomes relative, and main's folder test decides.
    return (bin / ".." / ".." / "content").lexically_normal();
}

struct Scene300 {
    std::vector<Ref<Object>> movers;
    std::vector<BareLoop::Quad> quads;
};

Scene300 BuildScene() {
    Scene300 s;
    auto camera = Object::Create("Camera");
    camera->SetTag("MainCamera");
    // The orthographic size is half the visible height, here 5.4 units.
    camera->AddComponent<Camera>()->orthographicSize = worldHeight / 2;
    auto street = Object::Create("Street")->AddComponent<SpriteRenderer>();
    street->sprite = "screen_street";
    // 1920 / 19.2 = 100 pixels per unit, so a picture 1920 pixels wide spans the view.
    street->pixelsPerUnit = 1920 / worldWidth;
    // A fixed seed gives the same layout on each run with the same C library.
    std::srand(7);
    for (int i = 0; i < sprites; ++i) {
        auto o = Object::Create("Coin");
        auto r = o->AddComponent<SpriteRenderer>();
        r->sprite = "icon_coin";
        r->sortingOrder = 1;
        auto m = o->AddComponent<BenchMover>();
        // Each factor runs from -0.5 to 0.499, which spreads the centres over the whole view.
        m->centre = {(std::rand() % 1000 / 1000.0f - 0.5f) * worldWidth,
                     (std::rand() % 1000 / 1000.0f - 0.5f) * worldHeight};
        m->radius = 0.3f + std::rand() % 100 / 100.0f;
        // Phases run from 0 to 6.27, just under a full turn in radians.
        m->phase = static_cast<float>(std::rand() % 628) / 100;
        m->speed = 0.5f + std::rand() % 100 / 50.0f;
        s.movers.push_back(o);
    }
    return s;
}

/// The bare loop's quads where the engine's sprites stand now, in pixels.
std::vector<BareLoop::Quad> QuadsOf(const Scene300& s, const render::Sprite& coin) {
    std::vector<BareLoop::Quad> quads;
    // 720 / 10.8 is about 66.7 pixels per unit. Adding half the world's size moves the origin from
    // the view's centre to its corner, so world (0, 0) lands at (640, 360).
    float scale = height / worldHeight;
    for (auto& o : s.movers) {
        // The local position serves as the world position because the movers are created without a
        // parent.
        Vec3 p = o->transform().localPosition;
        quads.push_back({{(p.x + worldWidth / 2) * scale, (p.y + worldHeight / 2) * scale},
                         {coin.size.x / 100 * scale, coin.size.y / 100 * scale},
                         {coin.uvMin.x, coin.uvMin.y},
                         {coin.uvMax.x, coin.uvMax.y}});
    }
    return quads;
}

void Row(const char* what, const std::string& value, const char* verdict) {
    std::printf("%-46s %14s   %s\n", what, value.c_str(), verdict);
}
std::string Ms(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.3f ms", v);
    return b;
}
} // namespace

// Exits with 0 when every limit holds, 1 when one is missed and 2 when the data needed to measure
// is absent.
int main(int argc, char** argv) {
    std::filesystem::path content = argc > 1 ? std::filesystem::path(argv[1]) : DefaultContent();
    if (!std::filesystem::is_directory(content / "atlases")) {
        std::fprintf(stderr, "pantrova-engine-bench: no built data folder at %s; run make content.\n", content.c_str());
        return 2;
    }
    DisplayOptions options;
    options.window.width = width;
    options.window.height = height;
    options.window.headless = true;
    options.window.vsync = false;
    options.content = content;
    // EngineFrame calls DrawFrame itself, so the same engine frame can be timed with and without
    // drawing.
    options.drawEachFrame = false;
    Display screen(options);
    display = &screen;
    SceneManager::CreateScene("Bench");
    Scene300 scene = BuildScene();
    const render::Sprite* coin = screen.FindSprite("icon_coin");
    const render::Sprite* back = screen.FindSprite("screen_street");
    if (!coin || !back) {
        std::fprintf(stderr, "pantrova-engine-bench: the atlases lack icon_coin or screen_street.\n");
        return 2;
    }
    // Uses the texture the engine already loaded, so both loops sample the same image. Declared
    // after `screen`, it is destroyed before it.
    BareLoop bare(coin->texture->Name(), width, height);
    BareLoop::Quad backQuad{
        {width / 2.0f, height / 2.0f}, {width, height}, {back->uvMin.x, back->uvMin.y}, {back->uvMax.x, back->uvMax.y}};

    // Warm-up frames, whose time is thrown away.
    EngineFrame(30);
    double engine = 1e9, plain = 1e9;
    // The two loops take turns block by block, so a change in the machine's load tends to touch
    // both, and each keeps its best block.
    for (int block = 0; block < 12; ++block) {
        engine = std::min(engine, EngineFrame(frames / 12));
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames / 12; ++i)
            bare.Draw(QuadsOf(scene, *coin), back->texture->Name(), backQuad);
        // NOLINTNEXTLINE(bugprone-integer-division): the block's whole count of frames, drawn above
        plain = std::min(plain, Seconds(std::chrono::steady_clock::now() - start) * 1000 / (frames / 12));
    }
    double ratio = engine / plain;
    bool ok = ratio <= ratioLimit;

    double baseline = EngineWork();
    std::vector<Ref<Object>> inactive;
    for (int i = 0; i < 10000; ++i) {
        auto o = Object::Create("Sleeper");
        // Deactivated before the mover is added, so the component never belongs to an active
        // object.
        o->SetActive(false);
        o->AddComponent<BenchMover>();
        inactive.push_back(o);
    }
    long updatesBefore = BenchMover::updates;
    double withInactive = EngineWork();
    // Takes away what the 300 active movers account for, 300 * 12 * 20 = 72000; anything left came
    // from inactive objects.
    long inactiveUpdates = BenchMover::updates - updatesBefore - static_cast<long>(sprites) * 12 * (frames / 12);
    // Removed before the next measure, so that the sleepers don't weigh on the idle components'
    // figure.
    for (auto& o : inactive)
        DestroyImmediate(o);
    EngineFrame(2);
    std::vector<Ref<BenchIdle>> idle;
    // 300 objects with 33 components each make the 9900 that the cost is divided by below.
    for (auto& o : scene.movers)
        for (int i = 0; i < 33; ++i)
            idle.push_back(o->AddComponent<BenchIdle>());
    double withIdle = EngineWork();
    for (auto& c : idle)
        DestroyImmediate(c);
    EngineFrame(2);
    double again = EngineWork();
    // Their hooks never run; what remains is the walk of the hierarchy by drawing and searches,
    // a few type checks each: well under 0.1 microseconds for each of them in a frame.
    double base = std::min(baseline, again);
    // Milliseconds to nanoseconds per item and frame: 0.7 ms against a base of 0.2 ms over 10000
    // items is 50 ns. A run faster than the base counts as zero.
    auto perItem = [&](double v, double items) { return std::max(0.0, v - base) * 1e6 / items; };
    double inactiveNs = perItem(withInactive, 10000), idleNs = perItem(withIdle, 9900);
    bool inactiveOk = inactiveUpdates == 0 && inactiveNs < 100, idleOk = idleNs < 100;

    BenchMover::moving = false;
    // Uncounted frames let the scene settle once the movers have stopped.
    EngineFrame(10);
    counting = true;
    allocations = 0;
    EngineFrame(100);
    // Switched off before the report, whose strings may allocate.
    counting = false;
    double perFrame = allocations.load() / 100.0;

    std::printf("%-46s %14s   %s\n", "", "per frame", "");
    Row("engine: 300 moving sprites on a background", Ms(engine), "");
    Row("bare OpenGL ES: the same picture", Ms(plain), "");
    char r[32];
    std::snprintf(r, sizeof r, "%.2fx", ratio);
    Row("engine over bare (limit 1.5x)", r, ok ? "ok" : "TOO SLOW");
    Row("engine work alone (no rasteriser)", Ms(base), "");
    char ns[48];
    std::snprintf(ns, sizeof ns, "%.1f ns each", inactiveNs);
    Row("  with 10000 inactive objects that update", Ms(withInactive), "");
    Row("    their updates run / extra cost", std::to_string(inactiveUpdates) + " / " + ns,
        inactiveOk ? "ok" : "COSTS");
    std::snprintf(ns, sizeof ns, "%.1f ns each", idleNs);
    Row("  with 9900 components without per-frame work", Ms(withIdle), "");
    Row("    extra cost", ns, idleOk ? "ok" : "COSTS");
    std::snprintf(r, sizeof r, "%.1f", perFrame);
    // The verdict uses the exact value, not the rounded text: 3 allocations in 100 frames print as
    // 0.0 and still fail.
    Row("allocations in an idle frame", r, perFrame == 0 ? "ok" : "ALLOCATES");
    return ok && inactiveOk && idleOk && perFrame == 0 ? 0 : 1;
}
