/*
 * Drives the pointer input, hit testing, buttons and scrolling of the engine's UI through
 * simulated frames and checks what objects receive. Many tests build a small scene, then either
 * ask EventSystem or a DrawOrder what lies at a point, or queue input and step frames so that
 * handlers run. Listener components write what they receive into one shared log, whose exact
 * contents and order the event tests compare. Other tests compare a reused or shortened DrawOrder
 * with a freshly built one, so that a shortcut cannot change an answer. Input must be queued
 * before the frame that is to deliver it, and the log cleared before the part under test.
 */
#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Shared by the Listener objects of a test, so the sequence of events across several objects can
// be compared as one list. It lives as long as the process, so entries stay until something clears
// it.
std::vector<std::string> heard;

// Records its calls as the object's name, a dot and the event, such as "A.enter". Tests tell
// objects apart by name alone, so two listeners in one scene need different names. It handles
// press, click, hover and drag, so an object that carries it can take any of these events.
class Listener : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    void OnPointerDown(PointerEvent&) override { Note("down"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent&) override { Note("click"); }
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
    // Besides serving the handlers above, this is the target of a button binding given as the text
    // "Listener.Note". The binding's argument then arrives as what, so the argument "bound" on an
    // object called Panel logs "Panel.bound". Renaming the method means changing that text as
    // well.
    void Note(const std::string& what) { heard.push_back(object().Name() + "." + what); }
    AUTHORED(Listener)
    OPERATIONS(Listener, Note)
};
REGISTER(Listener)

class PointerTest : public UiTest {
protected:
    void SetUp() override { heard.clear(); }

    /// A main camera over the world, a canvas, and two world objects: a sprite that takes no taps and a station whose
    /// collider takes them.
    struct WorldAndCanvas {
        // The order of these fields matters: tests unpack the struct with structured bindings,
        // which go by position. Swapping two fields of the same type would compile and silently
        // exchange, say, decor and station.
        Ref<Camera> camera;
        Ref<Object> canvas, decor, station;
        Ref<SpriteRenderer> stationSprite;
    };
    WorldAndCanvas MakeWorldAndCanvas() {
        WorldAndCanvas w;
        w.camera = Root("Camera")->AddComponent<Camera>();
        w.camera->object().SetTag("MainCamera");
        w.canvas = MakeCanvas(1920, 1080);
        w.decor = Root("Decor");
        w.decor->AddComponent<SpriteRenderer>();
        w.station = Root("Station");
        w.station->AddComponent<BoxCollider2D>()->size = {2, 2};
        w.stationSprite = w.station->AddComponent<SpriteRenderer>();
        return w;
    }
};

