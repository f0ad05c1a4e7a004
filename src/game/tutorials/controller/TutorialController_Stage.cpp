#include "game/tutorials/controller/TutorialController.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Renderable.h"
#include "engine/draw/Screen.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/kitchen/level/ui/KitchenScreenController.h"
#include "game/kitchen/stations/StationHandReference.h"
#include "game/tutorials/data/Tutorial.h"
#include "game/tutorials/data/TutorialData.h"
#include "game/tutorials/hints/SFXData.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/tooltips/TooltipFromCode.h"
#include "game/ui/tooltips/TooltipManager.h"

#include <algorithm>

namespace {

constexpr float TopLeft = 315;
constexpr float TopRight = 45;

bool IsLeft(TOOLTIPCHARPOSITION position) {
    return position == TOOLTIPCHARPOSITION::LEFT_TOP || position == TOOLTIPCHARPOSITION::LEFT_MIDDLE ||
           position == TOOLTIPCHARPOSITION::LEFT_BOTTOM;
}

// The guide's places are laid out for a 16:9 screen; on a narrower one a guide at the side would stand past the
// edge, so it is kept inside its canvas, its whole picture on the screen.
void PlaceCharacter(const Ref<Object>& character, Vec2 position) {
    if (!character) return;
    character->SetActive(true);
    auto rect = character->GetComponent<RectTransform>();
    if (!rect) {
        character->transform().localPosition = Vec3{position.x, position.y, 0};
        return;
    }
    constexpr float Margin = 16;
    Canvas::UpdateAll();
    float room = (rect->ParentRect().width - rect->Size().x) / 2 - Margin;
    if (room > 0) position.x = std::clamp(position.x, -room, room);
    rect->anchoredPosition = position;
}

// The centre-relative place of a guide whose centre stands `distance` left of and above the lower right corner of
// its canvas.
Vec2 FromLowerRight(const Ref<Object>& character, Vec2 distance) {
    auto rect = character ? character->GetComponent<RectTransform>() : Ref<RectTransform>();
    if (!rect) return {};
    Canvas::UpdateAll();
    Rect parent = rect->ParentRect();
    return Vec2{parent.width / 2 - distance.x, distance.y - parent.height / 2};
}

// A guide's offset is given in its canvas's units, as its places are, so it moves the bubble as far on any screen.
Vec3 InCanvasUnits(const Ref<Object>& guides, Vec3 offset) {
    auto canvas = guides ? guides->GetComponent<Canvas>() : Ref<Canvas>();
    float scale = canvas ? canvas->ScaleFactor() : 1;
    return scale > 0 ? offset * scale : offset;
}

float AnchorHeight(const Ref<Object>& anchor) {
    return anchor ? anchor->transform().Position().y : 0;
}

// How far above a kitchen object's position the top of its picture stands, in world units.
float PictureTop(const Ref<Object>& target) {
    float top = 0;
    if (!target) return top;
    float base = target->transform().Position().y;
    for (auto& picture : target->GetComponentsInChildren<SpriteRenderer>()) {
        Rect box = picture->LocalBounds();
        if (box.width <= 0) continue;
        auto& at = picture->object().transform();
        for (Vec2 corner : {box.Min(), box.Max(), Vec2{box.x, box.y + box.height}, Vec2{box.x + box.width, box.y}})
            top = std::max(top, at.TransformPoint(corner).y - base);
    }
    return top;
}

} // namespace

void TutorialController::SetBlackPatchLayer(const Ref<Image>& overlay, bool isEnable, bool) {
    if (!overlay) return;
    Tween::Fade(Ref<Component>(overlay), isEnable ? 0.5f : 0.01f, 0.3f);
    overlay->object().SetActive(isEnable);
}

void TutorialController::SetTutorialOn(bool on) {
    isTutorialOn = on;
    if (isTutorial) isTutorial();
}

void TutorialController::EndLessonTaps() {
    ShowClickBlockers(false);
    isLastObjectWrong = false;
    SetTutorialOn(false);
}

void TutorialController::ShowClickBlockers(bool on) {
    if (clickDisablePatch) clickDisablePatch->SetActive(on);
    if (clickDisablePatchNew) clickDisablePatchNew->SetActive(on);
}

template <class R>
void TutorialController::SetRendererLayer(const Ref<R>& renderer, const std::string& layer, int order) {
    Ref<Component> key(renderer);
    auto kept = liftedLooks.find(key);
    if (layer != "Default" || order != 0) {
        // The first lift remembers where the renderer drew, so that a chair behind the counter or a chef over
        // the stations goes back to its own place, not to the front of the default layer.
        if (kept == liftedLooks.end())
            liftedLooks.emplace(key, KeptLook{renderer->sortingLayerName, renderer->sortingOrder});
        renderer->sortingLayerName = layer;
        renderer->sortingOrder = order;
        return;
    }
    // A drop without a lift leaves the renderer where it draws: lessons drop the same seat more than once (its
    // coins and its guest), and a second drop must not bring a chair out in front of the counter.
    if (kept == liftedLooks.end()) return;
    renderer->sortingLayerName = kept->second.layer;
    renderer->sortingOrder = kept->second.order;
    liftedLooks.erase(kept);
}

