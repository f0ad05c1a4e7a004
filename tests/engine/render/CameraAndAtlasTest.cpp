#include "engine/render/RenderFixture.h"

#include "base/time/LaunchSteps.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <thread>

namespace render::testing {
namespace {

TEST(OrthoCamera, SizeIsHalfTheHeightAndYPointsUp) {
    OrthoCamera camera{{10, 5}, 2, 1};
    Affine view = camera.View(2);
    EXPECT_EQ(view.Apply({10, 5}), (Vec2{0, 0}));
    EXPECT_EQ(view.Apply({10, 7}), (Vec2{0, 1}));
    EXPECT_EQ(view.Apply({14, 5}), (Vec2{1, 0})) << "twice as wide as high";
    camera.zoom = 2;
    EXPECT_EQ(camera.View(2).Apply({10, 6}), (Vec2{0, 1}));

    Vec2 world = camera.ScreenToWorld({0, 0}, 200, 100);
    EXPECT_FLOAT_EQ(world.x, 8);
    EXPECT_FLOAT_EQ(world.y, 6) << "the top-left pixel is the top-left of the view";
    Vec2 back = camera.WorldToScreen(world, 200, 100);
    EXPECT_NEAR(back.x, 0, 1e-4f);
    EXPECT_NEAR(back.y, 0, 1e-4f);
    EXPECT_THROW(OrthoCamera({}, 0, 1).View(1), std::invalid_argument);
}

TEST(Rgba8, ChannelsRoundHalfAwayFromZeroAsLroundDoes) {
    // Every channel byte against lround of the clamped channel: the values at and beside each half step, where a
    // rounding by adding a half in float goes wrong, the ends and beyond them, and NaN.
    auto reference = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    std::vector<float> values = {0.0f,
                                 -0.0f,
                                 1.0f,
                                 -1.0f,
                                 2.0f,
                                 1e-30f,
                                 std::numeric_limits<float>::denorm_min(),
                                 0.5f / 255,
                                 std::nextafter(0.5f / 255, 0.0f),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity()};
    for (int k = 0; k <= 255; ++k)
        for (float at : {k / 255.0f, (k + 0.5f) / 255.0f}) {
            float below = at, above = at;
            for (int step = 0; step < 4; ++step) {
                values.push_back(below = std::nextafter(below, 0.0f));
                values.push_back(above = std::nextafter(above, 2.0f));
            }
            values.push_back(at);
        }
    for (float v : values) {
        Rgba8 c = ToRgba8({v, v, v, v});
        EXPECT_EQ(c.r, reference(v)) << v;
        EXPECT_EQ(c.a, reference(v)) << v;
    }
    EXPECT_EQ(ToRgba8({std::numeric_limits<float>::quiet_NaN(), 0, 0, 1}), (Rgba8{0, 0, 0, 255}));
}

TEST_F(RenderTest, CameraPlacesWorldSprites) {
    Image image = Draw([&](Renderer& r) {
        // 64 px show 4 world units, so a 16 px sprite at a pixel scale of 1/16 is one unit: 16 px.
        r.SetCamera({{2, 2}, 2, 1});
        SpriteStyle style;
        style.pixelScale = 1.0f / 16;
        r.DrawSprite(Solid("red"), style, Affine::Translation({1, 1}), {});
        r.DrawSprite(Solid("green"), style, Affine::Trs({3, 3}, 0, {-1, 1}), {});
    });
    EXPECT_TRUE(Near(At(image, 16, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(image, 48, 48), {0, 255, 0, 255})) << "a mirrored sprite still draws";
    EXPECT_TRUE(Near(At(image, 26, 16), {0, 0, 0, 255}));
}

TEST_F(RenderTest, AtlasSpritesKeepTheirFacts) {
    const Sprite& frame = Frame();
    EXPECT_EQ(frame.name, "frame");
    EXPECT_EQ(frame.size, (Vec2{16, 16}));
    EXPECT_FLOAT_EQ(frame.border.left, 4);
    EXPECT_TRUE(Solid("red").opaque) << "as its description says";
    EXPECT_FALSE(frame.opaque);
    // The page keeps what its sprites cover and two texels more: 120x20 of the image's 128x32.
    EXPECT_FLOAT_EQ(frame.uvMin.x, 82.0f / 120);
    EXPECT_FLOAT_EQ(frame.uvMin.y, 18.0f / 20) << "the lower edge is the larger row";
    EXPECT_EQ(library.Count(), 6u);
}

TEST_F(RenderTest, AtlasPagesReachTheGpuWhenDrawnAndLeaveWhenReleased) {
    EXPECT_EQ(library.LoadedPages(), 0) << "reading a page's description reads no pixels";
    EXPECT_EQ(Solid("red").texture->Width(), 120) << "the size is known before the pixels";
    constexpr Pixel Red{255, 0, 0, 255}, Black{0, 0, 0, 255};
    auto drawRed = [&](Renderer& r) { r.DrawSprite(Solid("red"), {}, Place(8, 8), {}); };
    ExpectPixels(Draw(drawRed), {{8, 8, Red}});
    EXPECT_EQ(library.LoadedPages(), 1);

    std::uint64_t drawnAt = Texture::Frame() - 1;
    EXPECT_EQ(library.ReleaseUnusedSince(drawnAt), 0) << "a page drawn since is kept";
    Draw([](Renderer&) {});
    EXPECT_EQ(library.ReleaseUnusedSince(Texture::Frame()), 1);
    EXPECT_EQ(library.LoadedPages(), 0);
    ExpectPixels(Draw(drawRed), {{8, 8, Red}, {24, 24, Black}});
    EXPECT_EQ(library.LoadedPages(), 1) << "a released page is read again when next drawn";
}

TEST_F(RenderTest, APageReadAheadDrawsAsOneReadAtItsFirstDraw) {
    constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
    auto draw = [&](Renderer& r) {
        r.DrawSprite(Solid("red"), {}, Place(8, 8), {});
        r.DrawSprite(Solid("blue"), {}, Place(40, 8), {});
    };
    library.Prefetch("red");
    library.Prefetch("no such sprite");
    EXPECT_EQ(library.LoadedPages(), 0) << "a page read ahead reaches the GPU only when drawn";
    ExpectPixels(Draw(draw), {{8, 8, Red}, {40, 8, Blue}});
    EXPECT_EQ(library.LoadedPages(), 1);

    // Read ahead and then left undrawn, or released while it is read, the page is dropped and read again later.
    library.ReleaseUnusedSince(Texture::Frame() + 1);
    library.Prefetch("red");
    Draw([](Renderer&) {});
    EXPECT_EQ(library.ReleaseUnusedSince(Texture::Frame()), 1) << "a read ahead that was not drawn is let go";
    library.Prefetch("red");
    library.ReleaseUnusedSince(Texture::Frame() + 1);
    EXPECT_EQ(library.LoadedPages(), 0);
    ExpectPixels(Draw(draw), {{8, 8, Red}, {40, 8, Blue}});

    // Uploaded ahead of its draw, once its read has ended, and never read on the caller's thread.
    library.ReleaseUnusedSince(Texture::Frame() + 1);
    const auto* page = dynamic_cast<const FileTexture*>(library.Find("red").texture.get());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->UploadIfRead()) << "a page not read ahead is left to its draw";
    EXPECT_EQ(library.LoadedPages(), 0);
    library.Prefetch("red");
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool uploaded = false;
    while (!uploaded && std::chrono::steady_clock::now() < until) {
        uploaded = page->UploadIfRead();
        if (!uploaded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(uploaded);
    EXPECT_EQ(library.LoadedPages(), 1);
    EXPECT_FALSE(page->UploadIfRead()) << "a page on the GPU is not uploaded again";
    ExpectPixels(Draw(draw), {{8, 8, Red}, {40, 8, Blue}});

    // A file that went away fails the draw that needs it, as it would without reading ahead.
    SpriteLibrary gone;
    std::filesystem::copy_file(folder / "test.png", folder / "gone.png");
    std::ifstream in(folder / "test.json");
    std::string json((std::istreambuf_iterator<char>(in)), {});
    std::size_t at = json.find("test.png");
    ASSERT_NE(at, std::string::npos);
    json.replace(at, 8, "gone.png");
    std::ofstream(folder / "gone.json") << json;
    gone.LoadAtlas(folder / "gone.json");
    std::filesystem::remove(folder / "gone.png");
    gone.Prefetch("red");
    EXPECT_ANY_THROW(Draw([&](Renderer& r) { r.DrawSprite(gone.Find("red"), {}, Place(8, 8), {}); }));
    // So does one whose read ahead failed before it could be uploaded: the upload leaves it to the draw.
    gone.Prefetch("red");
    const auto* gonePage = dynamic_cast<const FileTexture*>(gone.Find("red").texture.get());
    ASSERT_NE(gonePage, nullptr);
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         gonePage->Prefetching() && std::chrono::steady_clock::now() < end;)
        if (!gonePage->UploadIfRead()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(gonePage->Loaded());
    EXPECT_ANY_THROW(Draw([&](Renderer& r) { r.DrawSprite(gone.Find("red"), {}, Place(8, 8), {}); }));
}

TEST_F(RenderTest, PagesReadAheadWaitInMemoryOnlyWithinTheirBudget) {
    // Three pages of the test atlas read ahead, with room for the pixels of one waiting for its upload.
    std::string path = (folder / "test.png").string();
    auto [w, h] = ImageFileSize(path);
    FileRegion whole{w, h, w, h};
    std::size_t onePage = static_cast<std::size_t>(w) * h * 4;
    std::size_t budget = FileTexture::SetReadAheadBudget(onePage);
    FileTexture first(path, whole), second(path, whole), third(path, whole);
    auto uploadWithin = [](const FileTexture& page) {
        for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(1)))
            if (page.UploadIfRead()) return true;
        return false;
    };
    first.Prefetch();
    second.Prefetch();
    third.Prefetch();
    EXPECT_TRUE(uploadWithin(first));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(FileTexture::PixelsReadAhead(), onePage) << "the next read starts once the first page took its pixels";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(FileTexture::PixelsReadAhead(), onePage) << "a read started beside a page waiting for its upload";

    // A page released while its read waits for room lets it go; one drawn meanwhile is read at once.
    third.Release();
    EXPECT_FALSE(third.Prefetching());
    FileTexture fourth(path, whole);
    fourth.Prefetch();
    EXPECT_NE(fourth.Name(), 0u);
    EXPECT_EQ(FileTexture::PixelsReadAhead(), onePage);
    EXPECT_TRUE(second.UploadIfRead());
    EXPECT_EQ(FileTexture::PixelsReadAhead(), 0u);
    FileTexture::SetReadAheadBudget(budget);
}

/// A copy of the test atlas whose page is NAME.png, loaded into `library`.
void LoadCopyOfTestAtlas(const std::filesystem::path& folder, const std::string& name, SpriteLibrary& library) {
    std::filesystem::copy_file(folder / "test.png", folder / (name + ".png"));
    std::ifstream in(folder / "test.json");
    std::string json((std::istreambuf_iterator<char>(in)), {});
    json.replace(json.find("test.png"), 8, name + ".png");
    std::ofstream(folder / (name + ".json")) << json;
    library.LoadAtlas(folder / (name + ".json"));
}

TEST_F(RenderTest, EveryPageAFrameUsesReachesTheGpuBeforeItsFirstDrawing) {
    // A page is held twice while it is uploaded, so a frame uploads all its pages before the driver takes memory
    // for its drawing. A page that cannot be read then fails the frame before any of it is drawn.
    SpriteLibrary gone;
    LoadCopyOfTestAtlas(folder, "gone", gone);
    std::filesystem::remove(folder / "gone.png");
    renderer->BeginFrame({0, 0, 0, 1});
    renderer->DrawSprite(Solid("green"), {}, Place(8, 8), {});
    renderer->EndFrame();
    renderer->BeginFrame({0, 0, 0, 1});
    renderer->DrawSprite(Solid("red"), {}, Place(8, 8), {});
    renderer->DrawSprite(gone.Find("blue"), {}, Place(40, 8), {});
    EXPECT_ANY_THROW(renderer->EndFrame());
    // The frame that failed drew nothing: the picture is the one before.
    ExpectPixels(renderer->ReadPixels(), {{8, 8, {0, 255, 0, 255}}, {40, 8, {0, 0, 0, 255}}});
}

TEST_F(RenderTest, APageWhosePixelsAreReadGoesUpBeforeTheFrameWaitsForAReadStillUnderWay) {
    // Two pages read ahead with room for the pixels of one waiting for its upload: the second page's read waits
    // for the first to go up. A frame that draws the second before the first uploads the first while it waits.
    SpriteLibrary ready;
    LoadCopyOfTestAtlas(folder, "ready", ready);
    auto [w, h] = ImageFileSize((folder / "test.png").string());
    std::size_t budget = FileTexture::SetReadAheadBudget(static_cast<std::size_t>(w) * h * 4);
    launch_steps::Clear();
    ready.Prefetch("red");
    auto marked = [](const std::string& name) {
        auto steps = launch_steps::All();
        return std::find_if(steps.begin(), steps.end(), [&](const auto& s) { return s.name == name; }) - steps.begin();
    };
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         marked("kept ready.png") == static_cast<long>(launch_steps::All().size()) &&
         std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    library.Prefetch("blue");
    ExpectPixels(Draw([&](Renderer& r) {
                     r.DrawSprite(Solid("blue"), {}, Place(8, 8), {});
                     r.DrawSprite(ready.Find("red"), {}, Place(40, 8), {});
                 }),
                 {{8, 8, {0, 0, 255, 255}}, {40, 8, {255, 0, 0, 255}}});
    FileTexture::SetReadAheadBudget(budget);
    EXPECT_LT(marked("uploaded ready.png"), marked("uploaded test.png"))
        << "the page at hand waited behind the read it kept from starting";
}

/// The process's peak resident memory in MB since `ResetPeakMb`, or a negative number where it cannot be reset.
double PeakMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}
// The address sanitizer keeps freed blocks aside for a while and adds shadow memory of its own, so the peak of
// resident memory says nothing about what the code held there.
bool MeasuresResidentMemory() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#endif
#endif
    return true;
}
bool ResetPeakMb() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