// Both panels are 400 wide around the canvas centre at x 960, Front shifted by 100. Back spans 760
// to 1160 and Front 860 to 1260, so x 1060 lies in both and x 800 in Back alone.
TEST_F(PointerTest, TapOrderIsTheDrawOrderTopmostFirst) {
    auto canvas = MakeCanvas(1920, 1080);
    auto back = Panel(canvas, "Back", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    back->AddComponent<Listener>();
    auto front = Panel(canvas, "Front", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {400, 400});
    front->AddComponent<Listener>();
    // Later siblings draw on top and take the tap where they overlap.
    EXPECT_EQ(EventSystem::HitTest({1060, 540}).hit, front);
    EXPECT_EQ(EventSystem::HitTest({800, 540}).hit, back);
    // Moving Front to the first place makes it draw before Back. The same point in the overlap
    // must now answer Back, which shows that sibling order decides and not the order of creation.
    front->SetAsFirstSibling();
    EXPECT_EQ(EventSystem::HitTest({1060, 540}).hit, back);
}

TEST_F(PointerTest, InvisibleImageTakesTapsButAGroupThatLetsThroughDoesNot) {
    auto canvas = MakeCanvas(1920, 1080);
    // Anchors from {0, 0} to {1, 1} with a zero size stretch a panel over its whole parent, so
    // Target and Glass cover the same area and any point would do for the test.
    auto target = Panel(canvas, "Target", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    target->AddComponent<Listener>();
    auto glass = Panel(canvas, "Glass", {0, 0}, {1, 1}, {0, 0}, {0, 0}, Color::Clear());
    EXPECT_EQ(EventSystem::HitTest({500, 500}).hit, glass) << "an alpha 0 image still blocks";
    glass->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(EventSystem::HitTest({500, 500}).hit, target);
    glass->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(EventSystem::HitTest({500, 500}).receiver, target);
}

// The station stands at the world's origin, which the camera shows at the middle of the screen.
// That is why the tap at {960, 540} meets its collider and the hit's world x is expected near 0.
TEST_F(PointerTest, ObjectLiftedAboveAFullScreenBlockerTakesTheTap) {
    auto camera = Root("Camera")->AddComponent<Camera>();
    camera->object().SetTag("MainCamera");
    auto canvas = MakeCanvas(1920, 1080);
    auto blocker = Panel(canvas, "Blocker", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0, 0, 0.5f});
    auto station = Root("Station");
    station->AddComponent<BoxCollider2D>()->size = {2, 2};
    station->AddComponent<Listener>();
    auto sprite = station->AddComponent<SpriteRenderer>();
    // The world sprite lies under the UI canvas until its order lifts it into a later layer.
    EXPECT_EQ(EventSystem::HitTest({960, 540}).hit, blocker);
    sprite->sortingLayerName = "UITutorial";
    auto hit = EventSystem::HitTest({960, 540});
    EXPECT_EQ(hit.hit, station);
    EXPECT_EQ(hit.PathText(), "Station");
    EXPECT_NEAR(hit.worldPosition.x, 0, 1e-4f);
    // A nested canvas with its own sorting lifts a button over the blocker the same way.
    auto lifted = Panel(canvas, "Lifted", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    // As first sibling, Lifted would draw beneath Blocker. Only the sorting of its own canvas can
    // bring it up, so the hit below cannot come from sibling order. Order 5 also places it above
    // the station, which is in the same layer and covers the same point.
    lifted->SetAsFirstSibling();
    auto own = lifted->AddComponent<Canvas>();
    own->overrideSorting = true;
    own->sortingLayerName = "UITutorial";
    own->sortingOrder = 5;
    EXPECT_EQ(EventSystem::HitTest({960, 540}).hit, lifted);
    // Two things now lie over the middle of Blocker, the station and Lifted. The check is expected
    // to name the topmost of them, Lifted.
    auto covered = EventSystem::Check(blocker);
    EXPECT_EQ(covered.state, Visibility::Covered);
    EXPECT_EQ(covered.coveredBy, lifted);
    EXPECT_EQ(EventSystem::Check(lifted).state, Visibility::Visible);
}

// Window spans x 860 to 1060 and Big 460 to 1460, so x 1300 is inside Big but outside the mask.
// Uninverted, the mask cuts Big off there and nothing is hit. Inverted, Big takes taps only
// outside Window's shape, so 1300 answers Big while the centre falls through to Window's own
// image.
TEST_F(PointerTest, MaskClipsTapsToItsShape) {
    auto canvas = MakeCanvas(1920, 1080);
    auto window = Panel(canvas, "Window", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    auto mask = window->AddComponent<Mask>();
    auto big = Panel(window, "Big", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1000});
    big->AddComponent<Listener>();
    EXPECT_EQ(EventSystem::HitTest({960, 540}).hit, big);
    EXPECT_FALSE(EventSystem::HitTest({1300, 540}).hit);
    mask->inverted = true;
    EXPECT_EQ(EventSystem::HitTest({1300, 540}).hit, big);
    EXPECT_EQ(EventSystem::HitTest({960, 540}).hit, window);
}

TEST_F(PointerTest, HitTestsGatherOnlyWhatTakesTapsAndAnswerAsTheWholeOrder) {
    // Drawn things that take no taps come between those that do: a sprite without a collider, an image that lets
    // taps through, a mask with an unshown graphic around a panel, a group that lets taps through, a lifted canvas.
    auto [camera, canvas, decor, station, stationSprite] = MakeWorldAndCanvas();
    stationSprite->sortingLayerName = "UITutorial";
    Panel(canvas, "Back", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto glass = Panel(canvas, "Glass", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    glass->GetComponent<Image>()->raycastTarget = false;
    auto window = Panel(canvas, "Window", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {300, 300});
    window->AddComponent<Mask>()->showMaskGraphic = false;
    window->GetComponent<Image>()->raycastTarget = false;
    // Inside spans x 1060 to 1660, but its masked parent only 1110 to 1410, so the short order has
    // to keep the clipping although Window itself takes no taps and shows no graphic.
    Panel(window, "Inside", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {600, 200});
    auto group = Panel(canvas, "Group", {0, 0}, {0, 0}, {300, 300}, {400, 400});
    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Panel(group, "Under", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto lifted = Panel(canvas, "Lifted", {1, 1}, {1, 1}, {-200, -200}, {300, 300});
    auto own = lifted->AddComponent<Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = 3;
    DrawOrder whole, hits;
    DrawOrder::Build(whole);
    DrawOrder::BuildForHits(hits);
    // Guards the comparison below: if the order for hits left nothing out, the two would agree
    // trivially. The grid then probes 22 columns by 12 rows, 264 points, across the panels' edges
    // and overlaps.
    EXPECT_LT(hits.entries.size(), whole.entries.size());
    for (float x = 20; x < 1920; x += 90)
        for (float y = 20; y < 1080; y += 90) {
            auto a = whole.HitTop({x, y}), b = hits.HitTop({x, y});
            EXPECT_EQ(a.object, b.object) << "at " << x << ", " << y;
        }
}

/// An order kept from frame to frame is collected again whenever an edit changes what a fresh collection makes: after
/// each edit it holds the same entries, in the same order, with the same views.
TEST_F(PointerTest, AKeptDrawOrderMatchesAFreshOneAfterEachEdit) {
    auto [camera, canvas, decor, station, stationSprite] = MakeWorldAndCanvas();
    auto stack = Root("Stack");
    auto stackGroup = stack->AddComponent<SortingGroup>();
    auto plate = Object::Create("Plate", stack);
    plate->AddComponent<SpriteRenderer>()->sortingOrder = 2;
    auto cup = Object::Create("Cup", stack);
    cup->AddComponent<SpriteRenderer>();
    auto back = Panel(canvas, "Back", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto window = Panel(canvas, "Window", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {300, 300});
    auto mask = window->AddComponent<Mask>();
    auto inside = Panel(window, "Inside", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {600, 200});
    auto fade = Panel(canvas, "Fade", {0, 0}, {0, 0}, {300, 300}, {400, 400});
    auto group = fade->AddComponent<CanvasGroup>();
    auto under = Panel(fade, "Under", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto inner = under->AddComponent<CanvasGroup>();
    Panel(under, "Deep", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto lifted = Panel(canvas, "Lifted", {1, 1}, {1, 1}, {-200, -200}, {300, 300});
    auto own = lifted->AddComponent<Canvas>();
    auto other = Root("Other");
    other->AddComponent<RectTransform>();
    auto otherCanvas = other->AddComponent<Canvas>();
    otherCanvas->renderMode = RenderMode::ScreenSpaceCamera;
    Panel(other, "Far", {0, 0}, {1, 1}, {0, 0}, {0, 0});

    // One edit of the scene, with the text that names it in a failure. The edits capture the
    // test's locals by reference, so they are valid only inside this test.
    struct Case {
        const char* what;
        std::function<void()> edit;
    };
    // The edits add up: none is undone unless a later case does so, and each runs on the scene the
    // earlier ones left. Order therefore matters. The second mask needs the first one disabled
    // before it, and fading a group that ignores its parents needs that flag set by the case
    // above. The first case changes nothing, which checks that a plain rebuild keeps the order
    // intact.
    const Case cases[] = {
        {"nothing", [] {}},
        {"a world sprite's order", [&] { stationSprite->sortingOrder = 5; }},
        {"a world sprite's layer", [&] { stationSprite->sortingLayerName = "UI"; }},
        {"a sorting group's order", [&] { stackGroup->sortingOrder = 7; }},
        {"a sprite inside a sorting group", [&] { cup->GetComponent<SpriteRenderer>()->sortingOrder = 9; }},
        {"a canvas's order", [&] { canvas->GetComponent<Canvas>()->sortingOrder = -3; }},
        {"a nested canvas lifted", [&] { own->overrideSorting = true; }},
        {"the lifted canvas's order", [&] { own->sortingOrder = 4; }},
        {"a canvas drawn by a camera", [&] { otherCanvas->worldCamera = camera; }},
        {"a canvas back to the screen", [&] { otherCanvas->renderMode = RenderMode::ScreenSpaceOverlay; }},
        {"a group faded", [&] { group->alpha = 0.5f; }},
        {"a group inside it faded", [&] { inner->alpha = 0.3f; }},
        {"both faded",
         [&] {
             // Both alphas change between two builds, so the kept order has to take in a parent's
             // and a child's fade at once, not only one of them as in the two cases before.
             group->alpha = 0.7f;
             inner->alpha = 0.9f;
         }},
        {"a group faded out", [&] { group->alpha = 0; }},
        {"a group letting taps through", [&] { group->blocksRaycasts = false; }},
        {"a group ignoring its parents", [&] { inner->ignoreParentGroups = true; }},
        {"a group ignoring its parents faded", [&] { inner->alpha = 0.25f; }},
        {"an image letting taps through", [&] { under->GetComponent<Image>()->raycastTarget = false; }},
        {"a mask's graphic hidden", [&] { mask->showMaskGraphic = false; }},
        {"a mask inverted", [&] { mask->inverted = true; }},
        {"a mask disabled", [&] { mask->SetEnabled(false); }},
        {"a second mask behind the disabled one", [&] { window->AddComponent<Mask>(); }},
        {"the disabled mask in front removed", [&] { DestroyImmediate(mask); }},
        {"an object hidden", [&] { inside->SetActive(false); }},
        {"an object shown", [&] { inside->SetActive(true); }},
        {"a sibling moved", [&] { back->SetAsLastSibling(); }},
        {"an object moved to another parent", [&] { inside->SetParent(fade, false); }},
        {"a component disabled", [&] { decor->GetComponent<SpriteRenderer>()->SetEnabled(false); }},
        {"a collider added", [&] { decor->AddComponent<BoxCollider2D>(); }},
        {"an object added", [&] { Panel(fade, "New", {0, 0}, {1, 1}, {0, 0}, {0, 0}); }},
        {"an object destroyed", [&] { DestroyImmediate(plate); }},
        {"a canvas disabled", [&] { own->SetEnabled(false); }},
    };
    // The same object goes through all the builds, so what it kept from the last one is still
    // there when the next edit comes. Declaring it inside the loop would make it a fresh order
    // too, and the test would compare two equal things.
    DrawOrder kept;
    DrawOrder::Build(kept);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.edit();
        DrawOrder::Build(kept);
        DrawOrder fresh = DrawOrder::Build();
        // This asserts instead of expecting because the loop below indexes both lists by the fresh
        // one's size. Going on with a shorter kept list would read past its end. The views are
        // guarded in the same way.
        ASSERT_EQ(kept.entries.size(), fresh.entries.size());
        for (std::size_t i = 0; i < fresh.entries.size(); ++i) {
            const auto &a = kept.entries[i], &b = fresh.entries[i];
            SCOPED_TRACE(testing::Message() << "entry " << i << " of " << b.object->Name());
            EXPECT_EQ(a.kind, b.kind);
            EXPECT_EQ(a.renderable.TryGet(), b.renderable.TryGet());
            EXPECT_EQ(a.object, b.object);
            EXPECT_EQ(a.key, b.key);
            EXPECT_EQ(a.view, b.view);
            EXPECT_EQ(a.alpha, b.alpha);
            EXPECT_EQ(a.fade, b.fade);
            EXPECT_EQ(a.draws, b.draws);
            EXPECT_EQ(a.takesHits, b.takesHits);
            EXPECT_EQ(a.inverted, b.inverted);
            EXPECT_EQ(a.clip, b.clip);
            EXPECT_EQ(a.pushedBy, b.pushedBy);
        }
        ASSERT_EQ(kept.views.size(), fresh.views.size());
        for (std::size_t i = 0; i < fresh.views.size(); ++i) {
            EXPECT_EQ(kept.views[i].pixels, fresh.views[i].pixels);
            EXPECT_EQ(kept.views[i].camera, fresh.views[i].camera);
        }
        EXPECT_EQ(kept.mainCamera, fresh.mainCamera);
    }
}

/// A kept order is hit tested after a handler has added or switched colliders (as the next pointer of a frame is):
/// the colliders as they are now decide, as in a fresh build.
TEST_F(PointerTest, AKeptOrderAnswersByTheCollidersAsTheyAreNow) {
    // The change gets the panel as a parameter, since a new panel is made for each run. A plain
    // function pointer is enough because the lambdas capture nothing.
    struct Case {
        const char* what;
        bool colliderAtBuild;
        void (*change)(Object& panel);
    };
    // The panel spans x 760 to 1160. With the small collider on, the point at 1100 misses and the
    // one at 960 hits. With the collider off, the rectangle decides again and both hit. A kept
    // order that remembered the state at its build would therefore differ from the fresh one at
    // 1100 in the first two cases.
    const Case cases[] = {
        {"a collider added", false, [](Object& p) { p.AddComponent<BoxCollider2D>()->size = {2, 2}; }},
        {"its collider disabled", true, [](Object& p) { p.GetComponent<BoxCollider2D>()->SetEnabled(false); }},
        {"its collider kept", true, [](Object&) {}},
    };
    // An order for hits alone, and a full one, which notes each entry's colliders as it collects.
    for (bool full : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (full ? ", full order" : ""));
            auto canvas = MakeCanvas(1920, 1080);
            auto panel = Panel(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
            if (c.colliderAtBuild) panel->AddComponent<BoxCollider2D>()->size = {2, 2};
            DrawOrder kept;
            if (full)
                DrawOrder::Build(kept);
            else
                DrawOrder::BuildForHits(kept);
            c.change(*panel);
            DrawOrder fresh;
            DrawOrder::BuildForHits(fresh);
            // Inside the panel's rectangle, outside the small collider at its centre.
            for (Vec2 at : {Vec2{1100, 540}, Vec2{960, 540}})
                EXPECT_EQ(kept.HitTop(at).object, fresh.HitTop(at).object) << at.x;
            // Without this the panels of earlier runs would stay in the same place and could take
            // the hits meant for the next run's panel.
            DestroyImmediate(canvas);
        }
}

/// A full order notes each hit-taking entry's colliders as it collects, and answers hit tests by them: the collider's
/// shape decides, not the drawing's, for a world object, an image on a canvas and one whose collider is off.
TEST_F(PointerTest, AFullOrderAnswersByTheCollidersItNoted) {
    auto [camera, canvas, decor, station, stationSprite] = MakeWorldAndCanvas();
    // The station's sprite has no picture, so only its collider, around the screen's centre, takes the tap.
    auto boxed = Panel(canvas, "Boxed", {0, 0.5f}, {0, 0.5f}, {300, 0}, {400, 400});
    boxed->AddComponent<BoxCollider2D>()->size = {2, 2};
    auto off = Panel(canvas, "Off", {1, 0.5f}, {1, 0.5f}, {-300, 0}, {400, 400});
    off->AddComponent<BoxCollider2D>()->SetEnabled(false);
    DrawOrder full, hits;
    DrawOrder::Build(full);
    DrawOrder::BuildForHits(hits);
    // Boxed spans x 100 to 500 with its small collider at 300, so 300 hits it and 450, though
    // inside the rectangle, hits nothing. Off spans 1420 to 1820 and its collider is disabled, so
    // its rectangle counts and 1500 still hits it.
    for (float x : {960.f, 300.f, 450.f, 1620.f, 1500.f})
        EXPECT_EQ(full.HitTop({x, 540}).object, hits.HitTop({x, 540}).object) << x;
    EXPECT_EQ(full.HitTop({960, 540}).object, station);
    EXPECT_EQ(full.HitTop({300, 540}).object, boxed);
    EXPECT_FALSE(full.HitTop({450, 540}).object);
    EXPECT_EQ(full.HitTop({1500, 540}).object, off);
}

TEST_F(PointerTest, AMouseAtRestHearsEnterAndExitAsThingsMoveUnderIt) {
    auto canvas = MakeCanvas(1920, 1080);
    auto a = Panel(canvas, "A", {0, 0}, {0, 0}, {100, 100}, {100, 100});
    a->AddComponent<Listener>();
    auto rect = a->GetComponent<RectTransform>();
    // A covers x 50 to 150, so the pointer at 500 starts outside. From here on only the rectangle
    // moves, and the events must come from testing the resting pointer again.
    Input::MovePointer(0, {500, 100});
    Frames(2);
    EXPECT_TRUE(heard.empty());
    rect->anchoredPosition = {500, 100};
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"A.enter"}));
    rect->anchoredPosition = {100, 100};
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"A.enter", "A.exit"}));
    // A press is tested against the rectangles as they are in its own frame.
    heard.clear();
    // The rectangle moves and the press is queued before a single frame. Both the enter and the
    // press must come out of that frame, with the enter first.
    rect->anchoredPosition = {500, 100};
    Input::PressPointer(0, {500, 100});
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"A.enter", "A.down"}));
}

