#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace render {

namespace {

Image ReadFramebuffer(unsigned framebuffer, PixelSize size) {
    Image image{size.width, size.height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4)};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CheckGl("Reading back pixels");
    // GL hands rows from the bottom; images keep them from the top.
    std::size_t stride = static_cast<std::size_t>(size.width) * 4;
    for (int y = 0; y < size.height / 2; ++y)
        std::swap_ranges(image.At(0, y), image.At(0, y) + stride, image.At(0, size.height - 1 - y));
    return image;
}

} // namespace

Image Renderer::ReadPixels() {
    // A picture presented again in a window is on the screen only: it is drawn into the back buffer to be read.
    if (shown.onlyOnScreen) {
        ExecuteCalls(0, shown.surface, shown.clear, shown.calls, shown.vertices, shown.indices);
        shown.onlyOnScreen = false;
    }
    return ReadFramebuffer(0, window.DrawableSize());
}

Image Renderer::ReadPixels(const RenderTexture& target) const {
    return ReadFramebuffer(target.Framebuffer(), {target.Width(), target.Height()});
}

} // namespace render
