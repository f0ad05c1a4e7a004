/*
 * Turns the pages of a two-page book with a paper curl. A press on a page corner or a button turn
 * loads the leaf's faces through DragRightPageToPoint1 or DragLeftPageToPoint1. Update or an
 * AutoFlip routine then feeds follow points to UpdateBookRTLToPoint or UpdateBookLTRToPoint, which
 * fold the leaf. ReleasePage picks TweenBack or TweenForward, and both finish in UpdateSprites1,
 * which settles the spread and lifts the locks that kept a second turn from starting. The geometry
 * comes from init, so it has to run before a turn.
 */
#include "game/meta/story/book/Book.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <algorithm>
#include <cmath>

REGISTER(StoryModule::Book)
REGISTER(StoryModule::AutoFlip)
REGISTER(StoryModule::BookCorner)

namespace StoryModule {

Ref<Book> Book::instance;
Ref<AutoFlip> AutoFlip::instance;

namespace {

// Degrees in one radian: AngleOf gives radians, while the rotations handed to PlaceAt are in
// degrees.
constexpr float kDegrees = 57.29578f;
// The corner tween's step, and how close to its corner a released turn falls back.
constexpr float kTweenStep = 0.025f;
// Seconds from release to the end corner; 0.15 over steps of 0.025 makes 6 steps.
constexpr float kReleaseTween = 0.15f;
// Both distances are in the panel's local units and do not scale with the page size.
constexpr float kFallBackRight = 130;
constexpr float kFallBackLeft = 120;

float Distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

float AngleOf(Vec3 v) {
    return std::atan2(v.y, v.x);
}

// Passing true points the flow's back element at its home element; false clears it, which is how a
// turn begins. UpdateSprites1 sets it again once the spread has settled.
void SetBackTarget(bool home) {
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet())
        flow->backScreenElement = home ? flow->homeScreenElement : nullptr;
}

void Show(const Ref<Image>& image, bool shown) {
    if (image) image->object().SetActive(shown);
}

void SetPivot(const Ref<Image>& image, Vec2 pivot) {
    if (!image) return;
    if (auto rect = image->object().GetComponent<RectTransform>()) rect->pivot = pivot;
}

/// Lays the rectangle out where it stands now, so that moving or reparenting it next keeps its place. The turning
/// leaf's faces start hidden and have never been laid out.
void Settle(const Ref<Image>& image) {
    if (!image) return;
    if (auto rect = image->object().GetComponent<RectTransform>()) rect->Apply();
}

// Moves an image under a new parent while it keeps its place on screen. A null parent leaves it
// where it is.
void Reparent(const Ref<Image>& image, const Ref<Object>& parent) {
    if (!image || !parent) return;
    Settle(image);
    image->object().SetParent(parent, true);
}

Ref<Object> ObjectOf(const Ref<Image>& image) {
    return image ? image->ObjectRef() : Ref<Object>();
}

} // namespace

void Book::Awake() {
    instance = Ref<Book>(this);
}

void Book::OnDestroy() {
    // Clears the shared handle only while it still names this book, so destroying an old book does
    // not wipe out a newer one.
    if (instance.TryGet() == this) instance = {};
}

float Book::Height() const {
    return BookPanel ? BookPanel->Size().y : 0;
}

Vec3 Book::transformPoint(Vec2 global) const {
    if (!BookPanel) return {global.x, global.y, 0};
    Vec2 local = BookPanel->object().transform().InverseTransformPoint(global);
    return {local.x, local.y, 0};
}

// Without a canvas the screen position is taken as the world position.
Vec3 Book::PointerInPanel() const {
    Vec2 screen = Input::MousePosition();
    Vec2 world = canvas ? canvas->ScreenToWorld(screen) : screen;
    return transformPoint(world);
}