void TutorialController::SetObjectLayer(const Ref<Object>& target, const std::string& layer, int order) {
    if (!target) return;
    std::erase_if(liftedLooks, [](const auto& entry) { return !entry.first; });
    for (auto& sprite : target->GetComponentsInChildren<SpriteRenderer>(true))
        SetRendererLayer(sprite, layer, order);
    for (auto& canvas : target->GetComponentsInChildren<Canvas>(true))
        SetRendererLayer(canvas, layer, order);
    for (auto& skeleton : target->GetComponentsInChildren<SkeletonRenderer>(true))
        SetRendererLayer(skeleton, layer, order);
    // A tap area without a picture of its own hits at the default place of the order; a sorting group carries
    // the whole object, tap area included, to the lifted place, so a lifted target takes taps over the blockers.
    liftedWithGroup.RemoveAll([](const Ref<Object>& o) { return !o; });
    bool lifted = layer != "Default" || order != 0;
    auto group = target->GetComponent<SortingGroup>();
    if (lifted) {
        if (!group && !liftedWithGroup.Contains(target)) {
            group = target->AddComponent<SortingGroup>();
            liftedWithGroup.Add(target);
        }
        if (group && liftedWithGroup.Contains(target)) {
            group->sortingLayerName = layer;
            group->sortingOrder = order;
        }
    } else if (group && liftedWithGroup.Contains(target)) {
        DestroyImmediate(Ref<Component>(group));
        liftedWithGroup.Remove(target);
    }
}

void TutorialController::SetCanvasLayer(const Ref<Object>& target, const std::string& layer, int order) {
    if (!target) return;
    for (auto& canvas : target->GetComponentsInChildren<Canvas>(true)) {
        canvas->sortingLayerName = layer;
        canvas->sortingOrder = order;
    }
}

Vec2 TutorialController::LowerRightStand() {
    // A narrow screen lays the boosters out in a row along the bottom edge, also while a lesson hides them.
    if (auto hud = FindObjectOfType<KitchenScreenController>();
        hud && (hud->usingHorizontalPowerUpLayouts ||
                (hud->topPowerUpPanelObj && hud->topPowerUpPanelObj->ActiveInHierarchy())))
        return Vec2{240, 250};
    return Vec2{240, 113};
}

void TutorialController::StandByLowerRight(GuideTooltip& tooltip, Vec3 bubbleOffset) {
    tooltip.position = TOOLTIPCHARPOSITION::RIGHT_BOTTOM;
    tooltip.fromLowerRight = LowerRightStand();
    tooltip.offset = bubbleOffset;
}

bool TutorialController::GuideShown() const {
    return (leftCharacter && leftCharacter->ActiveInHierarchy()) ||
           (rightCharacter && rightCharacter->ActiveInHierarchy());
}

void TutorialController::HideGuideCharacters() {
    if (leftCharacter) leftCharacter->SetActive(false);
    if (rightCharacter) rightCharacter->SetActive(false);
}

void TutorialController::ShowGuideTooltip(const GuideTooltip& tooltip, std::function<void()> onCloseStart,
                                          std::function<void()> onClosed) {
    if (_characterParent) _characterParent->SetActive(true);
    HideGuideCharacters();
    if (tooltip.skip) return;
    Ref<Object> anchor = toolTipRightPosition;
    float direction = TopLeft;
    Vec3 offset = tooltip.offset;
    Vec2 position = characterPositions.Contains(tooltip.position) ? characterPositions[tooltip.position] : Vec2{};
    if (IsChefDriven()) {
        auto chef = TutorialChef();
        anchor = chef ? chef->ObjectRef() : Ref<Object>();
        float extra = tooltip.chefHeightOverride >= 0 ? tooltip.chefHeightOverride : tutorialData->tooltipYOffset;
        offset = offset + Vec3{0, AnchorHeight(anchor) + extra, 0};
    } else if (IsLeft(tooltip.position)) {
        PlaceCharacter(leftCharacter, position);
        anchor = toolTipLeftPosition;
        direction = TopRight;
        offset = InCanvasUnits(_characterParent, offset);
    } else {
        // The right side of the kitchen holds the drink machines over the back counter and the boosters by the
        // edge: a guide at the right stands on the floor by the lower right corner, whatever place a lesson names.
        position = FromLowerRight(rightCharacter, tooltip.fromLowerRight.value_or(LowerRightStand()));
        PlaceCharacter(rightCharacter, position);
        offset = InCanvasUnits(_characterParent, offset);
    }
    if (tooltip.over && !IsChefDriven()) {
        // Over the object, its tail on the object's side: a bubble over the left half of the screen reaches right.
        anchor = tooltip.over;
        offset = Vec3{0, PictureTop(anchor) + 0.1f, 0};
        auto camera = Camera::Main();
        Vec2 screen = camera ? camera->WorldToScreenPoint(Vec2{anchor->transform().Position().x, 0}) : Vec2{};
        direction = screen.x < Screen::Width() / 2.0f ? TopRight : TopLeft;
    }
    // The guide was just placed: the anchors' positions are read only after the canvases are laid out again.
    Canvas::UpdateAll();
    ShowTooltipAt(tooltip, anchor, direction, offset, std::move(onCloseStart), std::move(onClosed));
}

