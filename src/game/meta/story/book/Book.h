#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Maths.h"
#include "engine/input/PointerHandlers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <functional>
#include <optional>
#include <string>

class Canvas;
class Image;
class RectTransform;

namespace StoryModule {

enum class FlipMode : std::int32_t { RightToLeft = 0, LeftToRight = 1 };
ENUM_NAMES(FlipMode, RightToLeft, LeftToRight)

/// A two-page book whose pages turn with a paper curl: a finger drags a page corner, or the buttons play a turn.
/// Four page images carry the content pages: LeftNext and RightNext show the open spread; during a turn Left and
/// Right are the two faces of the turning leaf, folded along a line that ClippingPlane cuts, while NextPageClip
/// shows the page revealed beneath. Every point is in the book panel's local space.
class Book : public Component {
public:
    static Ref<Book> instance;

    Ref<Canvas> canvas;
    Ref<RectTransform> BookPanel;
    std::string background;
    List<std::string> bookPages;
    bool interactable = true;
    bool UniversalInteractable = true;
    bool PageSoundFlag = true;
    bool leftinteractable = true;
    bool rightinteractable = true;
    List<Ref<Object>> content;
    int defaultcontect = 0;
    bool enableShadowEffect = true;
    std::string pageTurn;
    Vec3 scaleOfPage = Vec3::One();
    Vec3 positionOfPage;
    Vec3 leftContentFlipOffset;
    Vec3 rightContentFlipOffset;
    int currentPage = 0;
    Ref<Object> buttonPrev;
    Ref<Object> buttonNext;
    Ref<Image> ClippingPlane;
    Ref<Image> NextPageClip;
    Ref<Image> Shadow;
    Ref<Image> ShadowLTR;
    Ref<Image> LeftNext;
    Ref<Image> RightNext;
    Ref<Image> Left;
    Ref<Image> Right;
    Event<> OnFlip;

    float radius1 = 0, radius2 = 0;
    Vec3 sb, st, ebr, ebl, c, f;
    bool pageDragging = false;
    FlipMode mode = FlipMode::RightToLeft;
    int previousleft = 0, previousRight = 1;
    int previousleftFliped = 4, previousRightFliped = 4;
    int currentleft = 4, currentright = 4;
    bool switched = false;
    int getleft = 0, getright = 0;

    int TotalPageCount() const { return content.Count() - 1; }
    Vec3 EndBottomLeft() const { return ebl; }
    Vec3 EndBottomRight() const { return ebr; }
    float Height() const;

    void initBookPages(int fp, int sp2);
    void init();
    void OnMouseDragRightPage();
    void OnMouseDragLeftPage();
    void OnMouseRelease();
    void turnRight();
    void turnleft();
    void UpdateSprites();
    void UpdateSprites1(int leftpage, int rightpage, bool success);
    void DragRightPageToPoint1(Vec3 point, int left, int right, int prevright);
    void DragLeftPageToPoint1(Vec3 point, int left, int right, int prevleft);
    void UpdateBookRTLToPoint(Vec3 followLocation);
    void UpdateBookLTRToPoint(Vec3 followLocation);
    void ReleasePage();
    void TweenBack();
    void TweenForward();
    void Flip();
    /// Starts the page-sound routine once per turn.
    void PageSound();
    /// A global (canvas world) point in the panel's local space, z 0.
    Vec3 transformPoint(Vec2 global) const;
    Vec3 transformPoint(Vec3 global) const { return transformPoint(Vec2{global.x, global.y}); }

    /// The turning corner for a follow point: kept within the page width around the binding's bottom and within
    /// the page diagonal around its top.
    static Vec3 CornerFor(Vec3 follow, Vec3 sb, Vec3 st, float radius1, float radius2);
    /// The fold line between the corner and the book corner it left: t1 on the binding's bottom line, and the
    /// line's angle in degrees.
    static float FoldFor(Vec3 corner, Vec3 bookCorner, Vec3 sb, Vec3& t1);
    /// The x of the fold point, kept on the side of the binding of the book corner.
    static float normalizeT1X(float t1, Vec3 corner, Vec3 sb);
    /// Whether a released turn falls back: the corner is still near the corner it left.
    static bool FallsBack(FlipMode mode, Vec3 corner, Vec3 ebl, Vec3 ebr);

    AUTHORED(Book, canvas, BookPanel, background, bookPages, interactable, UniversalInteractable, PageSoundFlag,
             leftinteractable, rightinteractable, content, defaultcontect, enableShadowEffect, pageTurn, scaleOfPage,
             positionOfPage, leftContentFlipOffset, rightContentFlipOffset, currentPage, buttonPrev, buttonNext,
             ClippingPlane, NextPageClip, Shadow, ShadowLTR, LeftNext, RightNext, Left, Right)
    FIELD_MARKS(Book, Required(BookPanel), Required(ClippingPlane), Required(NextPageClip), Required(LeftNext),
                Required(RightNext), Required(Left), Required(Right))
    OPERATIONS(Book, OnMouseDragRightPage, OnMouseDragLeftPage, OnMouseRelease, turnRight, turnleft)

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    Vec3 PointerInPanel() const;
    Vec3 CalcCornerPos(Vec3 follow) const { return CornerFor(follow, sb, st, radius1, radius2); }
    void Carry(const Ref<Image>& image, int index, std::optional<float> localX = std::nullopt);
    void PlaceAt(const Ref<Image>& image, Vec3 local, float rotation);
    void TweenTo(Vec3 to, float duration, std::function<void()> onFinish);
    Routine TweenRoutine(Vec3 to, float duration, std::function<void()> onFinish);
    Routine PageSoundRoutine();
};

/// Plays the book's turns for the buttons: the corner runs along a curve across the book in a fixed number of
/// steps.
class AutoFlip : public Component {
public:
    static Ref<AutoFlip> instance;

    FlipMode Mode = FlipMode::RightToLeft;
    float PageFlipTime = 1;
    float TimeBetweenPages = 1;
    float DelayBeforeStarting = 0;
    bool AutoStartFlip = true;
    Ref<Book> ControledBook;
    int AnimationFramesCount = 40;
    bool isFlipping = false;
    float speed = 1;

    void FlipRightPage();
    void FlipLeftPage();
    void StartFlipping();
    void PageFlipped() { isFlipping = false; }

    AUTHORED(AutoFlip, Mode, PageFlipTime, TimeBetweenPages, DelayBeforeStarting, AutoStartFlip, ControledBook,
             AnimationFramesCount, speed)
    OPERATIONS(AutoFlip, FlipRightPage, FlipLeftPage, StartFlipping)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool BeginFlip();
    Routine FlipRTL(float frameTime);
    Routine FlipLTR(float frameTime);
    Routine FlipToEnd();
};

/// The corner of a page that a finger takes to turn it: a press starts the drag of its side, the release lets it
/// fall back or complete.
class BookCorner : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Ref<Book> book;
    bool leftPage = false;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    AUTHORED(BookCorner, book, leftPage)
};

} // namespace StoryModule
