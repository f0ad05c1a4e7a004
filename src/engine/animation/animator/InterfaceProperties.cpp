// What clips and fades may drive on the drawing and interface components.
#include "engine/animation/animator/AnimatedProperties.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Registers the properties of interface and sprite components that clips can drive, each as a name
// with a getter and a setter. Animator::Bind finds them by component type and name, and ApplyClip
// then reads and writes through them. The getters matter for curves too: one on "sizeDelta.x"
// reads the whole value, changes x and writes both back.
void animated_detail::AddInterfaceProperties() {
    AnimatedProperties::AddVec2<RectTransform>(
        "anchoredPosition", [](RectTransform& r) { return r.anchoredPosition; },
        [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); });
    AnimatedProperties::AddVec2<RectTransform>(
        "sizeDelta", [](RectTransform& r) { return r.sizeDelta; }, [](RectTransform& r, Vec2 v) { r.SetSizeDelta(v); });
    AnimatedProperties::AddColor<Graphic>(
        "color", [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.SetColor(c); });
    // A text property, switched by a clip's swaps and not by its curves. Like the entries above,
    // it writes through the component's setter method, while `alpha` and the SpriteRenderer
    // entries assign the field.
    AnimatedProperties::AddText<Image>(
        "sprite", [](Image& i) { return i.sprite; }, [](Image& i, const std::string& s) { i.SetSprite(s); });
    AnimatedProperties::AddFloat<CanvasGroup>(
        "alpha", [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; });
    AnimatedProperties::AddColor<SpriteRenderer>(
        "color", [](SpriteRenderer& s) { return s.color; }, [](SpriteRenderer& s, Color c) { s.color = c; });
    AnimatedProperties::AddText<SpriteRenderer>(
        "sprite", [](SpriteRenderer& s) { return s.sprite; },
        [](SpriteRenderer& s, const std::string& v) { s.sprite = v; });
}
