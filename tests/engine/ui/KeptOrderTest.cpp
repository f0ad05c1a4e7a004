// The draw order, the root canvases and the rectangles' visit are kept from frame to frame and walked again only where
// the hierarchy changed: after any run of edits they must be what a walk of everything makes.
#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiFixture.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

class KeptOrderTest : public UiTest {
protected:
    std::mt19937 random{20270103};
    std::vector<Ref<Object>> pool;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    Ref<Object> Any() {
        std::erase_if(pool, [](const Ref<Object>& o) { return !o; });
        return pool[static_cast<std::size_t>(Pick(static_cast<int>(pool.size())))];
    }
    template <class T>
    Ref<T> AnyWith() {
        for (int tries = 0; tries < 20; ++tries)
            if (auto t = Any()->GetComponent<T>()) return t;
        return {};
    }

    Ref<Object> Keep(Ref<Object> o) {
        pool.push_back(o);
        return o;
    }
    Ref<Object> Sprite(const Ref<Object>& parent, std::string name, int order) {
        auto o = Keep(parent ? Object::Create(std::move(name), parent) : Root(std::move(name)));
        o->AddComponent<SpriteRenderer>()->sortingOrder = order;
        return o;
    }
    Ref<Object> Box(const Ref<Object>& parent, std::string name) {
        return Keep(Panel(parent, std::move(name), {0, 0}, {1, 1}, {10, 10}, {-20, -20}));
    }

    /// Two screen canvases (one drawn by the camera), one with a mask, canvas groups and a lifted canvas inside;
    /// world sprites, a sorting group and colliders beside them; one root kept across scene loads; and a room of
    /// many objects.
    void Build() {
        auto camera = Root("Camera");
        camera->AddComponent<Camera>();
        camera->SetTag("MainCamera");
        auto canvas = Keep(MakeCanvas(1920, 1080));
        auto window = Box(canvas, "Window");
        window->AddComponent<Mask>();
        auto fade = Box(window, "Fade");
        fade->AddComponent<CanvasGroup>()->alpha = 0.5f;
        for (const char* name : {"First", "Second", "Third"})
            Box(Box(fade, name), "Inner");
        Box(Box(fade, "Deep"), "Deeper")->AddComponent<BoxCollider2D>()->offset = {3, 2};
        auto list = Box(window, "List");
        list->AddComponent<Mask>()->inverted = true;
        for (const char* name : {"Row1", "Row2", "Row3"})
            Box(Box(list, name), "Cell");
        auto lifted = Box(canvas, "Lifted");
        lifted->AddComponent<Canvas>()->sortingOrder = 2;
        Box(lifted, "OnLifted");
        Box(canvas, "Last");
        auto other = Keep(Root("Other"));
        other->AddComponent<RectTransform>();
        other->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
        Box(Box(other, "Far"), "Farther");
        auto world = Keep(Root("World"));
        Sprite(world, "Floor", 0);
        Sprite(Sprite(world, "Table", 3), "Cup", 1)->AddComponent<BoxCollider2D>()->offset = {-3, 2};
        auto stack = Keep(Root("Stack"));
        stack->AddComponent<SortingGroup>()->sortingOrder = 1;
        Sprite(stack, "Plate", 2);
        Sprite(stack, "Spoon", -1);
        auto kept = Sprite({}, "Kept", 4);
        DontDestroyOnLoad(kept);
        // A root with many objects below it, as a room of seated guests is, which the order walks a child at a time.
        auto room = Sprite({}, "Room", 0);
        for (int seat = 0; seat < 4; ++seat) {
            auto at = Keep(Object::Create("Seat", room));
            for (int guest = 0; guest < 3; ++guest) {
                auto body = Sprite(at, "Guest", guest);
                // Each collider in a place of its own, so that a hit test by another's tells.
                Sprite(Sprite(body, "Bubble", 3), "Dish", 4)->AddComponent<BoxCollider2D>()->offset = {
                    static_cast<float>(seat * 3 + guest) * 1.5f, -2};
            }
        }
        Room(room);
    }

