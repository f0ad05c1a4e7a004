/*
 * Turns a YAML film recipe into RGB frames and packs them into a film file. ParseFilm checks the
 * recipe and leaves each layer with at least one key, in time order, which the drawing relies on.
 * DrawFilm rasterises each layer's SVG once, then for each frame asks At for the layer's
 * interpolated key and paints the layers in recipe order with cairo, later ones on top.
 * EncodeFilmFile takes the finished frames together with the same recipe.
 */
#include "content/FilmBuild.h"

#include "content/Files.h"
#include "content/SvgSprite.h"
#include "engine/video/FilmFile.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace content {

namespace {

[[noreturn]] void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

double Number(const YAML::Node& node, const std::string& what) {
    try {
        return node.as<double>();
    } catch (const YAML::Exception&) {
        Fail(fmt::format("{} holds \"{}\", which is not a number", what, node.Scalar()));
    }
}

struct Colour {
    double r = 0, g = 0, b = 0;
};

Colour ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') Fail(fmt::format("the colour \"{}\" is not #rrggbb", text));
    // Two hex digits scaled to 0..1: in "#ff8000", channel(1) is 255/255 = 1, channel(3) is
    // 128/255, about 0.502, and channel(5) is 0.
    auto channel = [&](int at) { return std::stoi(text.substr(static_cast<size_t>(at), 2), nullptr, 16) / 255.0; };
    try {
        return {channel(1), channel(3), channel(5)};
    } catch (const std::exception&) {
        Fail(fmt::format("the colour \"{}\" is not #rrggbb", text));
    }
}

struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;
using Context = std::unique_ptr<cairo_t, ContextDestroy>;

/// A layer's drawing, rasterised once at the largest scale it is shown at, with its pivot in texels.
struct Drawn {
    Surface surface;
    double scale = 1;
    double pivotX = 0, pivotY = 0;
};

// The scale is the largest absolute one among the keys. Interpolated scales lie between two keys,
// so a frame shrinks the raster or shows it as it is, but does not enlarge it.
Drawn Rasterise(const FilmLayer& layer, const std::filesystem::path& root) {
    double largest = 0;
    for (const auto& key : layer.keys)
        largest = std::max(largest, std::fabs(key.scale));
    // The floor of 0.05 keeps a usable raster, and a divisor above zero for DrawFilm, when the
    // keys' scales are all zero.
    RasterSprite sprite = RasteriseSvg(root / layer.art, std::max(largest, 0.05));
    const Image& pixels = sprite.pixels;
    Drawn drawn;
    drawn.scale = std::max(largest, 0.05);
    drawn.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.Width(), pixels.Height()));
    cairo_surface_flush(drawn.surface.get());
    unsigned char* data = cairo_image_surface_get_data(drawn.surface.get());
    int stride = cairo_image_surface_get_stride(drawn.surface.get());
    for (int y = 0; y < pixels.Height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        for (int x = 0; x < pixels.Width(); ++x) {
            uint32_t rgba = pixels.Texel(x, y);
            uint32_t a = rgba & 0xFF;
            // Cairo's ARGB32 wants colour premultiplied by alpha; adding 127 rounds to nearest.
            // Red 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            // Texel has red in the top byte and alpha in the lowest; cairo's word has alpha on
            // top, then red, green, blue.
            row[x] = a << 24 | pre(rgba >> 24) << 16 | pre((rgba >> 16) & 0xFF) << 8 | pre((rgba >> 8) & 0xFF);
        }
    }
    // Cairo must be told that its pixels were changed behind its back, or it may go on using stale
    // copies.
    cairo_surface_mark_dirty(drawn.surface.get());
    // The pivot is given from the bottom left, y up, as for every sprite.
    drawn.pivotX = sprite.info.pivot[0] * pixels.Width();
    // A pivot of 0.25 in a drawing 80 texels high lands at 0.75 * 80 = 60 from the top.
    drawn.pivotY = (1 - sprite.info.pivot[1]) * pixels.Height();
    return drawn;
}

