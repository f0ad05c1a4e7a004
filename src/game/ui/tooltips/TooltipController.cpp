/*
 * Runs one bubble from show to exit. Both shows store the arguments first, since the tap flag and
 * the timer read them, and set the text before placing, because a tutorial text also sets the
 * scale that placing measures with. Each late update then places or measures the bubble again.
 * Closes by force, by tap, by another bubble or by the timer all meet in `StartExit`, whose
 * routine tells the service and the callbacks and at the end deactivates the object.
 */
#include "game/ui/tooltips/TooltipController.h"

#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/screenflow/ScreenElement.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/TooltipManager.h"

#include "game/tutorials/controller/TutorialController.h"
#include "game/tutorials/data/TutorialData.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

REGISTER(TooltipController)

namespace {

constexpr const char* TextSet = "Common_UI";
constexpr const char* ExitState = "TooltipInOut";

// A fraction of the bubble's own rectangle, counted from its lower left corner: {0.5, 0} for `Top`
// puts the middle of the lower edge on the target's point, so the bubble stands above it.
struct AnchorPoint {
    DirectionEnum direction;
    Vec2 point;
};

// Where the bubble hangs on its own rectangle for each side; the sprite index is the row's place.
constexpr std::array<AnchorPoint, 8> Anchors{{
    {DirectionEnum::Top, {0.5f, 0}},
    {DirectionEnum::TopRight, {0, 0}},
    {DirectionEnum::Right, {0, 0.5f}},
    {DirectionEnum::BottomRight, {0, 1}},
    {DirectionEnum::Bottom, {0.5f, 1}},
    {DirectionEnum::BottomLeft, {1, 1}},
    {DirectionEnum::Left, {1, 0.5f}},
    {DirectionEnum::TopLeft, {1, 0}},
}};

// Does not return null: while the provider, its handler or the remote data is absent, a default
// record stands in, so callers read the multipliers without a check.
Shared<GameRemoteData::RFTUEGlobalData> FtueSettings() {
    auto provider = DataProvider::instance;
    auto remote = provider ? provider->remoteDataHandler : nullptr;
    auto data = remote && remote->GetRemoteData() ? remote->GetFTUEGlobalData() : nullptr;
    return data ? data : MakeShared<GameRemoteData::RFTUEGlobalData>();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool OnKitchenScreen() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    auto screen = flow ? flow->currentScreen() : nullptr;
    return screen && EqualsIgnoringCase(screen->screenName, "KitchenScreen");
}

std::string WithPlayerName(const std::string& text) {
    auto provider = DataProvider::instance;
    if (!provider || text.find("#Player#") == std::string::npos) return text;
    return Replace(text, "#Player#", provider->GetPlayerName());
}

std::string Part(std::string_view colour, int sizePercent, const std::string& text) {
    return Format("<{0}><size={1}%>{2}</size></color>", colour, sizePercent, text);
}

bool LevelRunning() {
    auto manager = GameManager::instance;
    return manager && manager->isGameRunning;
}

} // namespace

// An empty key still makes a show: the bubble stays hidden, but the callbacks are kept and a timed
// one runs its timer and exit as usual.
void TooltipController::Init(const TooltipArgs& args) {
    Store(args);
    _toolTipCloseStartCallback = args.toolTipCloseStartCallback;
    _tooltipClosedCallback = args.tooltipClosedCallback;
    // A bubble with a tail hangs on the side its show asks for, so that the tail points back at its target.
    if (tail || (tooltipType != TooltipType::FreeSpinWheel && tooltipType != TooltipType::CustomisationShare))
        SetAnchors(args.direction);
    if (animator) animator->SetTrigger("Enter");
    rect = GetComponent<RectTransform>();
    if (args.key.empty()) {
        ShowBubble(false);
    } else {
        ShowBubble(true);
        SetText(args);
        Place();
    }
    if (_ifTimed) timedExit = StartRoutine(TimedExit());
}

void TooltipController::ShowWithText(const TooltipArgs& args) {
    Store(args);
    SetAnchors(args.direction);
    if (animator) animator->SetTrigger("Enter");
    rect = GetComponent<RectTransform>();
    ShowBubble(true);
    if (tooltipText) tooltipText->SetText(LocalizationManager::GetTranslation(args.key, TextSet));
    Place();
    if (_ifTimed) timedExit = StartRoutine(TimedExit());
}