// A mouse that only hovers is tested against the order the screen drew at the end of the last frame, without the
// scene collected again; once anything is shown or hidden since, the scene is collected anew, and for a press that
// order is brought up to date.
TEST_F(PointerTest, AHoveringMouseReadsTheOrderDrawnLastFrameUntilSomethingIsShownOrHidden) {
    auto canvas = MakeCanvas(1920, 1080);
    auto a = Panel(canvas, "A", {0, 0}, {0, 0}, {100, 100}, {100, 100});
    a->AddComponent<Listener>();
    Input::MovePointer(0, {500, 500});
    Frames(2);
    static DrawOrder drawn;
    // The drawn order is handed over by address, which is why the orders here are static and
    // outlast the test's body. This guard withdraws the address on every way out of the test, so
    // later tests do not hover over a scene that is gone.
    struct Forget {
        ~Forget() { DrawOrder::Drawn(nullptr); }
    } forget;
    // Builds an order from the present scene and then empties it, so that it disagrees with the
    // scene on purpose. A hover that reads it finds nothing under the pointer, while a newly
    // collected order finds A. What is heard thus tells which of the two was used.
    auto drawNothing = [] {
        // What the screen showed: nothing that takes a tap.
        DrawOrder::Build(drawn);
        drawn.entries.clear();
        DrawOrder::Drawn(&drawn);
    };

    Input::MovePointer(0, {100, 100});
    drawNothing();
    Frames();
    EXPECT_TRUE(heard.empty()) << "the hover read the order drawn last frame";
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"A.enter"})) << "no order drawn in the frame before";

    heard.clear();
    // Silence means the opposite here from what it meant above. A is already entered, so a hover
    // that read the emptied order would report "A.exit". Hearing nothing shows that the scene was
    // collected again and A found still under the pointer.
    drawNothing();
    a->SetActive(false);
    a->SetActive(true);
    Frames();
    EXPECT_TRUE(heard.empty()) << "A was hidden and shown again after the drawing: the scene is collected anew";

    // A press brings the order drawn last frame up to date: what was shown or moved since takes it.
    static DrawOrder real;
    auto rect = a->GetComponent<RectTransform>();
    rect->anchoredPosition = {500, 500};
    Frames();
    a->SetActive(false);
    // Built while A is hidden, so this order has no entry for it. A press that used it as it
    // stands would miss A, and "A.down" would not be heard.
    DrawOrder::Build(real);
    DrawOrder::Drawn(&real);
    a->SetActive(true);
    rect->anchoredPosition = {100, 100};
    heard.clear();
    Input::PressPointer(0, {100, 100});
    Frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"A.down"})) << "a press is tested against the scene as it is";
}

