// The pointer, character and tooltip steps: the overlay's own widgets over a target.
#include "base/Text.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/tutorials/ui/TutorialStep.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/tooltips/TooltipManager.h"

namespace {

// The show steps below turn and flip on top of what the object already has, so the hide steps
// bring rotation and scale back to neutral. Without this a second mirrored ShowHand would flip a
// scale of -1 back to 1 and point the wrong way. Position is left alone; a null object is ignored.
void ResetTransform(const Ref<Object>& object) {
    if (!object) return;
    object->transform().localRotation = 0;
    object->transform().localScale = Vec3{1, 1, 1};
}

// Compares with the object's own active flag first, so an object already in the wanted state gets
// no second SetActive. Null is accepted, which lets a hide step run for a widget that is not
// there.
void Show(const Ref<Object>& object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

Ref<RectTransform> RectOf(const Ref<Object>& object) {
    return object ? object->GetComponent<RectTransform>() : Ref<RectTransform>();
}

// Reaches every tooltip the manager hides, not just the one belonging to the step being undone.
void HideTooltips() {
    if (auto tooltips = TooltipManager::instance.TryGet()) tooltips->HideAllTooltipForcefully();
}

// The kitchen's own screen shows, with its lessons.
bool OnKitchenScreen() {
    // True also promises a live TutorialController. ChefTooltipOffset relies on that and uses the
    // controller without a null check of its own, so this part of the condition must stay.
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    auto screen = flow ? flow->currentScreen() : nullptr;
    return screen && ToLower(screen->screenName) == "kitchenscreen" && TutorialController::instance.TryGet();
}

// The lessons' guide is drawn at this share of a tour's mentor panel.
constexpr float KitchenMentorScale = 0.8f;

// In a running kitchen every place above the floor holds a guest, a station, a cup or a booster: a tour's mentor
// stands where the lessons' guide does, on the floor by the lower right corner, at the guide's size. Her words, from
// her head's top, in canvas units: on a wide screen on the floor left of the bin, above the plate rack; where the
// boosters stand in a row along the bottom she stands higher, by the counter's end, and her words go up to the band
// between the head-up display and the seated guests' heads.
Vec2 StandOnKitchenFloor(const Ref<RectTransform>& panel) {
    // Without a panel the added offset is zero, and the step's own tooltip offset stands
    // unchanged.
    if (!panel) return {};
    // The parent's rectangle is measured next, so pending layout has to be settled first.
    Canvas::UpdateAll();
    Rect parent = panel->ParentRect();
    Vec2 stand = TutorialController::LowerRightStand();
    // With both anchors in the middle, the position counts from the parent's centre, while the
    // stand counts in from the right edge and up from the bottom. In a parent of 1920 by 1080, a
    // stand of (300, 150) becomes x = 960 - 300 = 660 and y = 150 - 540 = -390.
    panel->anchorMin = panel->anchorMax = Vec2{0.5f, 0.5f};
    panel->SetAnchoredPosition({parent.width / 2 - stand.x, stand.y - parent.height / 2});
    panel->object().transform().localScale = Vec3{KitchenMentorScale, KitchenMentorScale, 1};
    // The height of the stand tells the two layouts apart: 200 still counts as the low stand, 201
    // as the one beside the booster row.
    bool boostersInRow = stand.y > 200;
    return boostersInRow ? Vec2{-220, 465} : Vec2{-355, -80};
}

} // namespace

// Returns false, with nothing touched, for a step type that is not handled here. The short hide
// cases call Complete themselves, while the show methods do it at their own end, so a new case
// must do one or the other or the tour stays on that step.
bool TutorialStep::RunPointerStep() {
    auto& m = *_manager;
    switch (stepType) {
    case TutStepType::ShowHand: ShowHand(); break;
    case TutStepType::HideHand:
        Show(m.hand, false);
        // These two are set by ShowHand. If no hand was shown before, they are null and the reset
        // does nothing.
        ResetTransform(m.handChild_1);
        ResetTransform(m.handChild_2);
        Complete();
        break;
    case TutStepType::ShowArrow: ShowArrow(); break;
    case TutStepType::HideArrow:
        Show(m.arrow, false);
        ResetTransform(m.arrowChild);
        Complete();
        break;
    case TutStepType::ShowOV: ShowOV(); break;
    case TutStepType::HideOV:
        // activeOV is the panel that ShowOV or ShowCharacter used last, so hiding needs no left or
        // right flag in the step.
        Show(m.activeOV, false);
        HideTooltips();
        Complete();
        break;
    case TutStepType::ShowCharacter: ShowCharacter(); break;
    case TutStepType::HideCharacter:
        m.HideCharacater();
        Complete();
        break;
    case TutStepType::ShowAnimatedCharacter: ShowAnimatedCharacter(); break;
    case TutStepType::HideAnimatedCharacter:
        Show(m.animatedCharacter, false);
        HideTooltips();
        Complete();
        break;
    case TutStepType::ShowCircleHighlight: ShowCircleHighlight(); break;
    case TutStepType::HideCircleHighlight: {
        Show(m.highlightedCircle, false);
        ResetTransform(m.highlightedCircle);
        if (!_prefabRectTrans) _prefabRectTrans = RectOf(m.highlightedCircle);
        if (_prefabRectTrans) _prefabRectTrans->SetAnchoredPosition({});
        Complete();
        break;
    }
    case TutStepType::ActivateOKButtonOnTooltip: ShowOkButton(); break;
    case TutStepType::DeActivateOkButtonOnTooltip: {
        Show(m.OkButton, false);
        ResetTransform(m.OkButton);
        if (!_prefabRectTrans) _prefabRectTrans = RectOf(m.OkButton);
        if (_prefabRectTrans) _prefabRectTrans->SetAnchoredPosition({});
        Complete();
        break;
    }
    case TutStepType::HighlightChefInTheKitchen: HighlightChef(); break;
    case TutStepType::StopHighlightChefInTheKitchen:
        m.StopHighlightChef();
        Complete();
        break;
    case TutStepType::ShowTutorialChefTooltip: ShowTutorialChefTooltip(true); break;
    case TutStepType::HideTutorialChefTooltip: ShowTutorialChefTooltip(false); break;
    case TutStepType::ShowTutorialPlayerTooltip: ShowTutorialPlayerTooltip(); break;
    case TutStepType::HideTutorialPlayerTooltip:
        if (auto barks = GameSceneTooltipManager::instance.TryGet(); barks && barks->playerTooltip)
            barks->playerTooltip->HideToolTip();
        Complete();
        break;
    case TutStepType::ShowTutorialCharacterTooltip:
        m.SetShowBarkTutorialCharacterTooltip(strParam1);
        Complete();
        break;
    case TutStepType::HideTutorialCharacterTooltip:
        m.SetHideBarkTutorialCharacterTooltip();
        Complete();
        break;
    default: return false;
    }
    return true;
}

// The hand object itself is placed and shown, while its first two children take the flips and the
// turn. That is why HideHand resets the children and not the hand.
void TutorialStep::ShowHand() {
    auto& m = *_manager;
    if (!m.hand) return Complete();
    m.handChild_1 = m.hand->ChildCount() > 0 ? m.hand->Child(0) : Ref<Object>();
    m.handChild_2 = m.hand->ChildCount() > 1 ? m.hand->Child(1) : Ref<Object>();
    for (auto& child : {m.handChild_1, m.handChild_2}) {
        if (!child) continue;
        // The factors in vec2Param2 are read when at least one flip flag is set, and a factor of
        // zero or less counts as 1. With boolParam1 set and vec2Param2 at (1.5, 0), a child of
        // scale (1, 1) ends at (-1.5, 1).
        if (boolParam1 || boolParam2) {
            auto& scale = child->transform().localScale;
            scale.x *= (vec2Param2.x > 0 ? vec2Param2.x : 1) * (boolParam1 ? -1 : 1);
            scale.y *= (vec2Param2.y > 0 ? vec2Param2.y : 1) * (boolParam2 ? -1 : 1);
        }
        if (floatParam1 != 0) child->transform().localRotation += floatParam1;
    }
    // An unknown reference does not stop the step: GetScreenPos gets a null target together with
    // vec2Param1, and the tour goes on.
    auto ref = Lookup(strParam1);
    GetScreenPos(ref ? ref->ObjectRef() : Ref<Object>(), RectOf(m.hand), vec2Param1);
    Show(m.hand, true);
    if (m.arrow) m.HighlightForObject(m.arrow->Parent(), 4);
    Complete();
}

void TutorialStep::ShowArrow() {
    auto& m = *_manager;
    if (!m.arrow) return Complete();
    // The arrow is turned and flipped as a whole, so it is recorded as its own child for HideArrow
    // to reset.
    m.arrowChild = m.arrow;
    // The flag stands for a quarter turn and replaces the angle authored in floatParam1. The turn
    // below is added to the present rotation and applies to angles above zero.
    if (boolParam1) floatParam1 = 90;
    auto& scale = m.arrow->transform().localScale;
    if (boolParam2) scale.x = -scale.x;
    if (boolParam3) scale.y = -scale.y;
    if (floatParam1 > 0) m.arrow->transform().localRotation += floatParam1;
    auto ref = Lookup(strParam1);
    if (!ref) QelDebug::Log("Reference not found " + strParam1, "");
    GetScreenPos(ref ? ref->ObjectRef() : Ref<Object>(), RectOf(m.arrow), vec2Param1);
    Show(m.arrow, true);
    if (m.hand) m.HighlightForObject(m.hand->Parent(), 4);
    Complete();
}

// Places one of the two side panels, then opens that side's tooltip with the words in strParam2.
// The panel has to stand and be active before the tooltip opens, because the words are offset from
// the character.
void TutorialStep::ShowOV() {
    auto& m = *_manager;
    bool kitchen = OnKitchenScreen();
    // On the kitchen floor the mentor stands at the right and speaks towards the middle.
    bool right = boolParam1 || kitchen;
    auto panel = right ? m.rightOV : m.leftOV;
    auto tooltip = right ? m.rightTooltip : m.leftTooltip;
    if (!right && tooltip && !tooltip->IsEnabled()) tooltip->SetEnabled(true);
    auto ref = Lookup(strParam1);
    if (!ref) QelDebug::Log("Reference not found " + strParam1, "");
    Vec2 fromChar = toolTipOffsetFromChar;
    if (kitchen) {
        // The floor decides the place here, so neither the reference nor vec2Param1 moves the
        // panel. The step's tooltip offset is added to the floor's: (10, 5) with the low stand
        // gives (10 - 355, 5 - 80) = (-345, -75).
        fromChar = fromChar + StandOnKitchenFloor(RectOf(panel));
    } else {
        // The panels are shared with the kitchen tours, which leave them at 0.8, so full size is
        // restored before placing.
        if (panel) panel->transform().localScale = Vec3{1, 1, 1};
        GetScreenPos(ref ? ref->ObjectRef() : Ref<Object>(), RectOf(panel), vec2Param1);
    }
    Show(panel, true);
    if (tooltip) {
        tooltip->localizationKey = strParam2;
        tooltip->tapToContinue = boolParam4;
        // The panel may have become active just above; its layout is brought up to date before the
        // tooltip measures against it.
        Canvas::UpdateAll();
        tooltip->ShowTooltip(vec2Param3.x, vec2Param3.y, Vec3{fromChar.x, fromChar.y, 1});
    }
    // Kept for HideOV, which hides whatever panel is recorded here.
    m.activeOV = panel;
    if (m.leftOV) m.HighlightForObject(m.leftOV->Parent(), 4);
    Complete();
}

// Works by the order of the panel's children: 1 is switched off, 2 carries the portrait image and
// 3 the tooltip. Each is checked against the child count first, so a shorter panel shows what it
// has. Reordering the children breaks this silently.
void TutorialStep::ShowCharacter() {
    auto& m = *_manager;
    auto panel = boolParam1 ? m.rightOV : m.leftOV;
    // At its own size, also after a kitchen tour drew the panel at the lessons' guide's.
    if (panel) panel->transform().localScale = Vec3{1, 1, 1};
    auto ref = Lookup(strParam1);
    if (!ref) QelDebug::Log("Reference not found " + strParam1, "");
    GetScreenPos(ref ? ref->ObjectRef() : Ref<Object>(), RectOf(panel), vec2Param1);
    if (panel) {
        Show(panel, true);
        if (panel->ChildCount() > 1) panel->Child(1)->SetActive(false);
        if (panel->ChildCount() > 2)
            if (auto image = panel->Child(2)->GetComponent<Image>()) {
                // The first entry with the wanted character type decides, and within it the first
                // matching expression gives the sprite. The inner break leaves the faces, the
                // outer one the types. With no match the image keeps the sprite it had.
                for (const auto& type : m.charaterTypeSO.characterTypeList)
                    if (type.characterType == characterType) {
                        for (const auto& face : type.characterExpression)
                            if (face.characterExpression == characterExpressionType) {
                                image->sprite = face.characterExpressionImage;
                                break;
                            }
                        break;
                    }
            }
        if (panel->ChildCount() > 3)
            if (auto tooltip = panel->Child(3)->GetComponent<Tooltip>()) {
                tooltip->localizationKey = strParam2;
                tooltip->ShowTooltip(vec2Param3.x, vec2Param3.y, Vec3{vec2Param2.x, vec2Param2.y, 1});
            }
    }
    m.activeOV = panel;
    Complete();
}

// Expects the skeleton graphic as child 0 and the speech tooltip as child 1. The switch picks
// animation, rig and size for the chosen character; facing, placing, rebuilding the skeleton and
// the words follow in that order. Without a panel or a first child the step just completes.
void TutorialStep::ShowAnimatedCharacter() {
    auto& m = *_manager;
    auto panel = m.animatedCharacter;
    if (!panel || panel->ChildCount() < 1) return Complete();
    Show(panel, true);
    auto graphicObject = panel->Child(0);
    graphicObject->SetActive(true);
    auto& scale = graphicObject->transform().localScale;
    float uniform = defaultScale;
    std::string animation;
    std::string rig;
    // Without the controller the rig name stays empty, and the graphic keeps the rig it already
    // has.
    auto rigs = m.animatedCharacterController;
    switch (animatedCharacter) {
    case AnimatedCharacters::Charlie:
        // None becomes an empty name, which further down means that no animation is started.
        animation = characterCharlieAnimation == CharlieAnimations::None ? "" : EnumName(characterCharlieAnimation);
        if (rigs) rig = rigs->charlieAsset;
        break;
    case AnimatedCharacters::Dennis:
        animation = characterDennisAnimation == DennisAnimations::None ? "" : EnumName(characterDennisAnimation);
        if (rigs) rig = rigs->dennisAsset;
        break;
    case AnimatedCharacters::Alex:
        animation = characterAlexAnimation == AlexAnimations::None ? "" : EnumName(characterAlexAnimation);
        if (rigs) rig = rigs->chefAlexAsset;
        // This one animation has its own size; the others use defaultScale.
        if (characterAlexAnimation == AlexAnimations::Show_Nar) uniform = dcTutorialScale;
        break;
    default: break;
    }
    bool faceRight = boolParam1;
    // The sign of x sets the facing: a size of 0.5 gives (0.5, 0.5, 0.5) facing right and (-0.5,
    // 0.5, 0.5) facing left. The scale is assigned, not multiplied, so repeated steps do not build
    // up.
    float x = std::abs(uniform) * (faceRight ? 1 : -1);
    scale = Vec3{x, uniform, uniform};
    auto ref = Lookup(strParam1);
    if (!ref) QelDebug::Log("Reference not found " + strParam1, "");
    GetScreenPos(ref ? ref->ObjectRef() : Ref<Object>(), RectOf(panel), vec2Param1);
    if (auto graphic = graphicObject->GetComponent<SkeletonGraphic>()) {
        // The rig must be set before Initialize, and HasAnimation asked after it, so that the
        // answer fits the new rig. A name the rig does not know is not played.
        if (!rig.empty()) graphic->rig = rig;
        graphic->animationName = animation;
        graphic->Initialize(true);
        if (!animation.empty() && graphic->HasAnimation(animation)) graphic->SetAnimation(0, animation, true);
    }
    // An empty key means a character without words, and child 1 is then left as it is.
    if (!strParam2.empty() && panel->ChildCount() > 1) {
        panel->Child(1)->SetActive(true);
        if (auto tooltip = panel->Child(1)->GetComponent<Tooltip>()) {
            tooltip->localizationKey = strParam2;
            // The bubble's direction follows the same flag as the character's facing, so the two
            // have to change together.
            tooltip->direction = Direction(boolParam1 ? DirectionEnum::TopRight : DirectionEnum::TopLeft);
            tooltip->tapToContinue = boolParam4;
            tooltip->okayButton = boolParam6;
            tooltip->ShowTooltip(vec2Param3.x, vec2Param3.y - 3, Vec3{vec2Param2.x, vec2Param2.y, 1});
        }
    }
    m.HighlightForObject(panel->Parent(), 4);
    Complete();
}

void TutorialStep::ShowCircleHighlight() {
    auto& m = *_manager;
    auto circle = m.highlightedCircle;
    if (!circle) return Complete();
    auto ref = Lookup(strParam1);
    if (!ref) QelDebug::Log("Reference not found " + strParam1, "");
    m.highlightedCircleTransform = circle;
    auto rect = RectOf(circle);
    GetScreenPos(ref ? ref->ObjectRef() : Ref<Object>(), rect, vec2Param1);
    // The position found for the target is read back here, before the sizing below, and written
    // again after it.
    Vec2 at = rect ? rect->anchoredPosition : Vec2{};
    // There are two ways to size the frame: with boolParam1 the object is scaled by vec2Param3;
    // otherwise its rectangle gets floatParam1 by floatParam2 units, say 200 by 120, and child 1
    // gets the same size so that both stay matched.
    if (boolParam1) {
        circle->transform().localScale = Vec3{vec2Param3.x, vec2Param3.y, 1};
    } else if (rect) {
        rect->SetSizeDelta({floatParam1, floatParam2});
        if (circle->ChildCount() > 1)
            if (auto frame = RectOf(circle->Child(1))) frame->SetSizeDelta({floatParam1, floatParam2});
    }
    // A frame sized by the step keeps its target at its centre.
    if (rect) rect->SetAnchoredPosition(at);
    Show(circle, true);
    m.HighlightForObject(circle->Parent(), 4);
    Complete();
}

void TutorialStep::ShowOkButton() {
    auto& m = *_manager;
    auto ref = Lookup(strParam1);
    // The missing reference is logged as an error, yet the button is still shown and the step
    // completes.
    if (!ref) QelDebug::LogError("Reference not found: " + strParam1);
    Show(m.OkButton, true);
    GetScreenPos(ref ? ref->ObjectRef() : Ref<Object>(), RectOf(m.OkButton), vec2Param1);
    if (m.OkButton) m.HighlightForObject(m.OkButton->Parent(), 4);
    Complete();
}

namespace {
// In the kitchen the chef bubbles sit above the chef by the kitchen data's tooltip height. That data stays loaded
// after a level, but it measures the kitchen: on the hub a tour's character keeps the step's own offset, else its
// words would float off the top of the screen once any level had been played.
Vec3 ChefTooltipOffset(Vec3 offset) {
    // With a step offset of 40 and a kitchen tooltip height of 150, the result is 190 on the
    // kitchen screen and 40 elsewhere. OnKitchenScreen has to be tested first, since it vouches
    // for the controller used after it.
    auto tutorials = TutorialController::instance.TryGet();
    if (OnKitchenScreen() && tutorials->tutorialData) offset.y += tutorials->tutorialData->tooltipYOffset;
    return offset;
}
} // namespace

// Takes the chef from the TutorialController. Unlike ShowTutorialChefTooltip, which completes and
// lets the tour go on, a missing chef stops the tour here.
void TutorialStep::HighlightChef() {
    auto tutorials = TutorialController::instance.TryGet();
    auto chef = tutorials ? tutorials->TutorialChef() : Ref<ChefController>();
    if (!chef) {
        QelDebug::Log("ChefController Not found Stopping Tutorial", "");
        return StopTutorialForNoReference();
    }
    _offset = Vec3{vec2Param1.x, vec2Param1.y, 0};
    // A floatParam1 of zero or less is replaced by 1. The chef goes to order 3 of the "UITutorial"
    // layer.
    chef->SetChefObjectLayer(3, chefAnimPose, floatParam1 > 0 ? floatParam1 : 1, boolParam2, "UITutorial", false);
    if (auto tooltip = _manager->leftTooltip) {
        if (!tooltip->IsEnabled()) tooltip->SetEnabled(true);
        tooltip->localizationKey = strParam1;
        tooltip->tapToContinue = boolParam4;
        tooltip->okayButton = boolParam6;
        // Target and offset are set on the tooltip beforehand, because this form of ShowTooltip is
        // given no position.
        tooltip->trans = chef->ObjectRef();
        tooltip->offset = ChefTooltipOffset(GetOffset(_offset));
        tooltip->ShowTooltip();
    }
    Complete();
}

// Does both the show and the hide step. The chef comes from the GameManager through the tutorial
// manager, as an object whose first child carries the ChefController; if that child has none, the
// tooltip still works and the staging is skipped.
void TutorialStep::ShowTutorialChefTooltip(bool show) {
    auto& m = *_manager;
    auto chef = m.GetTutorialChef();
    if (!chef) {
        QelDebug::Log("GetTutorialChef Not found", "");
        return Complete();
    }
    auto staged = chef->ChildCount() > 0 ? chef->Child(0)->GetComponent<ChefController>() : Ref<ChefController>();
    if (show) {
        if (m.normalBlackBG) m.normalBlackBG->SetActive(true);
        _offset = Vec3{vec2Param1.x, vec2Param1.y, 0};
        if (staged) {
            staged->SetChefObjectLayer(3, chefAnimPose, floatParam1 > 0 ? floatParam1 : 1, boolParam2, "UITutorial",
                                       false);
            staged->ActivateZMask(false);
        }
        if (auto tooltip = m.leftTooltip) {
            if (!tooltip->IsEnabled()) tooltip->SetEnabled(true);
            tooltip->localizationKey = strParam1;
            tooltip->trans = chef;
            tooltip->offset = ChefTooltipOffset(GetOffset(_offset));
            tooltip->tapToContinue = boolParam4;
            tooltip->ShowTooltip();
        }
    } else {
        // Takes back the staging of the show branch: order 0 on the "Default" layer, the idle pose
        // and the plain value 1.
        if (staged) staged->SetChefObjectLayer(0, ChefAnimPoses::Idle_Gift, 1, false, "Default", false);
        HideTooltips();
    }
    Complete();
}

void TutorialStep::ShowTutorialPlayerTooltip() {
    auto& m = *_manager;
    auto barks = GameSceneTooltipManager::instance.TryGet();
    // The player is found as the root object above the player's own tooltip. Without that tooltip
    // there is nobody to speak, and the step completes with nothing shown.
    auto player = barks && barks->playerTooltip ? barks->playerTooltip->ObjectRef()->Root() : Ref<Object>();
    if (player) {
        // Staged above the dim for the line; nothing records it, so it stays there after the tour.
        for (auto& skeleton : player->GetComponentsInChildren<SkeletonAnimation>()) {
            skeleton->sortingLayerName = "UITutorial";
            skeleton->sortingOrder = 3;
        }
        if (auto tooltip = m.leftTooltip) {
            if (!tooltip->IsEnabled()) tooltip->SetEnabled(true);
            tooltip->localizationKey = strParam1;
            tooltip->trans = player;
            tooltip->offset = ChefTooltipOffset(GetOffset(_offset));
            tooltip->ShowTooltip();
        }
    }
    Complete();
}
