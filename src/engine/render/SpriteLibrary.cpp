#include "engine/render/SpriteLibrary.h"

#include "base/Json.h"

#include <algorithm>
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

Sprite ReadSprite(const std::string& name, const JsonValue& entry, const std::shared_ptr<const Texture>& texture,
                  float scale) {
    Sprite sprite;
    sprite.name = name;
    sprite.texture = texture;
    float x = Num(entry["x"]), y = Num(entry["y"]), w = Num(entry["w"]), h = Num(entry["h"]);
    // Written so that a NaN fails too.
    if (!(w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= texture->Width() && y + h <= texture->Height()))
        throw std::runtime_error("The sprite " + name + " lies outside its atlas.");
    float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    sprite.uvMin = {x / tw, (y + h) / th};
    sprite.uvMax = {(x + w) / tw, y / th};
    sprite.size = entry.Contains("size") ? Pair(entry["size"]) : Vec2{w / scale, h / scale};
    if (entry.Contains("pivot")) sprite.pivot = Pair(entry["pivot"]);
    if (entry.Contains("border")) {
        const JsonValue& b = entry["border"];
        sprite.border = {Num(b.At(0)), Num(b.At(1)), Num(b.At(2)), Num(b.At(3))};
    }
    return sprite;
}

} // namespace

void SpriteLibrary::LoadAtlas(const std::filesystem::path& jsonFile) {
    JsonValue root = ParseJson(ReadFile(jsonFile));
    float scale = root.Contains("scale") ? Num(root["scale"]) : 1.0f;
    if (!(scale > 0)) throw std::runtime_error("The atlas " + jsonFile.string() + " has a scale that isn't positive.");
    std::filesystem::path texturePath = jsonFile.parent_path() / root["texture"].AsString();
    std::shared_ptr<const Texture> texture = Texture::Load(texturePath.string());

    std::vector<Sprite> page;
    const JsonValue& entries = root["sprites"];
    if (!entries.IsObject()) throw std::runtime_error("The atlas " + jsonFile.string() + " lists no sprites.");
    for (int i = 0; i < entries.Size(); ++i) {
        const std::string& name = entries.KeyAt(i);
        const JsonValue& entry = entries.At(i);
        if (sprites.contains(name))
            throw std::runtime_error("The sprite " + name + " is defined twice (again in " + jsonFile.string() + ").");
        page.push_back(ReadSprite(name, entry, texture, scale));
    }
    for (Sprite& sprite : page) {
        std::string name = sprite.name;
        sprites.emplace(std::move(name), std::move(sprite));
    }
}

void SpriteLibrary::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> pages;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    for (const auto& page : pages)
        LoadAtlas(page);
}

void SpriteLibrary::Add(Sprite sprite) {
    if (sprites.count(sprite.name) != 0)
        throw std::invalid_argument("The sprite " + sprite.name + " is already known.");
    std::string name = sprite.name;
    sprites.emplace(std::move(name), std::move(sprite));
}

const Sprite& SpriteLibrary::Find(std::string_view name) const {
    if (const Sprite* sprite = TryFind(name)) return *sprite;
    throw std::out_of_range("There is no sprite named " + std::string(name) + ".");
}

const Sprite* SpriteLibrary::TryFind(std::string_view name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

} // namespace render