// With nothing drawn (a level played without a screen) the hovering mouse keeps an order of its own: it must follow
// every setting that decides what takes the mouse, though none of them changes the hierarchy.
TEST_F(PointerTest, AHoveringMouseWithNothingDrawnFollowsWhatTakesItAsTheSettingsChange) {
    auto canvas = MakeCanvas(1920, 1080);
    auto under = Panel(canvas, "Under", {0, 0}, {0, 0}, {100, 100}, {100, 100});
    under->AddComponent<Listener>();
    auto over = Panel(canvas, "Over", {0, 0}, {0, 0}, {100, 100}, {100, 100});
    over->AddComponent<Listener>();
    auto group = over->AddComponent<CanvasGroup>();
    auto image = over->GetComponent<Image>();
    Input::MovePointer(0, {100, 100});
    Frames(2);
    ASSERT_EQ(heard, (std::vector<std::string>{"Over.enter"}));
    // The heard field is what the step should produce. It is compared with the global log of the
    // same name, which is cleared before the change is made.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> heard;
    };
    // Over and Under share the same rectangle and Over draws on top, so whatever stops Over from
    // taking the mouse hands it to Under. The steps come in pairs that put the setting back, so
    // each one starts from the state the last one left. The exit of the old object is expected
    // before the enter of the new one.
    const std::vector<Step> steps = {
        {"the image takes no taps", [&] { image->raycastTarget = false; }, {"Over.exit", "Under.enter"}},
        {"it takes them again", [&] { image->raycastTarget = true; }, {"Under.exit", "Over.enter"}},
        {"its group lets them through", [&] { group->blocksRaycasts = false; }, {"Over.exit", "Under.enter"}},
        {"its group blocks them again", [&] { group->blocksRaycasts = true; }, {"Under.exit", "Over.enter"}},
        {"it moves away",
         [&] { over->GetComponent<RectTransform>()->anchoredPosition = {600, 600}; },
         {"Over.exit", "Under.enter"}},
    };
    for (const auto& step : steps) {
        heard.clear();
        step.change();
        Frames(2);
        EXPECT_EQ(heard, step.heard) << step.what;
    }
}