void TooltipController::Store(const TooltipArgs& args) {
    _trans = args.trans;
    _ifTimed = args.ifTimed;
    _lifeTime = args.lifeTime;
    _ifCloseOnClick = args.ifCloseOnClick;
    _ifCloseOnOtherOpen = args.ifCloseOnOtherOpen;
    _ifFollowTrans = args.ifFollowTrans;
    _offset = args.offset;
    _ifEnabled = args.tapToContinue;
    _okayButton = args.okayButton;
}

// Both anchors and the pivot share one point, so the bubble keeps its own size and hangs from
// there. `BottomLeft`, for example, gives {1, 1} and sprite 5; a shorter sprite list keeps the
// present sprite, and a direction without a row changes nothing.
void TooltipController::SetAnchors(Direction direction) {
    for (std::size_t i = 0; i < Anchors.size(); ++i) {
        if (Anchors[i].direction != direction.value) continue;
        if (backgroundRect) {
            backgroundRect->anchorMin = backgroundRect->anchorMax = backgroundRect->pivot = Anchors[i].point;
            backgroundRect->SetAnchoredPosition({0, 0});
        }
        if (backgroundImage && i < tooltipSprites.size()) backgroundImage->SetSprite(tooltipSprites[i]);
        PlaceTail(direction.value);
        return;
    }
}

// Clears the gap first because the object is reused: a side or corner show must not keep the
// distance of an earlier one. A tail 20 high has a length of 16, so the gap is 16 for `Top` and
// -16 for `Bottom`; `KeepInside` moves the bubble by it.
void TooltipController::PlaceTail(DirectionEnum direction) {
    _tailGap = {0, 0};
    if (!tail) return;
    bool below = direction == DirectionEnum::Bottom;
    bool above = direction == DirectionEnum::Top;
    tail->object().SetActive(below || above);
    if (!below && !above) return;
    // The tail overlaps the bubble's border a little, so that the two read as one outline.
    constexpr float Overlap = 4;
    float length = tail->Size().y - Overlap;
    // Its wide end on the bubble's edge, its point away from it.
    tail->anchorMin = tail->anchorMax = {0.5f, below ? 1.0f : 0.0f};
    // The pivot sits on the wide end, so the half turn for a bubble below its target spins the
    // tail about that edge and leaves it on the border.
    tail->pivot = {0.5f, 1};
    tail->SetAnchoredPosition({0, below ? -Overlap : Overlap});
    tail->object().transform().localRotation = below ? 180.0f : 0.0f;
    _tailGap = {0, below ? -length : length};
}

void TooltipController::ShowBubble(bool shown) {
    if (backgroundImage) {
        backgroundImage->SetEnabled(shown);
        // A lesson's words that a tap sends on take that tap themselves: it must not also reach the station or the
        // guest drawn under them. Every other bubble lets taps through to what it stands over.
        backgroundImage->raycastTarget = shown && tooltipType == TooltipType::Tutorial && _ifCloseOnClick && _ifEnabled;
    }
    if (tooltipText) tooltipText->SetEnabled(shown);
    // Only hides: whether a shown bubble has a tail depends on its side, which `PlaceTail` has
    // settled before this runs.
    if (tail && !shown) tail->object().SetActive(false);
}

void TooltipController::SetText(const TooltipArgs& args) {
    if (tooltipType == TooltipType::Tutorial) {
        SetTutorialText(args);
        return;
    }
    auto text = LocalizationManager::GetTranslation(args.key, TextSet);
    // The parameter goes in before the player's name, so a name marker inside `param1` is filled
    // in as well.
    text = Replace(text, "{[value1]}", args.param1);
    if (tooltipText) tooltipText->SetText(WithPlayerName(text));
}

void TooltipController::PrimeTexts(const List<std::string>& keys) const {
    if (!tooltipText || !animator || tooltipType == TooltipType::Tutorial) return;
    // The bubble grows from nothing through 108% of the size it shows at (its smooth curve overshoots that a little)
    // and shrinks out through 104%; idle, it stands at nothing, so it is put at its shown size for the measure.
    constexpr float Least = 0.01f, Most = 1.15f;
    auto& scale = animator->object().transform().localScale;
    Vec3 idle = scale;
    scale = {1, 1, 1};
    // A value filled in at the show is not known here: its glyphs are left to the show.
    for (const auto& key : keys)
        tooltipText->PrimeGlyphsOver(
            WithPlayerName(Replace(LocalizationManager::GetTranslation(key, TextSet), "{[value1]}", "")), Least, Most);
    scale = idle;
}

