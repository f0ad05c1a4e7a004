/*
 * Lets a button announce its click sound and run its bindings, and gives a copied button tree the
 * binding targets that its source would find among its parents.
 */
#include "engine/ui/Button.h"

REGISTER(Button)

namespace {

Ref<Object> HolderOf(const Ref<Object>& from, const std::string& component) {
    const ComponentType* type = FindComponentType(component);
    if (!type) return {};
    for (auto o = from; o; o = o->Parent())
        for (auto& c : o->Components())
            if (c->GetComponentType().Is(*type)) return o;
    return {};
}

// Walks both trees in step, matching buttons and children by position; whatever one side has
// beyond the other is left alone. Bindings that already have a target keep it.
void AnchorPair(const Ref<Object>& copy, const Ref<Object>& source) {
    auto copied = copy->GetComponents<Button>();
    auto original = source->GetComponents<Button>();
    for (int i = 0; i < copied.Count() && i < original.Count(); ++i)
        for (auto& call : copied[i]->onClick.calls)
            if (!call.target) call.target = HolderOf(source, call.component);
    int children = std::min(copy->ChildCount(), source->ChildCount());
    for (int i = 0; i < children; ++i)
        AnchorPair(copy->Child(i), source->Child(i));
}

} // namespace

void AnchorCopiedBindings(const Ref<Object>& copy, const Ref<Object>& source) {
    if (copy && source) AnchorPair(copy, source);
}

Event<const std::string&>& Button::ClickSounds() {
    static Event<const std::string&> sounds;
    return sounds;
}

void Button::Press() {
    if (!IsInteractable()) return;
    // The sound is announced before the bindings run, so a binding that changes clickSound affects
    // only later presses.
    ClickSounds()(clickSound);
    onClick.Invoke(*this);
}

void Button::OnPointerClick(PointerEvent&) {
    Press();
}
