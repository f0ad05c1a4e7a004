// The frame every tour step runs in: start, completion, the abort for a missing target, and the placement and
// copying that the step families share.
#include "game/tutorials/ui/TutorialStep.h"

#include "engine/draw/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/tooltips/TooltipManager.h"

// Manager and callback are stored before `Run`, because a step can complete inside it: a type no
// family takes does so at once. The background's button is made tappable again at every start,
// whatever an earlier step left it at.
void TutorialStep::Execute(UITutorialManager& manager, Callback callback) {
    _manager = Ref(&manager);
    _callback = std::move(callback);
    if (manager.normalBG)
        if (auto button = manager.normalBG->GetComponent<Button>()) button->interactable = true;
    Run();
}

void TutorialStep::Complete(float delay) {
    if (!_callback) return;
    // The call goes through a copy, since the callback may reset this step or execute it again,
    // which would replace the function while it runs. The member itself stays set until then.
    auto callback = _callback;
    callback(delay);
}

void TutorialStep::Run() {
    // The first family that answers true ends the search. A type that none takes is logged and
    // completed with a delay of 0, so the tour goes on instead of waiting for it.
    if (RunPointerStep() || RunHighlightStep() || RunFlowStep()) return;
    QelDebug::LogError("Tutorial step type has no operation: " + std::string(EnumName(stepType)));
    Complete();
}

Ref<TutorialReference> TutorialStep::Lookup(const std::string& id) {
    _tutRef = _manager->GetTutRef(id);
    return _tutRef;
}

// Clears the overlays, the chef highlight and the tooltips before it stops the tour. It does not
// call `Complete`, so the step's callback is not run from here.
void TutorialStep::StopTutorialForNoReference() {
    auto& manager = *_manager;
    manager.HideAllOnClick();
    manager.StopHighlightChef();
    if (auto tooltips = TooltipManager::instance.TryGet()) tooltips->HideAllTooltipForcefully();
    manager.StopTutorialExecuction();
}

void TutorialStep::GetScreenPos(const Ref<Object>& target, const Ref<RectTransform>& widget, Vec2 offset) {
    if (!widget) return;
    for (const auto& entry : resolutionSpecific)
        if (entry.screenResolution.x == Screen::Width() && entry.screenResolution.y == Screen::Height()) {
            offset = entry.offset;
            break;
        }
    // This runs after the resolution list, so when both lists have a match the aspect ratio's
    // offset is the one used. Within each list the first match counts.
    for (const auto& entry : aspectRatioSpecific)
        if (entry.CompareAspectRatio()) {
            offset = entry.offset;
            break;
        }
    auto tooltips = TooltipManager::instance.TryGet();
    Vec2 at = target && tooltips ? tooltips->TargetToCanvas(target, {}) : Vec2{};
    if (_manager->useViewportValues) {
        Vec2 size = tooltips ? Vec2{tooltips->cw, tooltips->ch} : Vec2{1920, 1080};
        // Turns a position measured from the canvas centre into a fraction of the canvas: on 1920
        // by 1080, (480, -270) becomes (0.75, 0.25). A size of zero gives the middle, 0.5. The
        // offset is added to the fraction, so 0.1 here means a tenth of the canvas, while the
        // branch below adds it in canvas units.
        Vec2 v{size.x > 0 ? at.x / size.x + 0.5f : 0.5f, size.y > 0 ? at.y / size.y + 0.5f : 0.5f};
        widget->anchorMin = widget->anchorMax = Vec2{v.x + offset.x, v.y + offset.y};
        widget->SetAnchoredPosition({});
        return;
    }
    widget->anchorMin = widget->anchorMax = Vec2{0.5f, 0.5f};
    widget->SetAnchoredPosition({at.x + offset.x, at.y + offset.y});
}

Vec3 TutorialStep::GetOffset(Vec3 offset) const {
    // A filled resolution list decides alone: without a match the given offset comes back, its z
    // included, and the aspect ratios are not looked at. A matching entry sets z to 0.
    if (!resolutionSpecific.empty()) {
        for (const auto& entry : resolutionSpecific)
            if (entry.screenResolution.x == Screen::Width() && entry.screenResolution.y == Screen::Height())
                return {entry.offset.x, entry.offset.y, 0};
        return offset;
    }
    for (const auto& entry : aspectRatioSpecific)
        if (entry.CompareAspectRatio()) return {entry.offset.x, entry.offset.y, 0};
    return offset;
}

Ref<Object> TutorialStep::CopyUnder(const Ref<Object>& source, const Ref<Object>& parent) {
    // Pending layout is applied first, so that the size read below is the current one.
    Canvas::UpdateAll();
    Vec2 size;
    auto sourceRect = source->GetComponent<RectTransform>();
    if (sourceRect) size = sourceRect->Size();
    auto copy = Instantiate(source, parent);
    // The copy's taps still reach the screen that holds the original.
    AnchorCopiedBindings(copy, source);
    if (auto rect = copy->GetComponent<RectTransform>()) {
        // With both anchors in one point the size delta is the full size, so the copy keeps the
        // source's measured size whatever the new parent's size is.
        rect->anchorMin = rect->anchorMax = Vec2{0.5f, 0.5f};
        rect->SetSizeDelta(size);
        auto tooltips = TooltipManager::instance.TryGet();
        rect->SetAnchoredPosition(tooltips ? tooltips->TargetToCanvas(source, {}) : Vec2{});
    } else {
        copy->transform().SetPosition(source->transform().Position());
    }
    copy->SetActive(true);
    return copy;
}

void TutorialStep::AddTargetTap(const Ref<Object>& copy, bool hideAll) {
    auto button = copy->GetComponentInChildren<Button>(true);
    // A copy without a button gets no listener, and then no tap on it completes the step.
    if (!button) return;
    Ref<UITutorialManager> manager = _manager;
    Ref<Object> source = _tutRefGO;
    TutorialStep* step = this;
    // The objects are captured by value, because the step's fields are rewritten when it runs
    // again. The step is captured as a plain pointer and its `strParam1` is read at the tap, so
    // the record has to outlive the listener.
    button->onClick.Add(*manager, [manager, source, copy, hideAll, step] {
        if (!manager) return;
        if (manager->normalBG) manager->normalBG->SetActive(false);
        if (manager->focusedBG) manager->focusedBG->SetActive(false);
        if (source) source->SetActive(true);
        if (auto ref = manager->GetTutRef(step->strParam1))
            ref->ObjectRef()->SetActive(true);
        else
            QelDebug::Log("Reference not found : " + step->strParam1, "");
        if (hideAll) manager->HideAllOnClick();
        if (manager->isCurrenButtonItemFree) {
            if (auto free = manager->GetTutRef(freeText)) free->ObjectRef()->SetActive(false);
            manager->isCurrenButtonItemFree = false;
        }
        if (copy) Destroy(copy);
        // Completion comes last: the callback may start the next step, which then finds the
        // original shown, the backgrounds hidden and the free flag cleared.
        step->Complete();
    });
}