// Waits until the launch steps record that the read ahead of the page FILE has ended.
void WaitForReadAhead(const std::string& file) {
    auto ended = [&] {
        auto steps = launch_steps::All();
        return std::any_of(steps.begin(), steps.end(), [&](const auto& s) { return s.name == "read ahead " + file; });
    };
    while (!ended())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// A page of 4096x2048 (32 MB of pixels), its left half red and its right half blue, and its atlas NAME.json with
// one sprite NAME covering it whole.
void WriteHalvesPage(const std::filesystem::path& folder, const std::string& name) {
    constexpr int width = 4096, height = 2048;
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* texel = image.At(x, y);
            texel[1] = 0;
            texel[x < width / 2 ? 2 : 0] = 0;
        }
    image.Save((folder / (name + ".png")).string());
    std::ofstream(folder / (name + ".json"))
        << R"({"texture":")" << name << R"(.png","scale":1,"sprites":{")" << name
        << R"(":{"x":0,"y":0,"w":4096,"h":2048,"pivot":[0.5,0.5],"size":[64,32]}}})";
}

TEST_F(RenderTest, APageReadAtItsFirstDrawGoesToItsTextureAsItIsReadAndIsNeverHeldTwice) {
    // A page of 2048x2048 (16 MB of pixels) in sixteen stripes of 128 rows, each of another colour, its one sprite
    // covering it whole: every stripe shows where it belongs, kept whole and kept at half its detail.
    constexpr int side = 2048, stripes = 16, stripeRows = side / stripes;
    auto colour = [](int stripe) { return Pixel{stripe * 16, 255 - stripe * 16, stripe % 2 ? 255 : 0, 255}; };
    {
        Image image{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
        for (int y = 0; y < side; ++y) {
            Pixel c = colour(y / stripeRows);
            for (int x = 0; x < side; ++x)
                std::copy(c.begin(), c.end(), image.At(x, y));
        }
        image.Save((folder / "stripes.png").string());
        std::ofstream(folder / "stripes.json")
            << R"({"texture":"stripes.png","scale":1,"sprites":{"stripes":{"x":0,"y":0,"w":2048,"h":2048,)"
            << R"("pivot":[0.5,0.5],"size":[64,64]}}})";
    }
    // The first drawing makes the renderer's shaders, which is not the page's memory.
    Draw([&](Renderer& r) { r.DrawSprite(Solid("red"), {}, Place(8, 8), {}); });
    for (float detail : {0.0f, 0.5f}) {
        SCOPED_TRACE(detail);
        GiveBackMemory();
        bool measured = ResetPeakMb() && MeasuresResidentMemory();
        double before = PeakMb();
        SpriteLibrary pages;
        if (detail > 0) pages.SetDetail(detail);
        pages.LoadAtlas(folder / "stripes.json");
        Image drawn = Draw([&](Renderer& r) { r.DrawSprite(pages.Find("stripes"), {}, Place(32, 32), {}); });
        // Each stripe is four rows of the 64x64 picture, the first at its top.
        for (int stripe = 0; stripe < stripes; ++stripe)
            EXPECT_TRUE(Near(At(drawn, 32, 61 - stripe * 4), colour(stripe))) << "stripe " << stripe;
        if (measured && detail == 0)
            EXPECT_LT(PeakMb() - before, 24) << "the page's pixels were held beside their texture";
    }
}

TEST_F(RenderTest, APageReadAheadKeepsOnlyItsRegionOnceItsTextureTakesTheRead) {
    // A page of 4096x2048 (32 MB of pixels), its left half red and its right half blue, kept at a quarter of its
    // detail (2 MB): taken over by its texture as the read starts, the read never holds the whole file's pixels.
    WriteHalvesPage(folder, "big");
    GiveBackMemory();
    if (!ResetPeakMb()) GTEST_SKIP() << "the peak of resident memory cannot be reset here";
    double before = PeakMb();

    SpriteLibrary quarter;
    quarter.SetDetail(0.25f);
    quarter.LoadAtlas(folder / "big.json");
    constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
    // Started just before the draw takes it, so that even a loaded machine lets the read decode few rows first.
    FileTexture::ReadAhead((folder / "big.png").string());
    ExpectPixels(Draw([&](Renderer& r) { r.DrawSprite(quarter.Find("big"), {}, Place(32, 32), {}); }),
                 {{8, 32, Red}, {56, 32, Blue}});
    EXPECT_EQ(quarter.Find("big").texture->Width(), 1024);
    if (MeasuresResidentMemory()) EXPECT_LT(PeakMb() - before, 16) << "the whole file's pixels were held";

    // A read ahead that ended before any texture took it gives the same pixels, kept from the whole file.
    launch_steps::Clear();
    FileTexture::ReadAhead((folder / "big.png").string());
    WaitForReadAhead("big.png");
    SpriteLibrary late;
    late.SetDetail(0.25f);
    late.LoadAtlas(folder / "big.json");
    ExpectPixels(Draw([&](Renderer& r) { r.DrawSprite(late.Find("big"), {}, Place(32, 32), {}); }),
                 {{8, 32, Red}, {56, 32, Blue}});
}

TEST_F(RenderTest, AReadAheadThatNoTextureTookHoldsTheFilesPixelsOnlyOnce) {
    // 4096x1280 (20 MB of pixels), read while no texture has told the read its region: its rows are held whole,
    // and they never take more memory than the whole file's pixels on their way, however they grow.
    constexpr int width = 4096, height = 1280;
    Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
    image.Save((folder / "tall.png").string());
    image = {};
    GiveBackMemory();
    if (!ResetPeakMb()) GTEST_SKIP() << "the peak of resident memory cannot be reset here";
    double before = PeakMb();

    launch_steps::Clear();
    FileTexture::ReadAhead((folder / "tall.png").string());
    WaitForReadAhead("tall.png");
    double peak = PeakMb() - before;
    if (MeasuresResidentMemory()) EXPECT_LT(peak, 26) << "the rows were held twice as they grew";
    FileTexture::DropReadsAhead();
}

TEST_F(RenderTest, APageReadAheadGivenItsRegionKeepsOnlyThatAndServesOnlyATextureThatKeepsTheSame) {
    // 4096x2048 (32 MB of pixels), its left half red and its right half blue, its one sprite covering it whole.
    WriteHalvesPage(folder, "halves");
    std::string path = (folder / "halves.png").string();
    auto pages = SpriteLibrary::TexturesOf(folder, {"halves"}, 0.25f);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_TRUE(pages[0].region);
    EXPECT_FALSE(SpriteLibrary::TexturesOf(folder, {"halves"})[0].region) << "no detail, no region";
    constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
    auto drawn = [&](SpriteLibrary& library) {
        return Draw([&](Renderer& r) { r.DrawSprite(library.Find("halves"), {}, Place(32, 32), {}); });
    };

    // Given its region at the start, the read never holds the whole file's pixels, even when it ends before any
    // texture takes it; the library at that detail keeps exactly that region, and takes the read.
    GiveBackMemory();
    if (!ResetPeakMb()) GTEST_SKIP() << "the peak of resident memory cannot be reset here";
    double before = PeakMb();
    launch_steps::Clear();
    FileTexture::ReadAhead(path, pages[0].region);
    WaitForReadAhead("halves.png");
    if (MeasuresResidentMemory()) EXPECT_LT(PeakMb() - before, 16) << "the whole file's pixels were held";
    SpriteLibrary quarter;
    quarter.SetDetail(0.25f);
    quarter.LoadAtlas(folder / "halves.json");
    const auto* texture = dynamic_cast<const FileTexture*>(quarter.Find("halves").texture.get());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Region().keptWidth, pages[0].region->keptWidth);
    EXPECT_EQ(texture->Region().keptHeight, pages[0].region->keptHeight);
    EXPECT_FALSE(FileTexture::ReadingAhead(path)) << "the library's texture took the read";
    ExpectPixels(drawn(quarter), {{8, 32, Red}, {56, 32, Blue}});
    EXPECT_EQ(texture->Width(), 1024);

    // A library at another detail reads the page at its own, and the read kept at the first region goes.
    FileTexture::ReadAhead(path, pages[0].region);
    SpriteLibrary half;
    half.SetDetail(0.5f);
    half.LoadAtlas(folder / "halves.json");
    EXPECT_FALSE(FileTexture::ReadingAhead(path));
    ExpectPixels(drawn(half), {{8, 32, Red}, {56, 32, Blue}});
    EXPECT_EQ(half.Find("halves").texture->Width(), 2048);
}