double Ease(double f) {
    return f * f * (3 - 2 * f);
}

// Needs a non-empty, time-ordered key list. Before the first key and after the last the layer
// holds still.
FilmLayer::Key At(const FilmLayer& layer, double t) {
    const auto& keys = layer.keys;
    if (t <= keys.front().t) return keys.front();
    if (t >= keys.back().t) return keys.back();
    // Finds the first key later than t. The returns above ensure that it exists and has a
    // predecessor. With x = 100 at t = 1 and x = 200 at t = 3, t = 1.5 gives f = Ease(0.25) =
    // 0.15625 and x = 115.625. Two inner keys at one time make a jump, since the later listed one
    // becomes a.
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](double v, const auto& k) { return v < k.t; });
    const auto& b = *next;
    const auto& a = *(next - 1);
    double f = b.t > a.t ? Ease((t - a.t) / (b.t - a.t)) : 1;
    auto mix = [f](double p, double q) { return p + (q - p) * f; };
    return {t, mix(a.x, b.x), mix(a.y, b.y), mix(a.scale, b.scale), mix(a.rotation, b.rotation), mix(a.alpha, b.alpha)};
}

} // namespace

FilmRecipe ParseFilm(const std::string& yamlText) {
    YAML::Node root;
    try {
        root = YAML::Load(yamlText);
    } catch (const YAML::Exception& e) {
        // yaml-cpp counts lines from zero.
        Fail(fmt::format("line {}: {}", e.mark.line + 1, e.msg));
    }
    FilmRecipe recipe;
    if (auto size = root["size"]) {
        if (!size.IsSequence() || size.size() != 2) Fail("size is not [width, height]");
        recipe.width = static_cast<int>(Number(size[0], "size"));
        recipe.height = static_cast<int>(Number(size[1], "size"));
    }
    if (recipe.width < 16 || recipe.height < 16 || recipe.width > 4096 || recipe.height > 4096)
        Fail("size lies outside 16 to 4096 px");
    if (auto fps = root["fps"]) recipe.framesPerSecond = static_cast<int>(Number(fps, "fps"));
    if (recipe.framesPerSecond < 1 || recipe.framesPerSecond > 60) Fail("fps lies outside 1 to 60");
    if (auto duration = root["duration"]) recipe.duration = Number(duration, "duration");
    // Written as a negated comparison so that NaN is refused too.
    if (!(recipe.duration > 0) || recipe.duration > 120) Fail("duration lies outside 0 to 120 seconds");
    if (auto background = root["background"]) recipe.background = background.as<std::string>();
    // Called for its exception alone: a bad colour fails here, before any art is rasterised.
    ParseColour(recipe.background);
    for (const auto& node : root["layers"]) {
        FilmLayer layer;
        if (!node["art"]) Fail("a layer has no art");
        layer.art = node["art"].as<std::string>();
        // Starts at the frame's centre, full size, unrotated and opaque. It lives outside the key
        // loop, which is how a value left out of one key carries over from the one before.
        FilmLayer::Key last{0, recipe.width / 2.0, recipe.height / 2.0, 1, 0, 1};
        for (const auto& k : node["keys"]) {
            std::string where = fmt::format("a key of {}", layer.art.generic_string());
            if (k["t"]) last.t = Number(k["t"], where + ": t");
            if (k["x"]) last.x = Number(k["x"], where + ": x");
            if (k["y"]) last.y = Number(k["y"], where + ": y");
            if (k["scale"]) last.scale = Number(k["scale"], where + ": scale");
            if (k["rotation"]) last.rotation = Number(k["rotation"], where + ": rotation");
            if (k["alpha"]) last.alpha = Number(k["alpha"], where + ": alpha");
            // Equal times pass, which allows a sudden jump; going back in time would break the
            // binary search in At.
            if (!layer.keys.empty() && last.t < layer.keys.back().t) Fail(where + " comes before the key above it");
            layer.keys.push_back(last);
        }
        // A layer without keys gets the defaults as its single key and stands in the centre for
        // the whole film.
        if (layer.keys.empty()) layer.keys.push_back(last);
        recipe.layers.push_back(std::move(layer));
    }
    return recipe;
}