// Works out the spine's bottom and top (sb, st), the two outer bottom corners (ebl, ebr) and the
// two reach limits, all in panel space. Run it again if the panel's size changes, since later
// steps use only these stored values. The panel's position is taken as its centre.
void Book::init() {
    if (!BookPanel) return;
    if (!canvas) canvas = object().GetComponentInParent<Canvas>();
    float s = canvas ? canvas->object().transform().LossyScale().x : 1.0f;
    // A scale of zero would make the divisions by s below fail.
    if (s <= 0) s = 1;
    Vec2 size = BookPanel->Size();
    Show(Left, false);
    Show(Right, false);
    Vec3 p = BookPanel->object().transform().Position();
    // World units, half the panel's width less one unit. A panel of 800 by 500 at scale 2 gives w
    // = 799.5 and h = 1000, so the page is 399.75 by 500 in local units.
    float w = (s * size.x - 1) / 2, h = s * size.y;
    sb = transformPoint(Vec2{p.x, p.y - h / 2});
    ebr = transformPoint(Vec2{p.x + w, p.y - h / 2});
    ebl = transformPoint(Vec2{p.x - w, p.y - h / 2});
    st = transformPoint(Vec2{p.x, p.y + h / 2});
    radius1 = Distance(sb, ebr);
    float pageWidth = w / s, pageHeight = h / s;
    radius2 = std::sqrt(pageWidth * pageWidth + pageHeight * pageHeight);
    auto resize = [](const Ref<Image>& image, Vec2 to) {
        if (!image) return;
        if (auto rect = image->object().GetComponent<RectTransform>()) rect->sizeDelta = to;
    };
    // The plane is much larger than a page, 799.5 by 1299.5 in the example above, because it tilts
    // with the fold and must still cover the leaf.
    resize(ClippingPlane, {2 * pageWidth, 2 * pageWidth + pageHeight});
    for (const auto& image : {Shadow, ShadowLTR, NextPageClip})
        resize(image, {pageWidth, pageHeight + 0.6f * pageWidth});
}

// Opens the book at a given spread without an animation. The target pair is set as well, so it
// starts out equal to the open spread.
void Book::initBookPages(int fp, int sp2) {
    getleft = fp;
    getright = sp2;
    // When the requested spread is also the remembered one, the remembered pair is moved so that
    // the hiding step has other pages to work on. With 10 pages and spread 0, 1 it becomes 8, 9,
    // which get hidden. With spread 8, 9 it becomes 9, 10, which the range checks in
    // UpdateSprites1 skip.
    if (fp == previousleft && sp2 == previousRight) {
        int count = content.Count();
        if (count == fp + 2) {
            previousleft = fp + 1;
            previousRight = sp2 + 1;
        } else {
            previousleft = count - 2;
            previousRight = count - 1;
        }
    }
    currentleft = fp;
    currentright = sp2;
    UpdateSprites1(fp, sp2, false);
}

// Hangs a content page on a page image and shows it; an index out of range or an empty slot is
// ignored. The local values are set after the reparenting, which would otherwise leave the page at
// its old place on screen. A page has one parent, so carrying it to a new image takes it off the
// last one.
void Book::Carry(const Ref<Image>& image, int index, std::optional<float> localX) {
    if (!image || index < 0 || index >= content.Count() || !content[index]) return;
    auto& page = *content[index];
    page.SetParent(image->ObjectRef(), true);
    page.transform().localPosition = Vec3{localX.value_or(positionOfPage.x), positionOfPage.y, 0};
    page.transform().localRotation = 0;
    page.transform().localScale = scaleOfPage;
    page.SetAsFirstSibling();
    page.SetActive(true);
}

// Takes a point in panel space and an angle in degrees relative to the panel, and applies both in
// world space. The result therefore does not depend on which clip the image hangs under at that
// moment.
void Book::PlaceAt(const Ref<Image>& image, Vec3 local, float rotation) {
    if (!image || !BookPanel) return;
    Settle(image);
    auto& panel = BookPanel->object().transform();
    auto& t = image->object().transform();
    t.SetPosition(Vec3(panel.TransformPoint(Vec2{local.x, local.y})));
    t.SetRotation(panel.Rotation() + rotation);
}