// The kitchen and the other screens have separate switches for the extra line, and the caller's
// `tapToContinue` must be on as well. Size multipliers become whole percentages with the fraction
// cut off: 1.5 gives 150.
void TooltipController::SetTutorialText(const TooltipArgs& args) {
    auto ftue = FtueSettings();
    bool kitchen = OnKitchenScreen();
    int mainSize = static_cast<int>(ftue->tutorialTooltipTextSizeMultiplier * 100);
    bool tapLine =
        args.tapToContinue && (kitchen ? ftue->tapToContinueTextTutorialData : ftue->tapToContinueTextTutorialSteps);
    auto text = Part("#664532", mainSize, LocalizationManager::GetTranslation(args.key, TextSet));
    if (tapLine) {
        int tapSize = static_cast<int>(ftue->tapToContinueTextSizeMultiplier * 100);
        text += "\n" + Part("#bbafa9", tapSize, LocalizationManager::GetTranslation("FTUE_continue_qel", TextSet));
    }
    if (tooltipText) tooltipText->SetText(WithPlayerName(text));
    // The remote scale holds unless the kitchen screen is up and tutorial data is present, whose
    // own multiplier then replaces it. It is set on the whole object, so `KeepInside` has to count
    // it.
    float scale = ftue->tutorialPanelScaleMultiplier;
    auto tutorials = TutorialController::instance;
    if (kitchen && tutorials && tutorials->tutorialData) scale = tutorials->tutorialData->tooltipScaleMultiplier;
    ObjectRef()->transform().localScale = Vec3{scale, scale, scale};
    SetOkayButton(args.okayButton);
}

void TooltipController::SetOkayButton(bool shown) {
    auto layout = ObjectRef()->GetComponentInChildren<VerticalLayoutGroup>(true);
    if (shown) {
        if (okayButtonRef) {
            okayButtonRef->ObjectRef()->SetActive(true);
            // The object is reused, so the listener of an earlier show goes first; otherwise one
            // press would send the tour on once for each show.
            okayButtonRef->onClick.RemoveAllListeners();
            okayButtonRef->onClick.Add(*this, [] {
                if (auto tours = UITutorialManager::instance.TryGet()) tours->NormalBGClicked();
            });
        } else {
            QelDebug::LogError("okay button reference in tooltip missing");
        }
    } else if (okayButtonRef) {
        okayButtonRef->ObjectRef()->SetActive(false);
    }
    if (layout) {
        layout->padding.top = shown ? 20 : 10;
        layout->padding.bottom = shown ? 60 : 30;
        layout->SetDirty();
    }
}

// Without a target, its own rectangle or the service, the bubble keeps the position it has.
void TooltipController::Place() {
    auto manager = TooltipManager::instance;
    if (!_trans || !rect || !manager) return;
    rect->SetAnchoredPosition(manager->TargetToCanvas(_trans, _offset));
    KeepInside();
}

// With bounds from 0 to 1000 and a margin of 16, a box from 900 to 1100 moves by -116 and ends at
// 984. A box 990 wide would have to start at -6, so `least` wins: it starts at 16 and overruns the
// far side.
Vec2 ShiftInside(const Rect& box, const Rect& bounds, float margin) {
    auto axis = [margin](float low, float size, float boundLow, float boundSize) {
        float least = boundLow + margin;
        float most = boundLow + boundSize - margin;
        if (low + size > most) return std::max(most - size, least) - low;
        if (low < least) return least - low;
        return 0.0f;
    };
    float dx = axis(box.x, box.width, bounds.x, bounds.width);
    // Too tall for the bounds: the top edge stays in, where the text starts.
    float top = bounds.y + bounds.height - margin;
    float dy = box.height > bounds.height - 2 * margin ? top - (box.y + box.height)
                                                       : axis(box.y, box.height, bounds.y, bounds.height);
    return {dx, dy};
}