    /// Under the room, a sorting group and a canvas in the world.
    void Room(const Ref<Object>& room) {
        auto table = Keep(Object::Create("Table", room));
        table->AddComponent<SortingGroup>()->sortingOrder = 2;
        Sprite(table, "Cloth", 1);
        Sprite(table, "Vase", -1);
        auto sign = Keep(Object::Create("Sign", room));
        sign->AddComponent<RectTransform>();
        sign->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        Box(Box(sign, "Board"), "Price");
    }

    /// One edit of the hierarchy or of a setting the order reads.
    void Edit() {
        switch (Pick(15)) {
        case 0: {
            auto o = Any();
            o->SetActive(!o->ActiveSelf());
            break;
        }
        case 1: {
            auto o = Any(), to = Any();
            if (o != to && !to->IsChildOf(o) && o->Parent()) o->SetParent(to, false);
            break;
        }
        case 2: Any()->SetSiblingIndex(Pick(4)); break;
        case 3:
            if (auto r = AnyWith<SpriteRenderer>()) r->sortingOrder = Pick(5) - 2;
            break;
        case 4:
            if (auto g = AnyWith<CanvasGroup>()) g->alpha = static_cast<float>(Pick(5)) / 4;
            break;
        case 5:
            if (auto g = AnyWith<CanvasGroup>()) g->blocksRaycasts = !g->blocksRaycasts;
            break;
        case 6: {
            auto o = Any();
            if (auto m = o->GetComponent<Mask>())
                m->SetEnabled(!m->IsEnabled());
            else if (o->GetComponent<RectTransform>())
                o->AddComponent<Mask>();
            break;
        }
        case 7:
            if (auto i = AnyWith<Image>()) i->raycastTarget = !i->raycastTarget;
            break;
        case 8:
            if (auto c = AnyWith<Canvas>(); c && !c->IsRootCanvas()) c->overrideSorting = !c->overrideSorting;
            break;
        case 9: {
            auto o = Any();
            if (o->GetComponent<RectTransform>())
                Box(o, "New");
            else
                Sprite(o, "New", Pick(3));
            break;
        }
        case 10: {
            auto o = Any();
            if (o->Parent() && o->ChildCount() < 3) DestroyImmediate(o);
            break;
        }
        case 12:
            // A fade in the same collection as a change elsewhere: what is taken again takes the new alpha.
            if (auto g = AnyWith<CanvasGroup>()) {
                g->alpha = static_cast<float>(Pick(5)) / 4;
                auto o = Any();
                o->SetActive(!o->ActiveSelf());
            }
            break;
        case 13: {
            // A canvas comes, goes or is switched on a world object: what lies below it is found by another walk.
            auto o = Any();
            if (auto c = o->GetComponent<Canvas>())
                c->SetEnabled(!c->IsEnabled());
            else if (!o->GetComponent<RectTransform>())
                o->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
            break;
        }
        case 14:
            // A rectangle moves or grows: what lies below it is measured again, in a visit kept or walked.
            if (auto r = AnyWith<RectTransform>()) {
                r->sizeDelta += Vec2{static_cast<float>(Pick(5) - 2), 0};
                r->anchoredPosition += Vec2{0, static_cast<float>(Pick(3) - 1)};
            }
            break;
        case 11: {
            auto o = Any();
            if (auto g = o->GetComponent<CanvasGroup>())
                DestroyImmediate(g);
            else if (o->GetComponent<RectTransform>())
                o->AddComponent<CanvasGroup>()->alpha = 0.75f;
            else if (auto s = o->GetComponent<SortingGroup>())
                s->SetEnabled(!s->IsEnabled());
            else
                o->AddComponent<SortingGroup>();
            break;
        }
        default: break;
        }
    }