// Settles the book on a spread. It carries the two pages to the resting images, restores the input
// flags, updates the buttons and hides the pages that the turn leaves behind. The success flag
// tells a completed turn from a fall back or a direct opening.
void Book::UpdateSprites1(int leftpage, int rightpage, bool success) {
    if (LeftNext && bookPages.Count() > 1) LeftNext->SetSprite(bookPages[1]);
    if (RightNext && !bookPages.empty()) RightNext->SetSprite(bookPages[0]);
    UniversalInteractable = leftinteractable = rightinteractable = true;
    SetBackTarget(true);
    int count = content.Count();
    if (rightpage < count) Carry(RightNext, rightpage);
    Carry(LeftNext, leftpage);
    if (buttonPrev) buttonPrev->SetActive(leftpage != 0);
    if (buttonNext) buttonNext->SetActive(rightpage + 1 != count);
    switched = false;
    auto hide = [&](int index) {
        if (index >= 0 && index < count && content[index] && index != leftpage && index != rightpage)
            content[index]->SetActive(false);
    };
    // A drag overwrites previousleft and previousRight with its target, while the Fliped pair
    // keeps the last settled spread. Turning from 4, 5 to 6, 7, a completed turn hides 4, 5 and a
    // fall back hides 6, 7.
    if (success) {
        hide(previousleftFliped);
        hide(previousRightFliped);
    } else {
        if (previousleft <= count - 2) hide(previousleft);
        if (previousRight != 1 && previousRight <= count - 1) hide(previousRight);
    }
    previousleft = previousleftFliped = leftpage;
    previousRight = previousRightFliped = rightpage;
    interactable = true;
}

// Lays out the spread from currentPage alone, with currentPage on the right and the page before it
// on the left, and hides all other content. An index outside bookPages gets the background sprite
// and the content page at defaultcontect.
void Book::UpdateSprites() {
    auto face = [&](int index) { return index >= 0 && index < bookPages.Count() ? bookPages[index] : background; };
    if (LeftNext) LeftNext->SetSprite(face(currentPage - 1));
    if (RightNext) RightNext->SetSprite(face(currentPage));
    auto inRange = [&](int index) { return index >= 0 && index < bookPages.Count() ? index : defaultcontect; };
    int right = inRange(currentPage), left = inRange(currentPage - 1);
    Carry(RightNext, right);
    Carry(LeftNext, left);
    for (int i = 0; i < content.Count(); ++i)
        if (i != right && i != left && content[i]) content[i]->SetActive(false);
    interactable = true;
}

void Book::Update() {
    // A button turn clears interactable, so the pointer does not pull at a leaf that an AutoFlip
    // routine is moving.
    if (!pageDragging || !interactable) return;
    // A finger lifted anywhere ends the drag; the corner's own release may not see it.
    if (!Input::GetMouseButton(0)) {
        OnMouseRelease();
        return;
    }
    Vec3 pointer = PointerInPanel();
    // The leaf closes a share of the gap each frame, about a sixth at 60 frames a second. The
    // clamp keeps a slow frame from overshooting the pointer.
    float t = std::clamp(Time::DeltaTime() * 10, 0.0f, 1.0f);
    Vec3 follow = f + (pointer - f) * t;
    if (mode == FlipMode::RightToLeft)
        UpdateBookRTLToPoint(follow);
    else
        UpdateBookLTRToPoint(follow);
}

// Applies the two limits in turn: first a circle of radius1 around the spine's bottom, then one of
// radius2 around its top. The second test works on the result of the first, so their order
// matters. Without them the leaf could be pulled away from the spine.
Vec3 Book::CornerFor(Vec3 follow, Vec3 sb, Vec3 st, float radius1, float radius2) {
    Vec3 corner = follow;
    float a = AngleOf(follow - sb);
    if (Distance(follow, sb) >= radius1) corner = sb + Vec3{radius1 * std::cos(a), radius1 * std::sin(a), 0};
    float b = AngleOf(corner - st);
    if (Distance(corner, st) > radius2) corner = st + Vec3{radius2 * std::cos(b), radius2 * std::sin(b), 0};
    corner.z = 0;
    return corner;
}