TEST_F(RenderTest, APageKeepsWhatItsSpritesCoverAtTheScreensDetail) {
    constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
    SpriteLibrary half;
    half.SetDetail(0.5f);
    half.LoadAtlas(folder / "test.json");
    // The sprites end at 118 x 18, and two texels of margin stay; half of that is kept.
    EXPECT_EQ(half.Find("red").texture->Width(), 60);
    EXPECT_EQ(half.Find("red").texture->Height(), 10);
    EXPECT_EQ(half.Find("red").size, Solid("red").size) << "sprites keep their authored size";
    Image image = Draw([&](Renderer& r) {
        r.DrawSprite(half.Find("red"), {}, Place(8, 8), {});
        r.DrawSprite(half.Find("blue"), {}, Place(40, 8), {});
    });
    ExpectPixels(image, {{8, 8, Red}, {40, 8, Blue}});
}

TEST(Shrink, AveragesByAlphaOverTheKeptRegion) {
    // 4x2: an opaque red column pair, a transparent black column, a half-covered white column; a fifth column
    // lies outside the region and must not count.
    Image image{5, 2, {}};
    for (int y = 0; y < 2; ++y)
        for (int v : {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 0, 0, 255, 255, 255, y ? 0 : 255, 0, 255, 0, 255})
            image.pixels.push_back(static_cast<std::uint8_t>(v));
    Image kept = Shrink(image, {4, 2, 2, 1});
    ASSERT_EQ(kept.width, 2);
    ASSERT_EQ(kept.height, 1);
    EXPECT_TRUE(Near({kept.pixels[0], kept.pixels[1], kept.pixels[2], kept.pixels[3]}, {255, 0, 0, 255}));
    EXPECT_TRUE(Near({kept.pixels[4], kept.pixels[5], kept.pixels[6], kept.pixels[7]}, {255, 255, 255, 64}, 1))
        << "transparent texels darken nothing; a quarter of the cell is covered";
    // A shrink by a third spreads a texel over two cells.
    Image row{3, 1, {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255}};
    Image two = Shrink(row, {3, 1, 2, 1});
    EXPECT_TRUE(Near({two.pixels[4], two.pixels[5], two.pixels[6], two.pixels[7]}, {0, 0, 255, 255}));
    EXPECT_THROW(Shrink(row, {3, 1, 4, 1}), std::invalid_argument) << "never grows";
    EXPECT_THROW(Shrink(row, {4, 1, 2, 1}), std::invalid_argument) << "the region lies inside";
}