// Builds the box from the tail gap alone, not from the bubble's present position, so that running
// it each frame gives the same shift again instead of adding to the last one.
void TooltipController::KeepInside() {
    if (!rect || !backgroundRect) return;
    // Measured at the bubble's laid-out size, in the canvas rectangle the point sits in: the bubble's own
    // grow-in scale does not count, the point's scale does.
    constexpr float Margin = 16;
    float scale = ObjectRef()->transform().localScale.x;
    if (scale <= 0) return;
    Rect bounds = rect->ParentRect();
    Vec2 anchorAt{bounds.x + bounds.width * rect->anchorMin.x, bounds.y + bounds.height * rect->anchorMin.y};
    Vec2 at = anchorAt + rect->anchoredPosition;
    Rect local = backgroundRect->GetRect();
    Rect own = rect->GetRect();
    Vec2 hang{own.x + own.width * backgroundRect->anchorMin.x, own.y + own.height * backgroundRect->anchorMin.y};
    Rect box{at.x + (hang.x + local.x + _tailGap.x) * scale, at.y + (hang.y + local.y + _tailGap.y) * scale,
             local.width * scale, local.height * scale};
    Vec2 shift = ShiftInside(box, bounds, Margin);
    // The shift is in canvas units, the bubble's position in its own: -116 at a scale of 2 moves
    // the bubble by -58, and the tail by 58 to make up for it.
    backgroundRect->SetAnchoredPosition({_tailGap.x + shift.x / scale, _tailGap.y + shift.y / scale});
    // The tail stays over the point when the bubble moves aside to keep inside.
    if (tail) tail->SetAnchoredPosition({-shift.x / scale, tail->anchoredPosition.y});
}

// A bubble that does not follow its target is still measured each frame, since its size can change
// once the layout has taken in the text.
void TooltipController::LateUpdate() {
    if (_ifFollowTrans)
        Place();
    else
        KeepInside();
}

void TooltipController::ForcedClose() {
    StartExit();
}

void TooltipController::ClickClose() {
    if (_ifCloseOnClick) StartExit();
}

void TooltipController::OtherOpenClose() {
    if (_ifCloseOnOtherOpen) StartExit();
}

bool TooltipController::IsClosing() const {
    for (const auto& exit : exits)
        if (exit.IsRunning()) return true;
    return false;
}

void TooltipController::StartExit() {
    if (!ObjectRef()->ActiveInHierarchy()) return;
    auto index = static_cast<int>(exits.size());
    exits.Add({});
    exits[index] = StartRoutine(DoExitAnimation(index));
}

Routine TooltipController::DoExitAnimation(int index) {
    if (animator) animator->SetTrigger("Exit");
    if (auto manager = TooltipManager::instance) manager->TooltipCloseAnimStart();
    if (_toolTipCloseStartCallback) _toolTipCloseStartCallback();
    if (animator && animator->IsActiveAndEnabled() && animator->Controller()) {
        // The trigger need not change the state at once, and until it does the normalised time
        // belongs to the earlier state, so the exit state is awaited before its end.
        co_await WaitUntil([self = Ref(this)] { return !self || self->animator->IsInState(ExitState); });
        co_await WaitWhile([self = Ref(this)] { return self && self->animator->NormalizedTime() < 1; });
    } else {
        co_await WaitFrame();
    }
    // Only one exit finishes: the others and the timed exit end here.
    timedExit.Stop();
    // The finishing exit skips its own handle, or it would stop itself before the notices below:
    // as index 1 of 3 it stops 0 and 2.
    for (int i = 0; i < static_cast<int>(exits.size()); ++i)
        if (i != index) exits[i].Stop();
    exits.clear();
    // Copied before the service is told, so that this show's callback runs even if that call leads
    // to a new show on this object.
    auto closed = _tooltipClosedCallback;
    if (auto manager = TooltipManager::instance) manager->TooltipAnimComplete();
    if (closed) closed();
    ObjectRef()->SetActive(false);
}

Routine TooltipController::SetCloseCallBack() {
    co_await WaitSeconds(_lifeTime);
    if (auto manager = TooltipManager::instance.TryGet()) manager->HideTooltipImplicitly();
}

// Counts by frame because the clock can change midway: while a level runs it adds the scaled frame
// time, so a time scale of 0 holds the bubble open, and otherwise the unscaled one. A life time of
// 0 skips the loop and closes without a wait.
Routine TooltipController::TimedExit() {
    float waited = 0;
    while (waited < _lifeTime) {
        co_await WaitFrame();
        waited += LevelRunning() ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    }
    ForcedClose();
}