float Book::normalizeT1X(float t1, Vec3 corner, Vec3 sb) {
    // A fold point that crosses to the other side of the spine is held at the spine. With sb.x = 0
    // and a book corner at 400, a t1 of -30 becomes 0.
    if (t1 > sb.x && sb.x > corner.x) return sb.x;
    if (t1 < sb.x && sb.x < corner.x) return sb.x;
    return t1;
}

// The fold is the perpendicular bisector of the line from the book corner to the turned corner,
// and t1 is where it meets the bottom edge. For a book corner at (400, -250) and a corner at (200,
// -150), t0 is (300, -200) and x1 = 300 - 25 = 275. That point is 125 away from both corners, as
// folded paper requires.
float Book::FoldFor(Vec3 corner, Vec3 bookCorner, Vec3 sb, Vec3& t1) {
    Vec3 t0 = (corner + bookCorner) * 0.5f;
    float angle = AngleOf(bookCorner - t0);
    float x1 = t0.x - (bookCorner.y - t0.y) * std::tan(angle);
    x1 = normalizeT1X(x1, bookCorner, sb);
    t1 = Vec3{x1, sb.y, 0};
    return AngleOf(t1 - t0) * kDegrees;
}

bool Book::FallsBack(FlipMode mode, Vec3 corner, Vec3 ebl, Vec3 ebr) {
    return mode == FlipMode::RightToLeft ? Distance(corner, ebr) < kFallBackRight
                                         : Distance(corner, ebl) < kFallBackLeft;
}

// Folds the leaf for one follow point of a right-to-left turn. The follow point is stored in f,
// from which Update and TweenRoutine take their next step.
void Book::UpdateBookRTLToPoint(Vec3 followLocation) {
    mode = FlipMode::RightToLeft;
    f = followLocation;
    auto panel = BookPanel ? BookPanel->ObjectRef() : Ref<Object>();
    if (Shadow && ClippingPlane) {
        // Zeroed under the clipping plane, the shadow moves along with the fold; at the end it
        // goes under Right and keeps that place.
        Reparent(Shadow, ObjectOf(ClippingPlane));
        Shadow->object().transform().localPosition = Vec3{};
        Shadow->object().transform().localRotation = 0;
    }
    Reparent(Right, ObjectOf(ClippingPlane));
    // Left and RightNext wait on the panel while the two clips move, then return beneath them.
    // Left as children during the move, they would be dragged and tilted along with the clips.
    Reparent(Left, panel);
    Reparent(RightNext, panel);
    c = CalcCornerPos(f);
    Vec3 t1;
    float angle = FoldFor(c, ebr, sb, t1);
    // Brings both directions of the fold line to one side before turning it upright. The fold in
    // the FoldFor example has an angle of -116.6, which gives a clip of -26.6.
    float clip = (angle >= -90 ? angle - 180 : angle) + 90;
    SetPivot(ClippingPlane, {1, 0.35f});
    PlaceAt(ClippingPlane, t1, clip);
    // The face sits with its pivot on the turned corner, and its bottom edge points at the fold
    // point.
    PlaceAt(Right, c, AngleOf(t1 - c) * kDegrees);
    PlaceAt(NextPageClip, t1, clip);
    Reparent(RightNext, ObjectOf(NextPageClip));
    Reparent(Left, ObjectOf(ClippingPlane));
    if (Left) Left->object().SetAsFirstSibling();
    Reparent(Shadow, ObjectOf(Right));
}