    static testing::AssertionResult Same(const DrawOrder& kept, const DrawOrder& fresh) {
        if (kept.entries.size() != fresh.entries.size())
            return testing::AssertionFailure() << kept.entries.size() << " entries, not " << fresh.entries.size();
        for (std::size_t i = 0; i < fresh.entries.size(); ++i) {
            const auto &a = kept.entries[i], &b = fresh.entries[i];
            if (a.kind != b.kind || a.renderable.TryGet() != b.renderable.TryGet() || a.object != b.object ||
                a.key != b.key || a.view != b.view || a.alpha != b.alpha || a.fade != b.fade || a.draws != b.draws ||
                a.takesHits != b.takesHits || a.inverted != b.inverted || a.clip != b.clip ||
                a.pushedBy != b.pushedBy || a.colliderCount != b.colliderCount ||
                (a.firstCollider < 0) != (b.firstCollider < 0))
                return testing::AssertionFailure() << "entry " << i << " (" << b.object->Name() << ") differs";
        }
        if (kept.views.size() != fresh.views.size()) return testing::AssertionFailure() << "views differ";
        for (std::size_t i = 0; i < fresh.views.size(); ++i)
            if (kept.views[i].pixels != fresh.views[i].pixels || kept.views[i].camera != fresh.views[i].camera)
                return testing::AssertionFailure() << "view " << i << " differs";
        if (kept.mainCamera != fresh.mainCamera) return testing::AssertionFailure() << "main camera differs";
        // At each collider's centre the hit tests answer alike: each entry's noted colliders are its object's own.
        for (const auto& e : fresh.entries) {
            auto box = e.takesHits && e.object ? e.object->GetComponent<BoxCollider2D>() : Ref<BoxCollider2D>();
            if (!box) continue;
            Vec2 at = fresh.views[static_cast<std::size_t>(e.view)].ToScreen(
                e.object->transform().LocalToWorld().Apply(box->offset));
            auto a = kept.HitAll(at), b = fresh.HitAll(at);
            bool same = a.size() == b.size();
            for (std::size_t i = 0; same && i < a.size(); ++i)
                same = a[i].object == b[i].object;
            if (!same) return testing::AssertionFailure() << "hits at " << e.object->Name() << "'s collider differ";
        }
        return testing::AssertionSuccess();
    }

    static Rect Walked(const Object& o) {
        auto p = o.Parent();
        Rect parent = p && p->GetComponent<RectTransform>() ? Walked(*p) : Rect{};
        return o.GetComponent<RectTransform>()->RectIn(parent);
    }
    /// Whether every shown rectangle answers, to the bit, as a walk up its parents works it out now.
    static testing::AssertionResult RectsAsWalked() {
        testing::AssertionResult result = testing::AssertionSuccess();
        auto bits = [](std::initializer_list<float> values) {
            std::vector<std::uint32_t> out;
            for (float v : values)
                out.push_back(std::bit_cast<std::uint32_t>(v));
            return out;
        };
        object_detail::ForEachObject(false, [&](Object& o) {
            auto rt = o.GetComponent<RectTransform>();
            if (!rt) return true;
            Rect walked = Walked(o), r = rt->GetRect();
            Affine2 m = o.transform().LocalToWorld(), k = rt->LocalToWorld();
            if (bits({r.x, r.y, r.width, r.height}) == bits({walked.x, walked.y, walked.width, walked.height}) &&
                bits({k.a, k.b, k.c, k.d, k.tx, k.ty}) == bits({m.a, m.b, m.c, m.d, m.tx, m.ty}))
                return true;
            result = testing::AssertionFailure() << o.Name() << "'s rectangle is not as walked";
            return false;
        });
        return result;
    }

    /// The root canvases as a walk of every object finds them.
    static std::vector<Canvas*> RootsByWalk() {
        std::vector<Canvas*> roots;
        object_detail::ForEachObject(false, [&](Object& o) {
            for (auto& c : o.GetComponents<Canvas>())
                if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c.TryGet());
            return true;
        });
        return roots;
    }
    /// Whether every canvas answers as its parent the first canvas above it that a walk up finds enabled.
    static testing::AssertionResult ParentsAsWalked() {
        testing::AssertionResult result = testing::AssertionSuccess();
        object_detail::ForEachObject(true, [&](Object& o) {
            for (auto& c : o.GetComponents<Canvas>()) {
                Ref<Canvas> above;
                for (auto p = o.Parent(); p && !above; p = p->Parent())
                    if (auto first = p->GetComponent<Canvas>(); first && first->IsEnabled()) above = first;
                if (c->ParentCanvas() != above) {
                    result = testing::AssertionFailure() << o.Name() << "'s canvas above is not as walked";
                    return false;
                }
            }
            return true;
        });
        return result;
    }
    static std::vector<Canvas*> RootsKept() {
        std::vector<Canvas*> roots;
        for (auto& c : canvas_detail::RootCanvases())
            roots.push_back(c.TryGet());
        return roots;
    }
};

