// What a frame lets go of before it uploads: the textures given back then must have left memory before the
// frame's new ones take theirs, not stay beside them until the frame is drawn.
#include "engine/render/Gl.h"
#include "engine/render/RenderFixture.h"

#include <malloc.h>

#include <cstring>
#include <optional>

namespace render::testing {
namespace {

/// The bytes the process's allocator has handed out and not had back: where a rasteriser in software keeps its
/// textures.
std::size_t BytesInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// A texture made on its first draw, which notes the memory in use at that moment.
class NotingTexture : public Texture {
public:
    NotingTexture(int side, std::optional<std::size_t>& noted) : Texture(Deferred{}, side, side), noted(noted) {}

private:
    void Realize() const override {
        noted = BytesInUse();
        Create(nullptr, true);
    }
    std::optional<std::size_t>& noted;
};

TEST_F(RenderTest, TexturesLetGoBeforeTheUploadsLeaveMemoryFirst) {
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name || !std::strstr(name, "llvmpipe"))
        GTEST_SKIP() << "only a rasteriser in software keeps its textures in the process's memory";
    constexpr int side = 1024;
    constexpr std::size_t bytes = std::size_t{side} * side * 4;
    auto draw = [&](const Sprite& sprite) {
        SpriteStyle whole;
        whole.rect = Rect{0, 0, Side, Side};
        renderer->BeginFrame({0, 0, 0, 1});
        renderer->DrawSprite(sprite, whole, {}, {});
        renderer->DrawSprite(Solid("red"), {}, Place(16, 16), {SortingLayer::Default, 1});
        renderer->EndFrame();
        glFinish();
    };
    std::size_t before = BytesInUse();
    auto old = std::make_shared<Texture>(side, side);
    std::optional<Sprite> oldSprite = Sprite::WholeTexture(old);
    draw(*oldSprite);
    // A sanitizer's allocator answers no figures.
    if (BytesInUse() < before + bytes) GTEST_SKIP() << "the allocator's figures do not show the driver's texture";

    std::optional<std::size_t> atUpload;
    Sprite fresh = Sprite::WholeTexture(std::make_shared<NotingTexture>(side, atUpload));
    // The frame after lets the old texture go as it is about to upload the new one.
    renderer->SetBeforeUploads([&] {
        bool had = oldSprite.has_value();
        oldSprite.reset();
        old.reset();
        return had;
    });
    draw(fresh);
    ASSERT_TRUE(atUpload.has_value());
    EXPECT_LT(*atUpload, before + bytes / 2) << "the old texture was still held as the new one went up";
    // The picture begun early is drawn whole: cleared once, beneath what the frame draws.
    ExpectPixels(renderer->ReadPixels(), {{16, 16, {255, 0, 0, 255}}, {48, 48, {0, 0, 0, 255}}});
}

} // namespace
} // namespace render::testing