std::vector<std::vector<unsigned char>> DrawFilm(const FilmRecipe& recipe, const std::filesystem::path& contentRoot) {
    std::vector<Drawn> drawn;
    for (const auto& layer : recipe.layers)
        drawn.push_back(Rasterise(layer, contentRoot));
    Colour background = ParseColour(recipe.background);
    // Rounds to whole frames, at least one: 2.5 s at 15 fps is 37.5, so 38 frames, and 0.01 s
    // still gives one.
    int count = std::max(1, static_cast<int>(std::lround(recipe.duration * recipe.framesPerSecond)));
    std::vector<std::vector<unsigned char>> frames;
    // One surface serves all frames; the opaque background painted first wipes the frame before.
    Surface frame(cairo_image_surface_create(CAIRO_FORMAT_RGB24, recipe.width, recipe.height));
    for (int i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / recipe.framesPerSecond;
        Context cr(cairo_create(frame.get()));
        cairo_set_source_rgb(cr.get(), background.r, background.g, background.b);
        cairo_paint(cr.get());
        for (size_t l = 0; l < recipe.layers.size(); ++l) {
            FilmLayer::Key key = At(recipe.layers[l], t);
            // Besides saving work, this keeps a zero scale away from cairo, which would put the
            // context into an error state for its remaining calls.
            if (key.alpha <= 0 || key.scale == 0) continue;
            const Drawn& d = drawn[l];
            cairo_save(cr.get());
            // Cairo applies the latest transform first, so the drawing is shifted to put its pivot
            // at the origin, then scaled, rotated and moved to the key's position. Changing the
            // order would swing it about another point.
            cairo_translate(cr.get(), key.x, key.y);
            cairo_rotate(cr.get(), key.rotation * std::numbers::pi / 180);
            // The raster already contains d.scale: with keys at 0.5 and 2 it was made at 2, so
            // showing it at 0.5 takes a factor of 0.25.
            cairo_scale(cr.get(), key.scale / d.scale, key.scale / d.scale);
            cairo_set_source_surface(cr.get(), d.surface.get(), -d.pivotX, -d.pivotY);
            cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
            cairo_paint_with_alpha(cr.get(), std::min(1.0, key.alpha));
            cairo_restore(cr.get());
        }
        // Pending drawing must reach memory before the pixels are read directly.
        cairo_surface_flush(frame.get());
        const unsigned char* data = cairo_image_surface_get_data(frame.get());
        int stride = cairo_image_surface_get_stride(frame.get());
        // Three bytes per pixel with no padding between rows, unlike the cairo surface, whose rows
        // are stride bytes apart.
        std::vector<unsigned char> rgb(static_cast<size_t>(recipe.width) * recipe.height * 3);
        for (int y = 0; y < recipe.height; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
            for (int x = 0; x < recipe.width; ++x) {
                size_t at = (static_cast<size_t>(y) * recipe.width + x) * 3;
                rgb[at] = static_cast<unsigned char>(row[x] >> 16);
                rgb[at + 1] = static_cast<unsigned char>(row[x] >> 8);
                rgb[at + 2] = static_cast<unsigned char>(row[x]);
            }
        }
        frames.push_back(std::move(rgb));
    }
    return frames;
}

std::vector<unsigned char> EncodeFilmFile(const FilmRecipe& recipe,
                                          const std::vector<std::vector<unsigned char>>& frames) {
    video::FilmHeader header;
    header.width = recipe.width;
    header.height = recipe.height;
    header.framesPerSecond = recipe.framesPerSecond;
    // Counted from the frames themselves, not worked out again from duration and rate, so the
    // header agrees with the data.
    header.frameCount = static_cast<int>(frames.size());
    return video::EncodeFilm(header, frames);
}

} // namespace content
