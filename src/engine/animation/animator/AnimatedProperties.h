#pragma once
#include "base/Handle.h"
#include "base/Maths.h"
#include "engine/scene/ComponentType.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

class Component;
class Object;

/// The properties of components that tweens and clips may animate. A component registers its
/// own (an image its "color" and "sprite", a group its "alpha") from its .cpp, once, before use:
///
///     static const bool added = AnimatedProperties::AddColor<Image>("color", &Image::Color, &Image::SetColor);
///
/// Numbers have 1 to 4 channels (a colour has r, g, b, a); text properties carry sprite names.
class AnimatedProperties {
public:
    struct Property {
        const ComponentType* type = nullptr;
        std::string name;
        int channels = 1; ///< 0 for a text property.
        std::function<void(Component&, float* out)> read;
        std::function<void(Component&, const float* in)> write;
        std::function<std::string(Component&)> readText;
        std::function<void(Component&, const std::string&)> writeText;
    };

    template <class T>
    static bool AddFloat(std::string name, std::function<float(T&)> get, std::function<void(T&, float)> set);
    template <class T>
    static bool AddBool(std::string name, std::function<bool(T&)> get, std::function<void(T&, bool)> set);
    template <class T>
    static bool AddVec2(std::string name, std::function<Vec2(T&)> get, std::function<void(T&, Vec2)> set);
    template <class T>
    static bool AddColor(std::string name, std::function<Color(T&)> get, std::function<void(T&, Color)> set);
    template <class T>
    static bool AddText(std::string name, std::function<std::string(T&)> get,
                        std::function<void(T&, const std::string&)> set);

    /// The property of this type or of a base type; nullptr when none has that name.
    static const Property* Find(const ComponentType& type, std::string_view name);
    /// The first component of `object` that has the property.
    static std::pair<Ref<Component>, const Property*> FindOn(const Object& object, std::string_view name);
    /// Which channel a suffix names: x/r 0, y/g 1, z/b 2, a 3; -1 for another.
    static int Channel(std::string_view suffix);

private:
    static bool Add(Property p);
};

namespace animated_detail {
/// Registers the properties of the drawing and interface components; run before the first lookup.
void AddInterfaceProperties();
} // namespace animated_detail

// ---- templates ----

template <class T>
bool AnimatedProperties::AddFloat(std::string name, std::function<float(T&)> get, std::function<void(T&, float)> set) {
    Property p;
    p.type = &ComponentTypeOf<T>();
    p.name = std::move(name);
    p.read = [get](Component& c, float* out) { out[0] = get(static_cast<T&>(c)); };
    p.write = [set](Component& c, const float* in) { set(static_cast<T&>(c), in[0]); };
    return Add(std::move(p));
}

template <class T>
bool AnimatedProperties::AddBool(std::string name, std::function<bool(T&)> get, std::function<void(T&, bool)> set) {
    return AddFloat<T>(
        std::move(name), [get](T& c) { return get(c) ? 1.0f : 0.0f; }, [set](T& c, float v) { set(c, v >= 0.5f); });
}

template <class T>
bool AnimatedProperties::AddVec2(std::string name, std::function<Vec2(T&)> get, std::function<void(T&, Vec2)> set) {
    Property p;
    p.type = &ComponentTypeOf<T>();
    p.name = std::move(name);
    p.channels = 2;
    p.read = [get](Component& c, float* out) {
        Vec2 v = get(static_cast<T&>(c));
        out[0] = v.x, out[1] = v.y;
    };
    p.write = [set](Component& c, const float* in) { set(static_cast<T&>(c), Vec2{in[0], in[1]}); };
    return Add(std::move(p));
}

template <class T>
bool AnimatedProperties::AddColor(std::string name, std::function<Color(T&)> get, std::function<void(T&, Color)> set) {
    Property p;
    p.type = &ComponentTypeOf<T>();
    p.name = std::move(name);
    p.channels = 4;
    p.read = [get](Component& c, float* out) {
        Color v = get(static_cast<T&>(c));
        out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a;
    };
    p.write = [set](Component& c, const float* in) { set(static_cast<T&>(c), Color{in[0], in[1], in[2], in[3]}); };
    return Add(std::move(p));
}

template <class T>
bool AnimatedProperties::AddText(std::string name, std::function<std::string(T&)> get,
                                 std::function<void(T&, const std::string&)> set) {
    Property p;
    p.type = &ComponentTypeOf<T>();
    p.name = std::move(name);
    p.channels = 0;
    p.readText = [get](Component& c) { return get(static_cast<T&>(c)); };
    p.writeText = [set](Component& c, const std::string& v) { set(static_cast<T&>(c), v); };
    return Add(std::move(p));
}