// The mirror of UpdateBookRTLToPoint: Left is the face that moves with the corner, Right stays
// flat under the clip, and LeftNext is revealed.
void Book::UpdateBookLTRToPoint(Vec3 followLocation) {
    mode = FlipMode::LeftToRight;
    f = followLocation;
    auto panel = BookPanel ? BookPanel->ObjectRef() : Ref<Object>();
    if (ShadowLTR && ClippingPlane) {
        Reparent(ShadowLTR, ObjectOf(ClippingPlane));
        ShadowLTR->object().transform().localPosition = Vec3{};
        ShadowLTR->object().transform().localRotation = 0;
    }
    Reparent(Left, ObjectOf(ClippingPlane));
    Reparent(Right, panel);
    Reparent(LeftNext, panel);
    c = CalcCornerPos(f);
    Vec3 t1;
    float angle = FoldFor(c, ebl, sb, t1);
    // The mirrored fold has an angle of -63.4, which becomes 116.6 and then a clip of 26.6.
    float clip = (angle < 0 ? angle + 180 : angle) - 90;
    PlaceAt(ClippingPlane, t1, clip);
    PlaceAt(Left, c, AngleOf(t1 - c) * kDegrees - 180);
    PlaceAt(NextPageClip, t1, clip);
    Reparent(LeftNext, ObjectOf(NextPageClip));
    Reparent(Right, ObjectOf(ClippingPlane));
    if (Right) Right->object().SetAsFirstSibling();
    Reparent(ShadowLTR, ObjectOf(Left));
}

void Book::OnMouseDragRightPage() {
    // A spread advances by two pages: from 4, 5 the target is 6, 7, and page 5 is the one lifted.
    if (interactable && rightinteractable && UniversalInteractable && !switched)
        DragRightPageToPoint1(PointerInPanel(), currentleft + 2, currentright + 2, currentright);
}

void Book::OnMouseDragLeftPage() {
    // Like the right page: never while another turn runs or settles, or the running turn flips the wrong way.
    if (interactable && leftinteractable && UniversalInteractable && !switched)
        DragLeftPageToPoint1(PointerInPanel(), currentleft - 2, currentright - 2, currentleft);
}

// ReleasePage sets the flag again. BeginFlip and the drag start both call this in a button turn,
// and the flag makes the second call do nothing.
void Book::PageSound() {
    if (!PageSoundFlag) return;
    StartRoutine(PageSoundRoutine());
    PageSoundFlag = false;
}

Routine Book::PageSoundRoutine() {
    // The turn itself is silent; the buttons play the page sound.
    co_await WaitSeconds(0.05f);
}

// Prepares a forward turn and does nothing on the last page. UniversalInteractable stays false
// until UpdateSprites1, which blocks a second turn while this one is dragged or tweened.
void Book::DragRightPageToPoint1(Vec3 point, int left, int right, int prevright) {
    if (prevright >= content.Count() - 1) return;
    leftinteractable = UniversalInteractable = false;
    pageDragging = true;
    SetBackTarget(false);
    mode = FlipMode::RightToLeft;
    f = point;
    PageSound();
    SetPivot(NextPageClip, {0, 0.12f});
    SetPivot(ClippingPlane, {1, 0.35f});
    // Remembers the target, not the open spread, so that a fall back knows which pages to hide.
    previousleft = left;
    previousRight = right;
    Vec3 at = RightNext ? transformPoint(RightNext->object().transform().Position()) : Vec3{};
    SetPivot(Left, {0, 0});
    Show(Left, true);
    PlaceAt(Left, at, 0);
    if (Left && !bookPages.empty()) Left->SetSprite(bookPages[0]);
    // From spread 4, 5 the flat face Left takes page 5, its back Right takes page 6, and RightNext
    // beneath takes page 7.
    Carry(Left, prevright);
    Show(Right, true);
    PlaceAt(Right, at, 0);
    if (Right && bookPages.Count() > 1) Right->SetSprite(bookPages[1]);
    Carry(Right, left);
    if (RightNext && !bookPages.empty()) RightNext->SetSprite(bookPages[0]);
    if (right < content.Count()) Carry(RightNext, right);
    if (LeftNext) LeftNext->object().SetAsFirstSibling();
    if (enableShadowEffect) Show(Shadow, true);
    UpdateBookRTLToPoint(f);
}