TEST_F(PointerTest, ClickDragAndSwipeEvents) {
    auto canvas = MakeCanvas(1920, 1080);
    auto a = Panel(canvas, "A", {0, 0}, {0, 0}, {100, 100}, {100, 100});
    a->AddComponent<Listener>();
    auto b = Panel(canvas, "B", {0, 0}, {0, 0}, {300, 100}, {100, 100});
    b->AddComponent<Listener>();

    Input::PressPointer(1, {100, 100});
    Frames();
    EXPECT_TRUE(Input::GetTouch(0).phase == TouchPhase::Began);
    Input::MovePointer(1, {300, 100});
    Frames();
    Input::ReleasePointer(1, {300, 100});
    Frames();
    // The press gives A its enter and down. The move to x 300 leaves A, which ends at 150, and
    // enters B, which starts at 250. The drag still belongs to A, the object pressed, so begin,
    // drag, up and end all go there. The release also ends the finger's hover, hence the last
    // "B.exit".
    std::vector<std::string> want{"A.enter", "A.down", "A.exit", "B.enter", "A.begin",
                                  "A.drag",  "A.up",   "A.end",  "B.exit"};
    EXPECT_EQ(heard, want) << "a finger sliding onto B enters it; released over B, A gets no click";

    heard.clear();
    Tap({300, 100});
    EXPECT_EQ(heard, (std::vector<std::string>{"B.enter", "B.down", "B.up", "B.click"}));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// An injected tap lasts two frames for code that polls: in the first the button is down and held,
// in the second it is reported as released, and in the third neither shows.
TEST_F(PointerTest, RawPressesArePolledBesideTapsAndShowForOneFrame) {
    Input::InjectTap({10, 20});
    Frames();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    Frames();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frames();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    // With no touch present, index 0 is already out of range and throws, so code that polls must
    // ask TouchCount first.
    EXPECT_THROW(Input::GetTouch(0), IndexError);
    // Press and release are queued before the same frame, and the key must still be seen as
    // pressed in it. Otherwise a quick key stroke between two frames would be lost.
    Input::PressKey(Key::Escape);
    Input::ReleaseKey(Key::Escape);
    Frames();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_EQ(Input::Acceleration(), Vec3());
}

TEST_F(PointerTest, DisabledEventSystemDeliversNothing) {
    auto canvas = MakeCanvas(1920, 1080);
    auto a = Panel(canvas, "A", {0, 0}, {0, 0}, {100, 100}, {100, 100});
    a->AddComponent<Listener>();
    EventSystem::Current()->SetEnabled(false);
    Tap({100, 100});
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(EventSystem::Current());

    // A click that switches the event system off ends the dispatch safely.
    auto system = Root("Second")->AddComponent<EventSystem>();
    // Listener and Button share the object, so the click is logged although the button's callback
    // switches the system off in the middle of it. The log ends with "A.exit", which closes the
    // hover that the tap opened.
    auto button = a->AddComponent<Button>();
    button->onClick.Add([&] { system->SetEnabled(false); });
    heard.clear();
    Tap({100, 100});
    EXPECT_FALSE(system->IsEnabled());
    EXPECT_EQ(heard, (std::vector<std::string>{"A.enter", "A.down", "A.up", "A.click", "A.exit"}));
}

TEST_F(PointerTest, ButtonClickCallsItsBindingsUnlessDisabled) {
    auto canvas = MakeCanvas(1920, 1080);
    auto panel = Panel(canvas, "Panel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto listener = panel->AddComponent<Listener>();
    auto buttonObject = Panel(panel, "Ok", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    auto button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    button->onClick.AddPersistent("Listener.Note");
    // Index 0 is the persistent binding although the lambda was added first: callbacks passed to
    // Add are not in this list.
    button->onClick.calls[0].argument = "bound";
    std::vector<std::string> sounds;
    // The sound event is shared by all buttons, while the callback writes to a local vector. The
    // handle is kept so that the callback can be removed at the end. Left in place, a click in a
    // later test would write to a vector that no longer exists.
    auto sound = Button::ClickSounds().Add([&](const std::string& s) { sounds.push_back(s); });
    button->clickSound = "pop";
    heard.clear();
    Input::PressPointer(0, {960, 540});
    Frames(3);
    // The press shrinks the button towards 94% and springs back after release.
    EXPECT_LT(buttonObject->transform().localScale.x, 0.97f);
    Input::ReleasePointer(0, {960, 540});
    Frames(30);
    EXPECT_FLOAT_EQ(buttonObject->transform().localScale.x, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{"pop"});
    // Panel is the button's parent and also listens, yet it hears only the enter. Press, release
    // and click stop at the button, and "Panel.bound" comes from the persistent binding, which
    // finds its Listener on the parent.
    EXPECT_EQ(heard, (std::vector<std::string>{"Panel.enter", "Panel.bound"}));

    // The group sits on the parent, so this checks that a button obeys the groups above it. The
    // count stays at the one click made before.
    panel->AddComponent<CanvasGroup>()->interactable = false;
    Tap({960, 540});
    EXPECT_EQ(clicks, 1);
    Button::ClickSounds().Remove(sound);
}

// The view covers 0 to 400 on both axes. The content is 1000 tall and hangs from the view's top
// edge, so it can scroll by 1000 - 400 = 600 units. The numbers in the tests below rest on these
// sizes.
class ScrollTest : public UiTest {
protected:
    void SetUp() override {
        auto canvas = MakeCanvas(1920, 1080);
        view = Panel(canvas, "View", {0, 0}, {0, 0}, {0, 0}, {400, 400});
        view->GetComponent<RectTransform>()->pivot = {0, 0};
        view->AddComponent<Mask>();
        content = Panel(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1000});
        content->GetComponent<RectTransform>()->pivot = {0.5f, 1};
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content->GetComponent<RectTransform>();
        scroll->horizontal = false;
        Frames();
    }
    // 0 means the content's top is in view and 600 its bottom. Pulling past the top makes the
    // value negative.
    float Top() { return content->GetComponent<RectTransform>()->anchoredPosition.y; }
    // Takes steps + 2 frames: one for the press, one for each move and one for the release. From
    // 100 to 300 in 4 steps the pointer passes 150, 200, 250 and 300, so the release adds no
    // movement. The cast matters, as i / steps in whole numbers would be 0 until the last step.
    // Fewer steps make a faster drag.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        Input::PressPointer(0, from);
        Frames();
        for (int i = 1; i <= steps; ++i) {
            Input::MovePointer(0, from + (to - from) * (static_cast<float>(i) / steps));
            Frames();
        }
        Input::ReleasePointer(0, to);
        Frames();
    }
    Ref<Object> view, content;
    Ref<ScrollRect> scroll;
};

TEST_F(ScrollTest, StartsAtTheTopAndScrollsWithTheDrag) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    // Without this the content would glide on after the release and the distance could not be
    // compared with the finger's 200 units.
    scroll->inertia = false;
    Drag({200, 100}, {200, 300});
    EXPECT_NEAR(Top(), 200, 0.5f);
    // The normalized position runs from 1 at the top to 0 at the bottom, so 200 of 600 units gives
    // about 0.667.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 200 / 600.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Top(), 600, 0.01f);
}