TEST_F(KeptOrderTest, AfterRandomEditsTheKeptOrderAndRootsAreAFreshWalks) {
    SceneManager::RegisterScene("KeptOrderExtra", [this](SceneBuilder& b) {
        auto root = b.CreateRoot("ExtraCanvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>()->sortingOrder = -1;
        Box(root, "ExtraPanel");
        Sprite(b.CreateRoot("ExtraWorld"), "ExtraSprite", 1);
    });
    Build();
    DrawOrder kept;
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        // Now and then a scene comes or goes, and a frame passes.
        if (step % 50 == 25) {
            if (SceneManager::SceneByName("KeptOrderExtra").IsValid())
                SceneManager::UnloadSceneAsync("KeptOrderExtra");
            else
                SceneManager::LoadSceneAsync("KeptOrderExtra", LoadSceneMode::Additive);
            Frames(2);
        }
        // One to three edits between two collections.
        for (int edits = 1 + Pick(3); edits > 0; --edits)
            Edit();
        // Asked in a stretch of drawing or hit tests after the edits, before the next layout.
        {
            rect_detail::Steady steady;
            ASSERT_TRUE(RectsAsWalked());
        }
        DrawOrder::Build(kept);
        DrawOrder fresh = DrawOrder::Build();
        ASSERT_TRUE(Same(kept, fresh));
        ASSERT_EQ(RootsKept(), RootsByWalk());
        ASSERT_TRUE(ParentsAsWalked());
    }
    if (SceneManager::SceneByName("KeptOrderExtra").IsValid()) SceneManager::UnloadSceneAsync("KeptOrderExtra");
    Frames(2);
}

TEST_F(KeptOrderTest, ARootWalkedAChildAtATimeThatBecomesACanvasHoldsTheCanvasesBelowIt) {
    Build();
    auto room = Object::Find("Room");
    auto seat = room->FindChild("Seat");
    DrawOrder kept;
    DrawOrder::Build(kept);
    // A seat changes: the room is walked a child at a time from then on.
    seat->SetActive(false);
    DrawOrder::Build(kept);
    room->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    DrawOrder::Build(kept);
    // Then something else changes, and the room stands.
    seat->SetActive(true);
    auto elsewhere = Object::Create("Elsewhere", Object::Find("World"));
    elsewhere->AddComponent<SpriteRenderer>();
    for (int step = 0; step < 2; ++step) {
        DrawOrder::Build(kept);
        ASSERT_TRUE(Same(kept, DrawOrder::Build()));
        ASSERT_EQ(RootsKept(), RootsByWalk());
        elsewhere->SetActive(step == 1);
    }
}

TEST_F(KeptOrderTest, CanvasesComingAndGoingUnderRootsThatKeepTheirOrderLeaveTheRootsAsWalked) {
    // Roots in the same order each time, with the canvases below them changing: a sign's canvas comes before the
    // screen's and goes, while the screen and a world root after it change too.
    auto stand = Root("Stand");
    auto sign = Object::Create("Sign", stand);
    auto screen = MakeCanvas(1920, 1080);
    auto world = Root("World");
    auto late = Object::Create("Late", world);
    auto check = [&](const char* what) {
        Canvas::UpdateAll();
        ASSERT_EQ(RootsKept(), RootsByWalk()) << what;
    };
    check("at first");
    sign->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    check("the sign gains a canvas");
    Box(screen, "Panel");
    check("the screen gains a panel");
    late->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    check("a root after the screen gains a canvas");
    sign->SetActive(false);
    check("the sign is hidden");
    Box(screen, "Another");
    late->GetComponent<Canvas>()->SetEnabled(false);
    check("the screen changes and the late canvas is switched off");
    sign->SetActive(true);
    late->GetComponent<Canvas>()->SetEnabled(true);
    check("both come back");
}