// Prepares a backward turn and does nothing at the first page. From spread 4, 5 with target 2, 3,
// Right takes page 4, its back Left takes page 3, and LeftNext beneath takes page 2.
void Book::DragLeftPageToPoint1(Vec3 point, int left, int right, int prevleft) {
    if (prevleft < 1) return;
    rightinteractable = UniversalInteractable = false;
    pageDragging = true;
    SetBackTarget(false);
    mode = FlipMode::LeftToRight;
    f = point;
    PageSound();
    SetPivot(NextPageClip, {1, 0.12f});
    SetPivot(ClippingPlane, {0, 0.35f});
    previousleft = left;
    previousRight = right;
    Vec3 at = LeftNext ? transformPoint(LeftNext->object().transform().Position()) : Vec3{};
    Show(Right, true);
    PlaceAt(Right, at, 0);
    if (Right && bookPages.Count() > 1) Right->SetSprite(bookPages[1]);
    Carry(Right, prevleft);
    SetPivot(Left, {1, 0});
    Show(Left, true);
    PlaceAt(Left, at, 0);
    if (Left && !bookPages.empty()) Left->SetSprite(bookPages[0]);
    // Only the x differs from the usual page position: an offset of 500 with a page position of 20
    // places the page at 480.
    Carry(Left, right, leftContentFlipOffset.x - positionOfPage.x);
    if (LeftNext && bookPages.Count() > 1) LeftNext->SetSprite(bookPages[1]);
    Carry(LeftNext, left);
    if (RightNext) RightNext->object().SetAsFirstSibling();
    if (enableShadowEffect) Show(ShadowLTR, true);
    UpdateBookLTRToPoint(f);
}

void Book::OnMouseRelease() {
    if (interactable) ReleasePage();
}

void Book::ReleasePage() {
    // A lifted finger can be reported by both Update and BookCorner; the second report ends here.
    if (!pageDragging) return;
    leftinteractable = rightinteractable = true;
    pageDragging = false;
    PageSoundFlag = true;
    // The test uses the limited corner c, not the raw follow point f.
    if (FallsBack(mode, c, ebl, ebr))
        TweenBack();
    else
        TweenForward();
}

void Book::TweenTo(Vec3 to, float duration, std::function<void()> onFinish) {
    StartRoutine(TweenRoutine(to, duration, std::move(onFinish)));
}

// Moves the leaf toward a corner in equal steps, then calls onFinish. The step is computed once,
// and each update advances f by it. With 6 steps the loop runs 5 times and stops one step short,
// and onFinish puts the images into their final state. A single step skips the movement.
Routine Book::TweenRoutine(Vec3 to, float duration, std::function<void()> onFinish) {
    int steps = static_cast<int>(duration / kTweenStep);
    if (steps < 1) steps = 1;
    Vec3 d = (to - f) * (1.0f / static_cast<float>(steps));
    for (int i = 0; i < steps - 1; ++i) {
        if (mode == FlipMode::RightToLeft)
            UpdateBookRTLToPoint(f + d);
        else
            UpdateBookLTRToPoint(f + d);
        co_await WaitSeconds(kTweenStep);
    }
    if (onFinish) onFinish();
}

void Book::TweenBack() {
    auto panel = BookPanel ? BookPanel->ObjectRef() : Ref<Object>();
    Ref<Book> self(this);
    if (mode == FlipMode::RightToLeft) {
        TweenTo(ebr, kReleaseTween, [self, panel] {
            if (!self) return;
            // Carries the pages back to the resting images first, because the pages of the open
            // spread may still hang on the faces that are hidden next.
            self->UpdateSprites1(self->currentleft, self->currentright, false);
            Reparent(self->RightNext, panel);
            Reparent(self->Right, panel);
            Show(self->Left, false);
            Show(self->Right, false);
            self->pageDragging = false;
        });
    } else {
        TweenTo(ebl, kReleaseTween, [self, panel] {
            if (!self) return;
            self->UpdateSprites1(self->currentleft, self->currentright, false);
            Reparent(self->LeftNext, panel);
            Reparent(self->Left, panel);
            Show(self->Left, false);
            Show(self->Right, false);
            self->pageDragging = false;
        });
    }
}

