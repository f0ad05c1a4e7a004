// The highlight, tap-target and wait steps: copies of live interface over the dim, taps awaited on them, free
// items, and waits for a screen or a reference.
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/SceneText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/CustomerControl.h"
#include "game/tutorials/data/Tutorial.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/tutorials/ui/TutorialStep.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include "engine/animation/animator/Animator.h"

namespace {

// Splits a comma-separated list of ids without trimming: "a,b" gives "a" and "b", but "a, b" gives
// "a" and " b" with the space kept. Empty text gives one empty id, not an empty list, which is why
// steps such as HideUIElement and HighlightUIElements test for empty text before they loop.
List<std::string> Ids(const std::string& text) {
    List<std::string> ids;
    std::size_t start = 0;
    while (true) {
        auto comma = text.find(',', start);
        ids.Add(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

// Accepts a null object, and leaves one alone that is already in the wanted state, so repeated
// calls don't switch it again.
void Show(const Ref<Object>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

void Interactable(const Ref<Button>& button, bool value) {
    if (button) button->interactable = value;
}

// Dims the screen for a tap on a lifted target: a tap on the dim itself swaps it for the focused background.
void DimForTargetTap(const Ref<UITutorialManager>& manager) {
    auto& m = *manager;
    Show(m.normalBG, true);
    Interactable(m.normalBlackBGButton, true);
    // Replaces whatever callback the previous step left on the background. It keeps a reference to
    // the manager and checks it, since the tap may come late. The tap doesn't complete the step;
    // that is left to the tap on the target.
    m.normalBGClickCallback = [manager] {
        if (!manager) return;
        Show(manager->normalBG, false);
        Show(manager->focusedBG, true);
    };
    // A callback left by an earlier step would otherwise still answer a tap on the focused
    // background.
    m.focusedBGClickedCallback = nullptr;
}

// No screen flow counts as no switch pending, so the routines that poll this end their wait
// instead of looping on.
bool SwitchPending() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    return flow && flow->isSwitchAnimPending;
}

// Looks once a frame until no switch is pending. If none is pending when the routine starts, the
// step completes without waiting a frame, so the switch must already be under way for this to wait
// for it.
Routine WaitingScreenChange(TutorialStep* step) {
    while (SwitchPending())
        co_await WaitFrame();
    step->Complete();
}

// Waits first for the target, then, if thenScreen is set, for the screen switch. With the target
// found at frame 10 and the switch over at frame 25, the step completes at 10 without thenScreen
// and at 25 with it. The id is taken by value because the routine lives on across frames, after
// the call that started it has returned.
Routine WaitingTargetExists(TutorialStep* step, Ref<UITutorialManager> manager, std::string id, bool thenScreen) {
    while (manager && !manager->GetTutRef(id))
        co_await WaitFrame();
    while (thenScreen && SwitchPending())
        co_await WaitFrame();
    step->Complete();
}

// Swaps the clear background for the black one and disables the black one's button, so a tap
// beside the highlighted element doesn't run the background's callback. Whoever needs that button
// next must enable it again, as WaitAnyClick and DimForTargetTap do.
void DimBehind(UITutorialManager& m) {
    if (m.normalBG && m.normalBG->ActiveSelf()) m.normalBG->SetActive(false);
    Show(m.normalBlackBG, true);
    Interactable(m.normalBlackBGButton, false);
}

} // namespace

// Runs the steps that lift interface elements over the dim or wait for something, and returns
// false for other types. A step ends in one of three ways: at once, by a tap whose callback calls
// Complete(), or by a routine that polls each frame. A missing required reference stops the tour
// but still returns true, as the type was recognised.
bool TutorialStep::RunHighlightStep() {
    auto& m = *_manager;
    switch (stepType) {
    case TutStepType::WaitAnyClick: WaitAnyClick(); break;
    case TutStepType::WaitTargetClick: WaitTargetClick(); break;
    case TutStepType::WaitScreenChange: m.StartStepRoutine(WaitingScreenChange(this)); break;
    case TutStepType::WaitTargetExists:
        m.StartStepRoutine(WaitingTargetExists(this, _manager, strParam1, false));
        break;
    case TutStepType::WaitTargetExistsAndScreenChanged:
        m.StartStepRoutine(WaitingTargetExists(this, _manager, strParam1, true));
        break;
    case TutStepType::ToggleUIElement: {
        auto ref = Lookup(strParam1);
        if (!ref) {
            QelDebug::LogError("Reference not found " + strParam1 + " Stopping Tutorial ");
            StopTutorialForNoReference();
            break;
        }
        ref->ObjectRef()->SetActive(boolParam1);
        Complete();
        break;
    }
    case TutStepType::HighlightUIElements: HighlightUIElements(); break;
    case TutStepType::HighlightDynamicUIElements: HighlightDynamicUIElements(); break;
    case TutStepType::StopHighlightUIElements:
    case TutStepType::StopHighlightCustomerElements:
        m.DisableHighlight();
        Complete();
        break;
    case TutStepType::HighlightCustomerElements: HighlightCustomerElements(); break;
    case TutStepType::SetImageOpacityForCustomerElements: SetImageOpacityForCustomerElements(); break;
    case TutStepType::ButtonItemFree: ButtonItemFree(); break;
    case TutStepType::BoosterItemFree: BoosterItemFree(); break;
    case TutStepType::ResetBoosterItem:
        m.DisableHighlight();
        Show(m.normalBlackBG, false);
        Complete();
        break;
    case TutStepType::HideUIElement:
        if (!strParam1.empty())
            for (const auto& id : Ids(strParam1)) {
                // A missing id is just logged here: with "a,b,c" and no b, both a and c are hidden
                // and the step completes. ToggleUIElement, in contrast, stops the tour when its
                // single reference is missing.
                if (auto ref = Lookup(id))
                    ref->ObjectRef()->SetActive(false);
                else
                    QelDebug::LogError("Reference not found " + id);
            }
        Complete();
        break;
    case TutStepType::MagnifyUIElement: MagnifyUIElement(); break;
    case TutStepType::StopMagnifiedUIElement:
        m.DisableHighlight();
        if (_tutRefGO)
            if (auto particles = _tutRefGO->GetComponent<ParticleSystem>()) {
                for (auto& system : _tutRefGO->GetComponentsInChildren<ParticleSystem>()) {
                    system->sortingLayerName = "UI";
                    system->sortingOrder = 1;
                }
                particles->Stop();
            }
        Complete();
        break;
    default: return false;
    }
    return true;
}

void TutorialStep::WaitAnyClick() {
    auto& m = *_manager;
    auto background = boolParam1 ? m.normalBlackBG : m.normalBG;
    Show(background, true);
    Interactable(m.normalBlackBGButton, true);
    // boolParam6 turns off the clear background's own button, so that a tap on it does nothing.
    if (m.normalBG) Interactable(m.normalBG->GetComponent<Button>(), !boolParam6);
    Ref<UITutorialManager> manager = _manager;
    bool hideAll = boolParam2;
    // The callback keeps the background chosen above, so the one that was shown is the one hidden.
    // Complete() comes last because the next step may show these same backgrounds, and hiding them
    // after it would undo that.
    m.normalBGClickCallback = [manager, background, hideAll, this] {
        if (!manager) return;
        Show(background, false);
        if (hideAll) manager->HideAllOnClick();
        Show(manager->focusedBG, false);
        Complete();
    };
}

// Puts the dim up and then lays a copy of the target over it; the player taps the copy, not the
// original. The method returns with the step still open, and the tap handler attached to the copy
// takes it from there.
void TutorialStep::WaitTargetClick() {
    auto& m = *_manager;
    DimForTargetTap(_manager);
    auto ref = Lookup(strParam1);
    if (!ref) {
        QelDebug::LogError("Reference not found " + strParam1 + " Stopping Tutorial ");
        StopTutorialForNoReference();
        return;
    }
    _tutRefGO = ref->ObjectRef();
    _tutRefPos = _tutRefGO->transform().Position();
    _tutRefGO->SetActive(boolParam1);
    auto parent = m.spawnParentRectTrans ? m.spawnParentRectTrans->ObjectRef() : m.normalBlackBG;
    _focusedUI = CopyUnder(_tutRefGO, parent);
    AddTargetTap(_focusedUI, boolParam2);
    Show(m.focusedBG, boolParam3);
}

void TutorialStep::ButtonItemFree() {
    auto& m = *_manager;
    DimForTargetTap(_manager);
    auto ref = Lookup(strParam1);
    if (!ref) {
        QelDebug::Log("Reference not found " + strParam1, "");
        QelDebug::LogError("Reference not found. Stopping tutorial");
        StopTutorialForNoReference();
        return;
    }
    _tutRefGO = ref->ObjectRef();
    // The animator is stopped before the position is read and the copy made, so that a running
    // animation can't move the element in between.
    if (auto animator = _tutRefGO->GetComponent<Animator>()) animator->SetEnabled(false);
    _tutRefPos = _tutRefGO->transform().Position();
    auto parent = m.spawnParentRectTrans ? m.spawnParentRectTrans->ObjectRef() : m.normalBlackBG;
    _focusedUI = CopyUnder(_tutRefGO, parent);
    auto hidden = Ids(strParam2);
    // Changes just the copy; the live item keeps its look. With strParam2 "price,coin" and
    // strParam4 "free", the copy loses its price and coin and shows its free label. The show comes
    // after the hide, so an id named in both ends up shown.
    for (auto& inner : _focusedUI->GetComponentsInChildren<TutorialReference>(true)) {
        if (hidden.Contains(inner->ID)) inner->ObjectRef()->SetActive(false);
        if (inner->ID == strParam4) inner->ObjectRef()->SetActive(true);
    }
    m.isCurrenButtonItemFree = true;
    AddTargetTap(_focusedUI, true);
}

// Unlike ButtonItemFree, this raises the live item itself and makes no copy, so the inner element
// named by strParam2 is hidden on the real item. The manager's flag records that a free booster is
// on offer, and the step isn't completed here.
void TutorialStep::BoosterItemFree() {
    auto& m = *_manager;
    Show(m.normalBlackBG, true);
    Interactable(m.normalBlackBGButton, false);
    auto ref = Lookup(strParam1);
    if (!ref) {
        QelDebug::LogError("Reference not found " + strParam1 + " Stopping Tutorial ");
        StopTutorialForNoReference();
        return;
    }
    m.HighlightForObject(ref->ObjectRef(), 3);
    for (auto& inner : ref->ObjectRef()->GetComponentsInChildren<TutorialReference>())
        if (inner->ID == strParam2) inner->ObjectRef()->SetActive(false);
    m.isCurrenBoosterItemFree = true;
}

void TutorialStep::HighlightUIElements() {
    auto& m = *_manager;
    if (strParam1.empty()) return Complete();
    for (const auto& id : Ids(strParam1)) {
        auto ref = Lookup(id);
        if (!ref) {
            QelDebug::LogError("HighlightUIElements : Target not found. " + id + " TutorialStopped");
            StopTutorialForNoReference();
            return;
        }
        // Dimming waits until the reference is found, so a missing first id leaves the backgrounds
        // as they were. Repeating it for later ids changes nothing more.
        DimBehind(m);
        // boolParam2 raises the live element; otherwise a copy under the black background is
        // raised and the original stays where it is.
        if (boolParam2) {
            m.HighlightForObject(ref->ObjectRef(), 3);
        } else {
            auto copy = CopyUnder(ref->ObjectRef(), m.normalBlackBG);
            m.HighlightForObject(copy, 3);
        }
    }
    Complete();
}

void TutorialStep::HighlightDynamicUIElements() {
    auto& m = *_manager;
    if (strParam1.empty()) {
        QelDebug::LogError("Invalid Parameter ");
        return StopTutorialForNoReference();
    }
    auto ref = Lookup(strParam1);
    if (!ref) {
        QelDebug::LogError("Reference not found " + strParam1);
        return StopTutorialForNoReference();
    }
    DimBehind(m);
    // The reference names the container, and intParam1 picks its child, counting from 0. This
    // suits entries that have no fixed id of their own. The container must already hold that child
    // when the step runs.
    auto slot = ref->ObjectRef()->Child(intParam1);
    Ref<Object> target = slot;
    // Narrows the target to a direct child of the slot whose id is strParam2; deeper descendants
    // aren't searched. The loop runs to the end, so if two children share the id, the last one is
    // taken.
    if (boolParam2) {
        target = {};
        for (auto& child : slot->Children())
            if (auto inner = child->GetComponent<TutorialReference>(); inner && inner->ID == strParam2) target = child;
        if (!target) {
            QelDebug::LogError("Reference not found " + strParam2);
            return StopTutorialForNoReference();
        }
    }
    _tutRefGO = target;
    if (auto animator = target->GetComponent<Animator>(); animator && animator->IsEnabled())
        animator->SetEnabled(false);
    _tutRefPos = target->transform().Position();
    _focusedUI = CopyUnder(target, m.normalBlackBG);
    // Without boolParam1 the step just shows the copy and is over. With it, the step stays open
    // until the copy is tapped.
    if (!boolParam1) return Complete();
    // An element with no button in it gets one on the copy, so that plain images can be tapped
    // too. The original isn't changed.
    auto button = _focusedUI->GetComponentInChildren<Button>(true);
    if (!button) button = _focusedUI->AddComponent<Button>();
    Ref<UITutorialManager> manager = _manager;
    button->onClick.Add(*manager, [manager, this] {
        if (!manager) return;
        Show(manager->normalBG, true);
        Show(manager->normalBlackBG, false);
        // Undoes the disabling done by DimBehind, so the next step finds the black background's
        // button working.
        Interactable(manager->normalBlackBGButton, true);
        Complete();
    });
}

namespace {

/// The seats a kitchen tour is about under the area `root`.
List<Ref<CustomerControl>> ConsideredCustomers(const Ref<Object>& root, const UITutorialManager& m) {
    List<Ref<CustomerControl>> found;
    // A seat counts if it is taken, its customer isn't leaving, and the manager accepts that
    // customer's index. If no seat passes, the result is empty, the callers' loops do nothing and
    // their step completes normally.
    for (auto& seat : root->GetComponentsInChildren<CustomerControl>())
        if (!seat->isEmpty && !seat->isExiting && m.IsValidCustomer(seat->currentCustomerIndex)) found.Add(seat);
    return found;
}

// Where a seat's ring goes and how large it is, in local units. Depth isn't part of it: the ring
// keeps its own z position and gets a z scale of 1.
struct CirclePlace {
    Vec2 position;
    Vec2 scale;
};

} // namespace

void TutorialStep::HighlightCustomerElements() {
    auto& m = *_manager;
    if (strParam1.empty()) return Complete();
    auto ref = Lookup(strParam1);
    if (!ref) {
        QelDebug::LogError("HighlightCustomerElements : Reference not found. " + strParam1 + " Stopping Tutorial");
        return StopTutorialForNoReference();
    }
    // A failure is noted and acted on after the loop, so the tour is stopped once, however many
    // seats were affected.
    bool failed = false;
    for (auto& customer : ConsideredCustomers(ref->ObjectRef(), m)) {
        if (strParam2.empty()) {
            QelDebug::LogError("HighlightCustomerElements : Reference not found. " + strParam2 + " Stopping Tutorial");
            failed = true;
            continue;
        }
        for (const auto& id : Ids(strParam2)) {
            // The search is made within the one customer, so the same id can be found at several
            // seats. An id that is missing there is logged and the next one tried; it doesn't stop
            // the tour.
            auto inner = customer->FindTutorialReference(id);
            if (!inner) {
                QelDebug::Log("HighlightCustomerElements : Reference not found. " + id + " Checking other references",
                              "");
                continue;
            }
            if (boolParam5 || boolParam3 || boolParam4 || boolParam1) {
                auto circle = customer->highligtedCircleObjectRef ? customer->highligtedCircleObjectRef->ObjectRef()
                                                                  : Ref<Object>();
                if (circle) {
                    // The flags are tested in the order 5, 3, 4, 1, and the first one set wins.
                    // With boolParam3 and boolParam1 both set, the ring goes to (-1.9, 1.5) at
                    // scale (0.4, 0.7). The last place needs no test, since the condition above
                    // guarantees that boolParam1 is set by then.
                    CirclePlace place = boolParam5   ? CirclePlace{{-3.46f, 1.76f}, {1.2f, 1.2f}}
                                        : boolParam3 ? CirclePlace{{-1.9f, 1.5f}, {0.4f, 0.7f}}
                                        : boolParam4 ? CirclePlace{{-0.85f, 1.5f}, {0.8f, 0.8f}}
                                                     : CirclePlace{{-2.68f, 2.12f}, {0.3f, 0.3f}};
                    auto& t = circle->transform();
                    t.localPosition = Vec3{place.position.x, place.position.y, t.localPosition.z};
                    t.localScale = Vec3{place.scale.x, place.scale.y, 1};
                    if (circle->ChildCount() > 0) circle->Child(0)->SetActive(true);
                    m.highlightedObjectList.Add({circle, "CircleHighlight", -1});
                }
                // One ring per seat is enough, so the first id found ends the search. With "a,b,c"
                // and no a, b places the ring and c isn't looked up. Without a ring flag the loop
                // goes on and raises every id it finds.
                break;
            }
            Show(m.normalBlackBG, true);
            Interactable(m.normalBlackBGButton, false);
            m.HighlightForObject(inner->ObjectRef(), 3);
        }
    }
    if (failed) return StopTutorialForNoReference();
    Complete();
}

void TutorialStep::SetImageOpacityForCustomerElements() {
    auto& m = *_manager;
    if (strParam1.empty()) return Complete();
    auto ref = Lookup(strParam1);
    if (!ref) {
        QelDebug::LogError("SetImageOpacityForCustomerElements : Target not found. " + strParam1 +
                           " Stopping Tutorial");
        return StopTutorialForNoReference();
    }
    // A value out of range becomes fully opaque and isn't clamped to the nearer end: 0.4 stays
    // 0.4, while both 1.5 and -0.2 become 1.
    float alpha = floatParam1 >= 0 && floatParam1 <= 1 ? floatParam1 : 1;
    bool failed = false;
    for (auto& customer : ConsideredCustomers(ref->ObjectRef(), m)) {
        if (strParam2.empty()) {
            QelDebug::LogError("SetImageOpacityForCustomerElements : Target not found. " + strParam2 +
                               " Stopping Tutorial");
            failed = true;
            continue;
        }
        for (const auto& id : Ids(strParam2)) {
            auto inner = customer->FindTutorialReference(id);
            if (!inner) continue;
            // Sets just the alpha and leaves the tint alone. boolParam1 extends the change to the
            // images below the element, which otherwise keep their own opacity.
            if (auto image = inner->ObjectRef()->GetComponent<Image>()) image->color.a = alpha;
            if (boolParam1)
                for (auto& image : inner->ObjectRef()->GetComponentsInChildren<Image>())
                    image->color.a = alpha;
        }
    }
    if (failed) return StopTutorialForNoReference();
    Complete();
}

// Builds the effect named by objParam1 and plays it over the frame. An effect that can't be used
// is logged and dropped, and MagnifyUIElement carries on without it.
void TutorialStep::ShowMagnifyEffect(const Ref<Object>& frame) {
    auto& m = *_manager;
    Ref<Object> effect;
    try {
        effect = SceneLoader::Instantiate(objParam1, m.normalBlackBG);
    } catch (const SceneError& error) {
        QelDebug::LogError("Magnify effect " + objParam1 + " not built: " + error.what());
        return;
    }
    // Only a particle effect is played; anything else is not what the step expects.
    auto particles = effect->GetComponent<ParticleSystem>();
    if (!particles) {
        QelDebug::LogError("Magnify effect " + objParam1 + " has no particle system at its root");
        // The object has already been built under the black background, so it must be destroyed or
        // it would stay there.
        Destroy(effect);
        return;
    }
    _tutRefGO = effect;
    if (frame)
        if (auto rect = frame->GetComponent<RectTransform>()) {
            // Layout is brought up to date before the centre is read; otherwise a frame moved in
            // this same frame could give its old place. The effect takes the centre's x and y and
            // keeps its own z.
            Canvas::UpdateAll();
            Vec2 centre = rect->WorldCenter();
            effect->transform().SetPosition(Vec3{centre.x, centre.y, effect->transform().Position().z});
        }
    effect->SetActive(true);
    for (auto& system : effect->GetComponentsInChildren<ParticleSystem>()) {
        system->sortingLayerName = "UITutorial";
        system->sortingOrder = 3;
    }
    particles->Play();
}

void TutorialStep::MagnifyUIElement() {
    auto& m = *_manager;
    auto ref = strParam1.empty() ? Ref<TutorialReference>() : Lookup(strParam1);
    if (!ref) {
        QelDebug::LogError("Reference Not found : " + strParam1 + " Stopping tutorial");
        return StopTutorialForNoReference();
    }
    _tutRefPos = ref->ObjectRef()->transform().Position();
    auto frame = m.GetTutRef(strParam2);
    if (!frame) QelDebug::Log("Parent reference Not found : " + strParam2, "");
    if (!objParam1.empty()) ShowMagnifyEffect(frame ? frame->ObjectRef() : Ref<Object>());
    _focusedUI = CopyUnder(frame ? frame->ObjectRef() : ref->ObjectRef(), m.normalBlackBG);
    if (frame) {
        // The copy of the frame stands where the frame is; the magnified element replaces its content.
        Destroy(_focusedUI);
        _focusedUI = CopyUnder(ref->ObjectRef(), m.normalBlackBG);
    }
    // Zero or a negative factor would make the copy vanish or mirror it, so such values count as
    // 1. A scale of (1.2, 1.2, 1) with factor 1.5 becomes (1.8, 1.8, 1), as z isn't scaled.
    float factor = floatParam1 > 0 ? floatParam1 : 1;
    auto& scale = _focusedUI->transform().localScale;
    scale = Vec3{scale.x * factor, scale.y * factor, scale.z};
    Show(_focusedUI, true);
    Show(m.normalBlackBG, true);
    m.HighlightForObject(_focusedUI, 4);
    Complete();
}