TEST_F(KeptOrderTest, ARootWithoutCanvasesWalkedAgainFindsTheCanvasesBelowWhatChanged) {
    // A room of seats, none with a canvas at first; each step changes one seat, or something above a canvas that was
    // there all along.
    auto room = Root("Room");
    std::vector<Ref<Object>> seats;
    for (int i = 0; i < 3; ++i)
        seats.push_back(Object::Create("Seat", room));
    auto bar = Object::Create("Bar", Object::Create("Guest", seats[1]));
    bar->AddComponent<RectTransform>();
    bar->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    seats[1]->SetActive(false);
    auto check = [&](const char* what) {
        Canvas::UpdateAll();
        ASSERT_EQ(RootsKept(), RootsByWalk()) << what;
    };
    check("at first");
    Object::Create("Napkin", seats[0]);
    check("another seat changes");
    seats[1]->SetActive(true);
    check("the seat holding a canvas shown");
    seats[1]->SetActive(false);
    check("and hidden");
    seats[1]->SetParent(seats[2]);
    seats[1]->SetActive(true);
    check("moved under another seat and shown");
    bar->GetComponent<Canvas>()->SetEnabled(false);
    check("its canvas switched off");
    Object::Create("Cup", seats[0]);
    bar->GetComponent<Canvas>()->SetEnabled(true);
    check("switched on while another seat changes");
}

TEST_F(KeptOrderTest, RootsComingGoingAndMovingLeaveTheRootCanvasesAsWalked) {
    auto first = MakeCanvas(1920, 1080);
    auto stand = Root("Stand");
    auto sign = Object::Create("Sign", stand);
    sign->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    auto check = [&](const char* what) {
        Canvas::UpdateAll();
        ASSERT_EQ(RootsKept(), RootsByWalk()) << what;
    };
    check("at first");
    auto late = Root("Late");
    late->AddComponent<RectTransform>();
    late->AddComponent<Canvas>();
    check("a root canvas made");
    sign->SetParent(Ref<Object>{});
    roots.push_back(sign);
    check("a canvas moved to the top");
    first->SetSiblingIndex(99);
    check("a root moved last");
    DestroyImmediate(late);
    check("a root destroyed");
    sign->SetParent(stand);
    check("a root moved under another");
}

TEST_F(KeptOrderTest, ACanvasUnderAnObjectWithoutARectangleAnswersAsWalkedOnceThatObjectGainsOne) {
    auto holder = Root("Holder");
    holder->transform().localScale = {2, 2, 1};
    auto sign = Panel(holder, "Sign", {0, 0}, {1, 1}, {10, 10}, {-20, -20});
    sign->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    Box(sign, "Board");
    Canvas::UpdateAll();
    {
        rect_detail::Steady steady;
        ASSERT_TRUE(RectsAsWalked());
    }
    // The sign's tree stands; what it is measured in does not.
    holder->AddComponent<RectTransform>()->sizeDelta = {500, 700};
    {
        rect_detail::Steady steady;
        ASSERT_TRUE(RectsAsWalked());
    }
}

TEST_F(KeptOrderTest, ARectangleBelowOneReplacedOrRemovedIsMeasuredInWhatItsParentHoldsNow) {
    auto canvas = MakeCanvas(1920, 1080);
    auto holder = Box(canvas, "Holder");
    // A layout group keeps the holder in the visit once its rectangle is gone (no layout runs here to move the
    // rectangles below it).
    holder->AddComponent<VerticalLayoutGroup>();
    Box(Box(holder, "Inner"), "Innermost");
    {
        rect_detail::Steady steady;
        ASSERT_TRUE(RectsAsWalked());
    }
    // The rectangles below stand while their parent's changes: another of another size, then none.
    DestroyImmediate(holder->GetComponent<RectTransform>());
    holder->AddComponent<RectTransform>()->sizeDelta = {300, 40};
    {
        rect_detail::Steady steady;
        ASSERT_TRUE(RectsAsWalked());
    }
    DestroyImmediate(holder->GetComponent<RectTransform>());
    {
        rect_detail::Steady steady;
        ASSERT_TRUE(RectsAsWalked());
    }
}

} // namespace