void Book::TweenForward() {
    Ref<Book> self(this);
    TweenTo(mode == FlipMode::RightToLeft ? ebl : ebr, kReleaseTween, [self] {
        if (self) self->Flip();
    });
}

// Completes a turn. The new spread has to be read before UpdateSprites1, which clears switched.
void Book::Flip() {
    // A button turn takes the target that turnRight or turnleft stored; a dragged turn moves two
    // pages in its direction.
    if (switched) {
        currentleft = getleft;
        currentright = getright;
    } else {
        int step = mode == FlipMode::RightToLeft ? 2 : -2;
        currentPage += step;
        currentleft += step;
        currentright += step;
    }
    auto panel = BookPanel ? BookPanel->ObjectRef() : Ref<Object>();
    for (const auto& image : {LeftNext, Left, Right, RightNext})
        Reparent(image, panel);
    Show(Left, false);
    Show(Right, false);
    UpdateSprites1(currentleft, currentright, true);
    Show(Shadow, false);
    Show(ShadowLTR, false);
    // Raised last, so listeners find the new spread settled and input open. AutoFlip clears
    // isFlipping here.
    OnFlip.Invoke();
}

void Book::turnRight() {
    if (content.empty() || !interactable || currentright >= TotalPageCount() || !UniversalInteractable || switched)
        return;
    // The target must be stored before the flip starts, since both the routine and Flip read it.
    getleft = currentleft + 2;
    getright = currentright + 2;
    if (auto audio = AudioController::instance.TryGet(); audio && !pageTurn.empty()) audio->PlaySFX(pageTurn, 1);
    if (auto flip = AutoFlip::instance.TryGet()) flip->FlipRightPage();
}

void Book::turnleft() {
    if (content.empty() || !interactable || currentleft <= 0 || !UniversalInteractable || switched) return;
    getleft = currentleft - 2;
    getright = currentright - 2;
    if (auto audio = AudioController::instance.TryGet(); audio && !pageTurn.empty()) audio->PlaySFX(pageTurn, 1);
    if (auto flip = AutoFlip::instance.TryGet()) flip->FlipLeftPage();
}

// ---- The button turns ----

void AutoFlip::Start() {
    instance = Ref<AutoFlip>(this);
    if (!ControledBook) ControledBook = object().GetComponent<Book>();
    if (ControledBook) ControledBook->OnFlip.Add(this, [this] { PageFlipped(); });
    if (AutoStartFlip) StartFlipping();
}

void AutoFlip::OnDestroy() {
    if (instance.TryGet() == this) instance = {};
}

void AutoFlip::StartFlipping() {
    StartRoutine(FlipToEnd());
}

// Claims the book for a button turn, or returns false when one is running or the book is locked.
// ControledBook must be set. Clearing interactable also makes finger releases ineffective, so the
// routines call ReleasePage directly.
bool AutoFlip::BeginFlip() {
    auto& book = *ControledBook;
    if (isFlipping || book.content.empty() || book.switched || !book.UniversalInteractable) return false;
    book.switched = true;
    book.interactable = book.UniversalInteractable = false;
    SetBackTarget(false);
    book.PageSound();
    isFlipping = true;
    return true;
}

void AutoFlip::FlipRightPage() {
    if (!ControledBook || !BeginFlip()) return;
    // Seconds per step: 1 / 40 * 1 = 0.025 with the defaults. A larger speed lengthens the wait,
    // so 2 makes the turn last twice as long.
    StartRoutine(FlipRTL(PageFlipTime / static_cast<float>(std::max(AnimationFramesCount, 1)) * speed));
}

