// The overlay operations the tour steps share: lifting objects above the dim and restoring them, clearing the
// overlay's widgets and putting the kitchen chef back.
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/tooltips/TooltipManager.h"

namespace {

// Sorting layer shared by everything lifted for a step; inside it, the order handed to
// HighlightForObject decides what draws on top.
constexpr const char* Layer = "UITutorial";

// Position is left alone. Only turn and scale go back to neutral, so a pose given to a child in
// one step does not carry into the next.
void ResetTransform(const Ref<Object>& object) {
    if (!object) return;
    object->transform().localRotation = 0;
    object->transform().localScale = Vec3{1, 1, 1};
}

void HideIfActive(const Ref<Object>& object) {
    if (object && object->ActiveSelf()) object->SetActive(false);
}

} // namespace

// Does not look at ifUITutActive, which is why widgets left up by a stopped tour still count. A
// widget that is switched on under an inactive parent does not.
bool UITutorialManager::TourWidgetsShow() {
    auto tours = instance.TryGet();
    if (!tours || !tours->UITutCanvas || !tours->UITutCanvas->ObjectRef()->ActiveInHierarchy()) return false;
    for (const auto& widget :
         {tours->hand, tours->arrow, tours->rightOV, tours->leftOV, tours->activeOV, tours->highlightedCircle,
          tours->OkButton, tours->animatedCharacter, tours->normalBG, tours->normalBlackBG, tours->focusedBG})
        if (widget && widget->ActiveInHierarchy()) return true;
    return false;
}

void UITutorialManager::HighlightForObject(const Ref<Object>& object, int order) {
    if (!object) return;
    // The old layer and order are saved before they are overwritten. All lifted parts get the same
    // order: sprites at 3 and 5 lifted with order 10 both sit at 10, and the list keeps 3 and 5
    // for DisableHighlight.
    for (auto& sprite : object->GetComponentsInChildren<SpriteRenderer>()) {
        highlightedObjectList.Add({sprite->ObjectRef(), sprite->sortingLayerName, sprite->sortingOrder});
        sprite->sortingLayerName = Layer;
        sprite->sortingOrder = order;
    }
    for (auto& canvas : object->GetComponentsInChildren<Canvas>()) {
        highlightedObjectList.Add(
            {canvas->ObjectRef(), canvas->sortingLayerName, canvas->sortingOrder, true, canvas->overrideSorting});
        canvas->sortingLayerName = Layer;
        canvas->sortingOrder = order;
        // A canvas inside another draws in its parent's place unless it sorts on its own: lifted, it does.
        if (!canvas->IsRootCanvas()) canvas->overrideSorting = true;
    }
    for (auto& skeleton : object->GetComponentsInChildren<SkeletonAnimation>()) {
        highlightedObjectList.Add({skeleton->ObjectRef(), skeleton->sortingLayerName, skeleton->sortingOrder});
        skeleton->sortingLayerName = Layer;
        skeleton->sortingOrder = order;
    }
}

void UITutorialManager::DisableHighlight() {
    // Last lifted first: an object lifted twice gets back the layer it had before the first lift.
    for (int i = highlightedObjectList.Count() - 1; i >= 0; --i) {
        // Example: a sprite at Default/3 lifted twice with order 10 leaves the entries Default/3
        // and UITutorial/10. Going backwards applies UITutorial/10 first and Default/3 last.
        const auto& entry = highlightedObjectList[i];
        auto object = entry.objectToHighlight;
        // The object may have been destroyed while it was lifted.
        if (!object) continue;
        // This name marks a ring entry, not a layer to restore: the object's first child is
        // switched off and its sorting stays as it is.
        if (entry.layerName == "CircleHighlight") {
            if (object->ChildCount() > 0) object->Child(0)->SetActive(false);
            continue;
        }
        if (auto canvas = object->GetComponent<Canvas>()) {
            canvas->sortingLayerName = entry.layerName;
            canvas->sortingOrder = entry.orderInLayer;
            // Entries of sprites and skeletons carry a default false here, which must not
            // overwrite the canvas's own setting.
            if (entry.isCanvas) canvas->overrideSorting = entry.overrideSorting;
        }
        if (auto sprite = object->GetComponent<SpriteRenderer>()) {
            sprite->sortingLayerName = entry.layerName;
            sprite->sortingOrder = entry.orderInLayer;
        }
        if (auto skeleton = object->GetComponent<SkeletonAnimation>()) {
            skeleton->sortingLayerName = entry.layerName;
            skeleton->sortingOrder = entry.orderInLayer;
        }
    }
    // With the list empty, a second call restores nothing and cannot put old values over later
    // changes.
    highlightedObjectList.clear();
    // Children of the black dim are destroyed, not hidden, so nothing that must outlive the step
    // may be parented there.
    if (normalBlackBG)
        for (auto& child : normalBlackBG->Children())
            Destroy(child);
    HideIfActive(normalBlackBG);
    HideIfActive(normalBG);
    if (normalBlackBGButton) normalBlackBGButton->interactable = true;
}

void UITutorialManager::HideCharacater() {
    HideIfActive(activeOV);
    HideIfActive(leftOV);
    HideIfActive(rightOV);
    if (auto tooltips = TooltipManager::instance.TryGet()) tooltips->HideAllTooltipForcefully();
}

// Clears widgets only; the running sequence and its flags stay as they are. OkButton and focusedBG
// are not touched, so TourWidgetsShow can still return true afterwards.
void UITutorialManager::HideAllOnClick() {
    if (hand && hand->ActiveSelf()) {
        hand->SetActive(false);
        ResetTransform(handChild_1);
        ResetTransform(handChild_2);
    }
    if (arrow && arrow->ActiveSelf()) {
        arrow->SetActive(false);
        ResetTransform(arrowChild);
    }
    DisableHighlight();
    HideCharacater();
    HideIfActive(animatedCharacter);
    HideIfActive(highlightedCircle);
}

// Tooltips are hidden even when there is no tutorial chef to put back.
void UITutorialManager::StopHighlightChef() {
    if (auto tutorials = TutorialController::instance.TryGet())
        if (auto chef = tutorials->TutorialChef())
            chef->SetChefObjectLayer(0, ChefAnimPoses::Idle, 1, false, "Default", false);
    if (auto tooltips = TooltipManager::instance.TryGet()) tooltips->HideAllTooltipForcefully();
}
