/*
 * Lets code ask for buttons and labels anew in each OnGUI while real canvas objects stay behind
 * them. LateUpdate makes this component current, runs OnGUI and hides the controls that weren't
 * asked for. Each Gui call takes the next slot through Next, so a control is recognised by its
 * place in the call order and its kind, not by its text. A tap is noted in the slot until
 * Gui::Button reads it.
 */
#include "engine/ui/ImmediateGui.h"

#include "base/Errors.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

REGISTER(ImmediateGui)

namespace {

constexpr int overlayOrder = 30000;

// Needs a RectTransform on the object, which Next adds to each control it makes.
void Place(Object& o, Rect rect) {
    auto rt = o.GetComponent<RectTransform>();
    // Top-left screen rectangles on a canvas of screen pixels, whose origin is its lower-left corner.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = {rect.width, rect.height};
    // Screen rectangles count y downwards and the canvas upwards, so a y of 30 becomes -30 from
    // the top edge.
    rt->SetAnchoredPosition({rect.x, -rect.y});
}

Ref<Label> TextOf(Object& o) {
    return o.GetComponentInChildren<Label>(true);
}

} // namespace

ImmediateGui*& Gui::Current() {
    // One pointer shared by all ImmediateGui components; it is null unless one of them is running
    // OnGUI.
    static ImmediateGui* current = nullptr;
    return current;
}

void ImmediateGui::MakeOverlay() {
    overlay = Object::Create("Gui", ObjectRef());
    auto canvas = overlay->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = overlayOrder;
}

// Reuses the slot if its object still exists and is of the wanted kind, else fills it anew. Finish
// with the reference before calling Next again, which may add to the list.
ImmediateGui::Control& ImmediateGui::Next(bool button) {
    if (used < controls.size() && controls[used].button == button && controls[used].object) {
        controls[used].object->SetActive(true);
        return controls[used++];
    }
    // The slot held the other kind of control; its object goes at once, as the slot is about to
    // forget it.
    if (used < controls.size() && controls[used].object) DestroyImmediate(controls[used].object);
    Control made;
    made.button = button;
    made.object = Object::Create(button ? "Button" : "Label", overlay);
    made.object->AddComponent<RectTransform>();
    if (button) {
        auto image = made.object->AddComponent<Image>();
        image->color = {0.12f, 0.12f, 0.16f, 0.85f};
        made.object->AddComponent<::Button>();
    }
    auto text = button ? Object::Create("Text", made.object) : made.object;
    auto trt =
        text->GetComponent<RectTransform>() ? text->GetComponent<RectTransform>() : text->AddComponent<RectTransform>();
    if (button) {
        // Stretched over the button, the text is as high as the button and 8 units narrower.
        trt->anchorMin = {0, 0};
        trt->anchorMax = {1, 1};
        trt->sizeDelta = {-8, 0};
    }
    auto label = text->AddComponent<::Label>();
    label->fontSize = 20;
    label->wrap = false;
    label->color = {1, 1, 1, 1};
    label->alignment = button ? Alignment::MiddleCenter : Alignment::MiddleLeft;
    // Leaves taps to the button's image behind the text.
    label->raycastTarget = false;
    if (used < controls.size())
        controls[used] = made;
    else
        controls.push_back(made);
    Control& control = controls[used++];
    if (button) {
        // The handler keeps the index, not the reference, because the list may grow after this.
        std::size_t index = used - 1;
        control.object->GetComponent<::Button>()->onClick.Add(*this, [this, index] {
            if (index < controls.size()) controls[index].clicked = true;
        });
    }
    return control;
}

void ImmediateGui::LateUpdate() {
    if (!overlay) MakeOverlay();
    used = 0;
    ImmediateGui*& current = Gui::Current();
    // Put back afterwards rather than cleared, so an OnGUI run inside another leaves the outer one
    // current.
    ImmediateGui* outer = current;
    current = this;
    Try(std::string(GetComponentType().name) + ".OnGUI", [this] { OnGUI(); });
    current = outer;
    // With five controls in the last frame and three now, slots 3 and 4 are hidden but kept for
    // reuse.
    for (std::size_t i = used; i < controls.size(); ++i)
        if (controls[i].object) controls[i].object->SetActive(false);
}

// The controls hang under the separate overlay object, so they are hidden here one by one.
void ImmediateGui::OnDisable() {
    for (auto& control : controls)
        if (control.object) control.object->SetActive(false);
}

bool Gui::Button(Rect rect, const std::string& text) {
    ImmediateGui* gui = Current();
    if (!gui) throw std::logic_error("Gui::Button is only for OnGUI.");
    auto& control = gui->Next(true);
    // Named by its text, so that a play script can tap it.
    control.object->SetName(text);
    Place(*control.object, rect);
    TextOf(*control.object)->SetText(text);
    // Read and reset together, so a tap is reported by one call only.
    bool clicked = control.clicked;
    control.clicked = false;
    return clicked;
}

void Gui::Label(Rect rect, const std::string& text) {
    ImmediateGui* gui = Current();
    if (!gui) throw std::logic_error("Gui::Label is only for OnGUI.");
    auto& control = gui->Next(false);
    Place(*control.object, rect);
    TextOf(*control.object)->SetText(text);
}