void TutorialController::ShowTooltipAt(const GuideTooltip& tooltip, const Ref<Object>& anchor, float direction,
                                       Vec3 offset, std::function<void()> onCloseStart,
                                       std::function<void()> onClosed) {
    QelDebug::Log("Tutorial tooltip: " + tooltip.textKey, "Tutorial");
    if (TooltipManager::instance) {
        TooltipFromCode().ShowTooltipForTutorial(TooltipType::Tutorial, anchor,
                                                 Direction(static_cast<DirectionEnum>(static_cast<int>(direction))),
                                                 tooltip.textKey, false, tooltip.closeOnTap, std::move(onCloseStart),
                                                 offset, 0, std::move(onClosed), tooltip.tapToContinue);
        return;
    }
    // Without the tooltip service the tooltip counts as closed on the next frame, so that no guide waits for a
    // tap that cannot come.
    if (!onCloseStart && !onClosed) return;
    StartRoutine(CloseTooltipNextFrame(std::move(onCloseStart), std::move(onClosed)));
}

Routine TutorialController::CloseTooltipNextFrame(std::function<void()> onCloseStart, std::function<void()> onClosed) {
    co_await WaitFrame();
    if (onCloseStart) onCloseStart();
    if (onClosed) onClosed();
}

void TutorialController::CloseAllTooltips() {
    if (auto tooltips = TooltipManager::instance) tooltips->HideAllTooltipForcefully();
}

Ref<ChefController> TutorialController::TutorialChef() const {
    if (!chefController || chefController->ChildCount() == 0) return {};
    return chefController->Child(0)->GetComponent<ChefController>();
}

void TutorialController::StageChef(const ChefAnimations& anim, bool tapToContinue) {
    auto chef = TutorialChef();
    if (!chef) return;
    chef->isTutPlay = true;
    for (auto& skeleton : chef->object().GetComponentsInChildren<SkeletonRenderer>(true))
        SetRendererLayer(skeleton, "Tutorial", layerNum);
    chef->ActivateZMask(true);
    chef->PlayAnim(EnumName(anim.animPose), anim.animPlayingSpeed, anim.isLoop);
    if (chef->animatedHand) chef->animatedHand->SetActive(tapToContinue);
}

void TutorialController::ResetChefStaging() {
    auto chef = TutorialChef();
    if (!chef) return;
    chef->isTutPlay = false;
    for (auto& skeleton : chef->object().GetComponentsInChildren<SkeletonRenderer>(true))
        SetRendererLayer(skeleton, "Default", 0);
    chef->ActivateZMask(false);
    chef->PlayAnim(EnumName(ChefAnimPoses::Idle), 1, false);
    if (chef->animatedHand) chef->animatedHand->SetActive(false);
}

void TutorialController::ShowTutorialHand(const Ref<Object>& target) {
    handTarget = target;
    if (!tutHandAnimated) return;
    // A target without a hand reference gets the hand just below its middle, pointing up at it.
    if (!PlaceHand(tutHandAnimated, target) && target) {
        Vec3 at = target->transform().Position();
        tutHandAnimated->transform().SetPosition(Vec3{at.x + 0.3f, at.y - 0.2f, at.z});
    }
    tutHandAnimated->SetActive(true);
}

void TutorialController::HideTutorialHand() {
    if (tutHandAnimated) tutHandAnimated->SetActive(false);
}

bool TutorialController::PlaceHand(const Ref<Object>& hand, const Ref<Object>& target) {
    if (!hand || !target) return false;
    auto reference = target->GetComponentInChildren<StationHandReference>(true);
    if (!reference) return false;
    reference->FlipHandXY(hand);
    reference->RotateAroundYAxis(hand);
    Vec2 offset = reference->GetHandOffset();
    Vec3 at = reference->transform().Position();
    hand->transform().SetPosition(Vec3{at.x + offset.x, at.y + offset.y, at.z});
    return true;
}