TEST(Shrink, BandsOfRowsMadeAtOnceGiveTheSamePixels) {
    // Ratios whose source rows straddle the band edges, a band of a single row, and more bands than rows.
    Image image{37, 41, {}};
    std::uint32_t seed = 7;
    for (int i = 0; i < 37 * 41 * 4; ++i) {
        seed = seed * 1664525u + 1013904223u;
        image.pixels.push_back(static_cast<std::uint8_t>(seed >> 24));
    }
    for (FileRegion region : {FileRegion{37, 41, 25, 28}, FileRegion{36, 40, 24, 7}, FileRegion{37, 41, 13, 3}}) {
        Image whole = Shrink(image, region, 1);
        for (int bands : {2, 3, 7, 50})
            EXPECT_EQ(Shrink(image, region, bands).pixels, whole.pixels)
                << bands << " bands of " << region.keptWidth << "x" << region.keptHeight;
    }
}

TEST_F(RenderTest, BadAtlasFilesAreRefused) {
    struct Case {
        const char* name;
        const char* json;
    };
    for (const Case& c : {Case{"duplicate", R"({"texture":"test.png","sprites":{"red":{"x":0,"y":0,"w":4,"h":4}}})"},
                          Case{"outside", R"({"texture":"test.png","sprites":{"big":{"x":100,"y":0,"w":40,"h":4}}})"},
                          Case{"no texture", R"({"texture":"none.png","sprites":{}})"},
                          Case{"not json", R"({"texture":"test.png","sprites":{)"},
                          Case{"bad scale", R"({"texture":"test.png","scale":0,"sprites":{}})"},
                          Case{"no sprites", R"({"texture":"test.png","sprites":[]})"}}) {
        std::filesystem::path file = folder / (std::string(c.name) + ".json");
        std::ofstream(file) << c.json;
        EXPECT_THROW(library.LoadAtlas(file), std::runtime_error) << c.name;
    }
    EXPECT_EQ(library.Count(), 6u) << "a refused page adds nothing";
    EXPECT_THROW(Texture(1 << 20, 4), std::invalid_argument);
}

// A downloaded page keeps its picture under another name than its description says (the cache names files by their
// digests); it is read from there, and a page read before is not read again.
TEST_F(RenderTest, ADownloadedPageReadsItsPictureFromWhereItWasStored) {
    std::filesystem::create_directories(folder / "cache");
    std::filesystem::copy_file(folder / "test.png", folder / "cache/3f2a");
    std::ifstream in(folder / "test.json");
    std::string json((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(folder / "cache/9b1c") << json;
    SpriteLibrary downloaded;
    EXPECT_TRUE(downloaded.LoadAtlas(folder / "cache/9b1c", folder / "cache/3f2a"));
    EXPECT_EQ(downloaded.Count(), library.Count());
    EXPECT_EQ(downloaded.Find("frame").size, Frame().size);
    EXPECT_FALSE(downloaded.LoadAtlas(folder / "cache/9b1c", folder / "cache/3f2a")) << "read once";
    EXPECT_THROW(downloaded.LoadAtlas(folder / "test.json", folder / "cache/none"), std::runtime_error)
        << "a picture that is not there";
}

} // namespace
} // namespace render::testing