void AutoFlip::FlipLeftPage() {
    if (!ControledBook || !BeginFlip()) return;
    StartRoutine(FlipLTR(PageFlipTime / static_cast<float>(std::max(AnimationFramesCount, 1)) * speed));
}

namespace {
struct Arc {
    float xc, xl, h, dx;
    // A parabola that is 0 at the middle of the book and -h at both ends, so the corner rises and
    // falls again as it crosses.
    float Y(float x) const { return -h * ((x - xc) / xl) * ((x - xc) / xl); }
};
// For bottom corners at (-400, -250) and (400, -250) with 40 steps, xl is 360, h is 225 and dx is
// 18.
Arc ArcOf(const Book& book, int steps) {
    Arc arc;
    arc.xc = (book.ebr.x + book.ebl.x) / 2;
    arc.xl = 0.9f * (book.ebr.x - book.ebl.x) / 2;
    arc.h = 0.9f * std::abs(book.ebr.y);
    arc.dx = 2 * arc.xl / static_cast<float>(std::max(steps, 1));
    // Keeps Y from dividing by zero when the book has no width; dx is already computed and stays
    // 0.
    if (arc.xl == 0) arc.xl = 1;
    return arc;
}
} // namespace

Routine AutoFlip::FlipRTL(float frameTime) {
    Ref<Book> book = ControledBook;
    Arc arc = ArcOf(*book, AnimationFramesCount);
    float x = arc.xc + arc.xl;
    book->DragRightPageToPoint1(Vec3{x, arc.Y(x), 0}, book->getleft, book->getright, book->currentright);
    for (int i = 0; i < AnimationFramesCount; ++i) {
        // The book may be destroyed during a wait, so it is checked again before each step.
        if (!book) co_return;
        book->UpdateBookRTLToPoint(Vec3{x, arc.Y(x), 0});
        co_await WaitSeconds(frameTime);
        x -= arc.dx;
    }
    // In the example above the last point drawn is at x = -342, far from the corner it left, so
    // the release completes the turn.
    if (book) book->ReleasePage();
}

Routine AutoFlip::FlipLTR(float frameTime) {
    Ref<Book> book = ControledBook;
    Arc arc = ArcOf(*book, AnimationFramesCount);
    float x = arc.xc - arc.xl;
    book->DragLeftPageToPoint1(Vec3{x, arc.Y(x), 0}, book->getleft, book->getright, book->currentleft);
    for (int i = 0; i < AnimationFramesCount; ++i) {
        if (!book) co_return;
        book->UpdateBookLTRToPoint(Vec3{x, arc.Y(x), 0});
        co_await WaitSeconds(frameTime);
        x += arc.dx;
    }
    if (book) book->ReleasePage();
}

Routine AutoFlip::FlipToEnd() {
    co_await WaitSeconds(DelayBeforeStarting);
    if (!ControledBook) co_return;
    float frameTime = PageFlipTime / static_cast<float>(std::max(AnimationFramesCount, 1));
    auto& book = *ControledBook;
    if (Mode == FlipMode::RightToLeft) {
        while (ControledBook && book.currentPage < book.TotalPageCount()) {
            // BeginFlip refuses while a turn is running, so a wait shorter than a turn just leads
            // to another try.
            if (BeginFlip()) StartRoutine(FlipRTL(frameTime));
            co_await WaitSeconds(TimeBetweenPages);
        }
    } else {
        while (ControledBook && book.currentPage > 0) {
            if (BeginFlip()) StartRoutine(FlipLTR(frameTime));
            co_await WaitSeconds(TimeBetweenPages);
        }
    }
}

void BookCorner::OnPointerDown(PointerEvent&) {
    if (!book) return;
    if (leftPage)
        book->OnMouseDragLeftPage();
    else
        book->OnMouseDragRightPage();
}

void BookCorner::OnPointerUp(PointerEvent&) {
    if (book) book->OnMouseRelease();
}

} // namespace StoryModule