TEST_F(ScrollTest, ElasticOverPullResistsAndSpringsBack) {
    // The content is at its top already, so pulling down by 200 moves it past its end. It must
    // follow, but by less than the finger, and return to 0 once let go.
    Drag({200, 300}, {200, 100});
    float pulled = -Top();
    EXPECT_GT(pulled, 10);
    EXPECT_LT(pulled, 200) << "over-pull is damped";
    Frames(120);
    EXPECT_NEAR(Top(), 0, 0.5f);
}

TEST_F(ScrollTest, ClampedStopsAtTheEndsAndInertiaGlides) {
    scroll->movementType = MovementType::Clamped;
    Drag({200, 300}, {200, 100});
    EXPECT_NEAR(Top(), 0, 0.01f);
    scroll->movementType = MovementType::Elastic;
    // Two steps of 100 units each leave the content fast at the release, so it has way to go on.
    // The long wait afterwards must bring it to rest within its 600 units, with a velocity of
    // exactly zero and not just a small one.
    Drag({200, 50}, {200, 250}, 2);
    float released = Top();
    Frames(10);
    EXPECT_GT(Top(), released + 1) << "the content keeps moving after the finger lifts";
    Frames(400);
    EXPECT_LE(Top(), 600.5f);
    EXPECT_EQ(scroll->Velocity(), Vec2());
}

TEST_F(ScrollTest, MouseWheelUpShowsWhatIsAbove) {
    scroll->scrollSensitivity = 50;
    // The pointer has to be over the view for the wheel to reach it. Each notch moves by the
    // sensitivity: -2 * 50 scrolls 100 units down, and one notch up takes 50 of them back.
    Input::MovePointer(0, {200, 200});
    Input::Scroll({0, -2});
    Frames();
    EXPECT_NEAR(Top(), 100, 0.01f);
    Input::Scroll({0, 1});
    Frames();
    EXPECT_NEAR(Top(), 50, 0.01f);
}

} // namespace