void TutorialController::ShowHighlightCircle(const Ref<Object>& target, List<Ref<Object>>& shown) {
    if (!target) return;
    auto marker = target->GetComponentInChildren<HighligtedCircleObjectRef>(true);
    if (!marker) return;
    SetBlackPatch(false);
    auto circle = marker->Circle();
    if (!circle) return;
    circle->SetActive(true);
    shown.Add(circle);
}

void TutorialController::HideHighlightCircles(const List<Ref<Object>>& shown) {
    for (auto& circle : shown)
        if (circle) circle->SetActive(false);
}

void TutorialController::PlayTutorialSound(SFXName sound) {
    // The tutorials' sound list; a sound the list lacks is skipped.
    auto entry = SFXData::Shipped()->Find(sound);
    auto audio = AudioController::instance;
    if (entry && audio) audio->PlaySFX(entry->clip, entry->volume);
}

namespace {

/// The layer and order of a renderer of one of the kinds a lesson lifts; false for any other component.
bool LookOf(const Ref<Component>& component, std::string*& layer, int*& order) {
    if (auto sprite = component.As<SpriteRenderer>()) {
        layer = &sprite->sortingLayerName;
        order = &sprite->sortingOrder;
    } else if (auto canvas = component.As<Canvas>()) {
        layer = &canvas->sortingLayerName;
        order = &canvas->sortingOrder;
    } else if (auto skeleton = component.As<SkeletonRenderer>()) {
        layer = &skeleton->sortingLayerName;
        order = &skeleton->sortingOrder;
    } else {
        return false;
    }
    return true;
}

} // namespace

bool TutorialController::LessonOrTourShows() {
    auto tutorials = instance.TryGet();
    return (tutorials && (tutorials->isTutorialOn || tutorials->handTarget ||
                          (tutorials->_characterParent && tutorials->_characterParent->ActiveSelf()))) ||
           UITutorialManager::TourActive() || UITutorialManager::TourWidgetsShow();
}

void TutorialController::HideForPause(bool hide) {
    auto& veil = pauseVeil;
    if (hide == veil.on) return;
    veil.on = hide;
    if (auto tooltips = TooltipManager::instance) tooltips->holdTutorialTooltips = hide;
    if (!hide) {
        for (int i = 0; i < veil.groups.Count(); ++i) {
            if (!veil.groups[i]) continue;
            veil.groups[i]->alpha = veil.alphas[i];
            veil.groups[i]->blocksRaycasts = veil.blocks[i];
        }
        for (auto& renderer : veil.renderers)
            if (renderer) renderer->SetEnabled(true);
        for (auto& [renderer, look] : veil.lifted) {
            std::string* layer = nullptr;
            int* order = nullptr;
            if (!renderer || !LookOf(renderer, layer, order)) continue;
            *layer = look.layer;
            *order = look.order;
        }
        veil = {};
        return;
    }
    // Canvases fade out under a group of their own; the kitchen's world pictures are switched off.
    auto veilCanvas = [&](const Ref<Object>& holder) {
        if (!holder) return;
        auto group = holder->GetComponent<CanvasGroup>();
        if (!group) group = holder->AddComponent<CanvasGroup>();
        veil.groups.Add(group);
        veil.alphas.Add(group->alpha);
        veil.blocks.Add(group->blocksRaycasts);
        group->alpha = 0;
        group->blocksRaycasts = false;
    };
    veilCanvas(_patchCanvas ? _patchCanvas->ObjectRef() : Ref<Object>());
    veilCanvas(_characterParent);
    if (auto tooltips = TooltipManager::instance; tooltips && tooltips->TooltipTutorialCanvas)
        veilCanvas(tooltips->TooltipTutorialCanvas->ObjectRef());
    if (auto tours = UITutorialManager::instance; tours && tours->UITutCanvas)
        veilCanvas(tours->UITutCanvas->ObjectRef());
    for (auto& renderer : object().GetComponentsInChildren<Renderable>(false)) {
        if (!renderer->IsEnabled()) continue;
        renderer->SetEnabled(false);
        veil.renderers.Add(Ref<Component>(renderer));
    }
    // A lifted station or chef would draw over the pause screen: it goes back to its own place meanwhile.
    liftedWithGroup.RemoveAll([](const Ref<Object>& o) { return !o; });
    for (auto& target : liftedWithGroup)
        if (auto group = target->GetComponent<SortingGroup>(); group && group->IsEnabled()) {
            group->SetEnabled(false);
            veil.renderers.Add(Ref<Component>(group));
        }
    std::erase_if(liftedLooks, [](const auto& entry) { return !entry.first; });
    for (auto& [renderer, kept] : liftedLooks) {
        std::string* layer = nullptr;
        int* order = nullptr;
        if (!LookOf(renderer, layer, order)) continue;
        veil.lifted.emplace(renderer, KeptLook{*layer, *order});
        *layer = kept.layer;
        *order = kept.order;
    }
}
