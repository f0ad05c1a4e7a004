/*
 * Checks how object trees are copied, searched and placed, on small hierarchies built inside each
 * test. Linker carries references directly, in a list and inside a nested record, so a single
 * Instantiate call shows which of them are redirected into the copy and which still point outside
 * it. Its awake counter tells whether creation has run, which an inactive or template tree holds
 * back until it is activated or copied. Placed notes the world position visible in Awake, and the
 * transform tests compare world placements with values worked out by hand or by multiplying the
 * local maps.
 */
#include "engine/core/Engine.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace {
// A record nested in a component, so a copy has to redirect a reference that lies one level below
// the authored field itself.
struct Binding {
    Ref<Object> target;
    std::string operation;
    RECORD(Binding, target, operation)
};

class Linker : public Component {
public:
    Ref<Object> label;
    Ref<Linker> peer;
    Ref<Object> outside;
    List<Ref<Object>> items;
    Binding onClick;
    int tips = 0;
    int awakeCount = 0;
    // Left out of the AUTHORED list below, as awakeCount is, so a copy starts from the
    // initializer: the original is set to 3 and the copy still reads 0.
    int notCopied = 0;

protected:
    void Awake() override { ++awakeCount; }
    AUTHORED(Linker, label, peer, outside, items, onClick, tips)
};
REGISTER(Linker)

TEST(Instantiate, ReferencesInsideTheCopyPointIntoTheCopy) {
    auto outside = Object::Create("Outside");
    auto root = Object::Create("Panel");
    // Switched off before any component is added, so Awake does not run on the original, and the
    // copy's counter stays at 0 until the copy is activated.
    root->SetActive(false);
    auto label = Object::Create("Label", root);
    auto button = Object::Create("Button", root);
    auto a = root->AddComponent<Linker>();
    auto b = button->AddComponent<Linker>();
    a->label = label;
    a->peer = b;
    a->outside = outside;
    // Mixes two objects of the tree with one outside it, so the redirection has to be decided for
    // each element, with the order kept.
    a->items = {label, button, outside};
    a->onClick = {button, "Cancel"};
    a->tips = 7;
    a->notCopied = 3;

    auto copy = Instantiate(root);
    EXPECT_EQ(copy->Name(), "Panel(Clone)");
    EXPECT_FALSE(copy->ActiveSelf()); // an inactive template gives an inactive copy
    auto ca = copy->GetComponent<Linker>();
    auto copyLabel = copy->FindChild("Label");
    auto copyButton = copy->FindChild("Button");
    EXPECT_EQ(ca->label, copyLabel);
    EXPECT_EQ(ca->peer, copyButton->GetComponent<Linker>());
    // The outside object is not below root, so it has no counterpart in the copy and the reference
    // is carried over as it is.
    EXPECT_EQ(ca->outside, outside);
    EXPECT_EQ(ca->items, (List<Ref<Object>>{copyLabel, copyButton, outside}));
    EXPECT_EQ(ca->onClick.target, copyButton);
    EXPECT_EQ(ca->tips, 7);
    EXPECT_EQ(ca->notCopied, 0);
    EXPECT_EQ(ca->awakeCount, 0);
    copy->SetActive(true);
    EXPECT_EQ(ca->awakeCount, 1);
    EXPECT_EQ(a->label, label); // the original is untouched
}

TEST(Instantiate, AnActiveCopyIsCreatedInsideTheCallUnderItsParent) {
    auto parent = Object::Create("Parent");
    parent->transform().localPosition = {100, 0};
    auto t = Object::Create("Template");
    t->transform().localPosition = {5, 5};
    auto l = t->AddComponent<Linker>();
    // Given a component, the call copies the object it sits on and returns the matching component
    // of the copy. The local position is kept under the new parent, so the world position is 100 +
    // 5 and 0 + 5, which gives (105, 5).
    auto copy = Instantiate(l, parent);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->awakeCount, 1);
    EXPECT_EQ(copy->object().Parent(), parent);
    EXPECT_EQ(copy->transform().localPosition, Vec3(5, 5));
    EXPECT_EQ(copy->transform().Position(), Vec3(105, 5));
}

TEST(Find, SearchesHaveAStableOrder) {
    auto a = Object::Create("A");
    auto b = Object::Create("B");
    auto a1 = Object::Create("A1", a);
    auto hidden = Object::Create("Hidden", a);
    hidden->SetActive(false);
    auto la = a->AddComponent<Linker>();
    // Added before la1, yet the searches below list it after la1: results follow the tree, parent
    // first and then children in sibling order, not the order in which components were added.
    auto lh = hidden->AddComponent<Linker>();
    auto la1 = a1->AddComponent<Linker>();
    auto lb = b->AddComponent<Linker>();
    EXPECT_EQ(FindObjectsOfType<Linker>(), (List<Ref<Linker>>{la, la1, lb}));
    // Passing true lets in components on inactive objects, here lh.
    EXPECT_EQ(FindObjectsOfType<Linker>(true), (List<Ref<Linker>>{la, la1, lh, lb}));
    EXPECT_EQ(FindObjectOfType<Linker>(), la);
    EXPECT_EQ(a->GetComponentsInChildren<Linker>(true), (List<Ref<Linker>>{la, la1, lh}));
    // The inactive object holds lh itself, yet the answer is la from its active parent.
    EXPECT_EQ(hidden->GetComponentInParent<Linker>(), la);
    EXPECT_EQ(Object::Find("A1"), a1);
    EXPECT_EQ(Object::Find("A/A1"), a1);
    // The search by name passes over inactive objects, while FindChild on the parent still reaches
    // them.
    EXPECT_FALSE(Object::Find("Hidden"));
    EXPECT_EQ(a->FindChild("Hidden"), hidden);
    // An index past the end is brought back to the last place: with two children, 5 puts A1 at
    // index 1, and asking for index 2 still throws.
    a1->SetSiblingIndex(5);
    EXPECT_EQ(a->Child(1), a1);
    EXPECT_THROW(a->Child(2), IndexError);
    // A1 is a child of A, so this would close a loop in the tree and is refused.
    EXPECT_THROW(a->SetParent(a1), ArgumentError);
}

TEST(Transform, ReparentingKeepsTheWorldPlacementWhenAsked) {
    auto p = Object::Create("P");
    p->transform().localPosition = {10, 0};
    p->transform().localRotation = 90;
    p->transform().localScale = {2, 2, 1};
    auto c = Object::Create("C");
    c->transform().localPosition = {10, 20};
    // Without a second argument the world placement is kept and the local values are recomputed.
    // The child lies (0, 20) from the parent; turning that back by 90 degrees gives (20, 0), and
    // dividing by the scale of 2 gives (10, 0). The scale becomes 1 / 2 = 0.5.
    c->SetParent(p);
    Vec3 w = c->transform().Position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 20, 1e-4);
    EXPECT_NEAR(c->transform().localPosition.x, 10, 1e-4);
    EXPECT_NEAR(c->transform().localPosition.y, 0, 1e-4);
    EXPECT_NEAR(c->transform().localScale.x, 0.5f, 1e-6);
    // With false the local values stay, so the local x of 10 is now read as the world x.
    c->SetParent(Ref<Object>(), false);
    EXPECT_NEAR(c->transform().Position().x, 10, 1e-4);
}

// Each placement is the root's map times each child's on the way down, whatever the depth of the chain.
TEST(Transform, AWorldMapIsTheProductDownTheWholeChain) {
    for (int depth : {1, 2, 31, 32, 33, 70}) {
        auto top = Object::Create("Top");
        Ref<Object> at = top;
        Affine2 expected;
        // Depth counts the links below the root, so this makes depth + 1 objects.
        for (int i = 0; i <= depth; ++i) {
            if (i > 0) at = Object::Create("Link", at);
            auto& t = at->transform();
            // Each level gets its own mix of shift, turn, stretch and mirroring, so a skipped or
            // swapped level changes the product. For i = 5 the position is (-0.5, -3.75, 0.25),
            // the rotation 37.5 and the scale (1, -1).
            t.localPosition = {0.5f * static_cast<float>(i) - 3, 1.25f - static_cast<float>(i % 7), 0.25f};
            t.localRotation = i % 3 == 0 ? 0.0f : 7.5f * static_cast<float>(i);
            t.localScale = {1 + 0.01f * static_cast<float>(i % 5), i % 4 == 1 ? -1.0f : 1.0f, 1};
            Affine2 local = Affine2::Compose(t.localPosition.XY(), t.localRotation, t.localScale.XY());
            expected = i == 0 ? local : expected * local;
        }
        Affine2 m = at->transform().LocalToWorld();
        // The comparison is exact, so LocalToWorld has to multiply from the root down as expected
        // does; grouping the same factors from the child upwards could round differently.
        EXPECT_EQ((std::array{m.a, m.b, m.c, m.d, m.tx, m.ty}),
                  (std::array{expected.a, expected.b, expected.c, expected.d, expected.tx, expected.ty}))
            << depth;
        // Depth adds up at 0.25 a level: a depth of 2 has three levels and gives 0.75.
        EXPECT_FLOAT_EQ(at->transform().Position().z, 0.25f * static_cast<float>(depth + 1)) << depth;
        Destroy(top);
    }
}

// The walk up the parents follows every way a parent is set, changed or lost: a copy's children under the copy, a
// child taken out to the root, and a child that outlives its parent placed as a root from then on.
TEST(Transform, ChildrenArePlacedUnderTheParentTheyHaveNow) {
    auto original = Object::Create("Shelf");
    original->transform().localPosition = {100, 0};
    auto jar = Object::Create("Jar", original);
    jar->transform().localPosition = {5, 5};

    auto copy = Instantiate(original);
    copy->transform().localPosition = {-50, 20};
    // The copied jar follows the copy, -50 + 5 and 20 + 5, while the original jar stays at 100 +
    // 5.
    EXPECT_EQ(copy->FindChild("Jar")->transform().Position(), (Vec3{-45, 25, 0}));
    EXPECT_EQ(jar->transform().Position(), (Vec3{105, 5, 0}));

    // Both moves keep the local (5, 5), so only the parent decides the result: the bare (5, 5) as
    // a root, then (-45, 25) under the copy.
    jar->SetParent(Ref<Object>(), false);
    EXPECT_EQ(jar->transform().Position(), (Vec3{5, 5, 0}));
    jar->SetParent(copy, false);
    EXPECT_EQ(jar->transform().Position(), (Vec3{-45, 25, 0}));

    Destroy(original);
    Destroy(copy);

    // A parent freed while a child of it is held, without being destroyed first (as when the world is torn down).
    auto shelf = std::make_shared<Object>("Shelf");
    shelf->transform().localPosition = {1000, 1000};
    auto cup = Object::Create("Cup", Ref<Object>(shelf));
    cup->transform().localPosition = {5, 5};
    EXPECT_EQ(cup->transform().Position(), (Vec3{1005, 1005, 0}));
    // Shares ownership of the cup, so it lives on when the shelf and its list of children are
    // freed by the reset below.
    std::shared_ptr<Object> held = object_detail::ChildrenOf(*shelf).at(0);
    shelf.reset();
    EXPECT_EQ(held->transform().Position(), (Vec3{5, 5, 0}));
    EXPECT_EQ(held->transform().LocalToWorld().tx, 5);
}
} // namespace

namespace {
// Stores the world position at the moment of Awake, which shows whether a placement was applied
// before creation or only afterwards.
class Placed : public Component {
public:
    Vec3 seenInAwake;

protected:
    void Awake() override { seenInAwake = transform().Position(); }
    void OnDisable() override { ++disables; }
    AUTHORED(Placed)

public:
    int disables = 0;
};
REGISTER(Placed)

TEST(Instantiate, AtAPlaceCreatesTheCopyThereAndLeavesTheOriginalAlone) {
    auto t = Object::Create("T");
    auto p = t->AddComponent<Placed>();
    // The place has to be set before Awake runs, otherwise seenInAwake would hold the position
    // copied from the original.
    auto copy = Instantiate(t, Vec3(3, 4), 0)->GetComponent<Placed>();
    EXPECT_EQ(copy->seenInAwake, Vec3(3, 4));
    // Switching the original off while copying it would show up as a count here.
    EXPECT_EQ(p->disables, 0);
}
} // namespace

namespace {
TEST(Instantiate, TemplatesAreNeverCreatedOrFoundButCopiesAre) {
    auto t = Object::CreateTemplate("Popup");
    // The body is not switched off itself; being under a template is enough to make it inactive in
    // the hierarchy and to hold back Awake.
    auto body = Object::Create("Body", t);
    auto l = body->AddComponent<Linker>();
    EXPECT_EQ(l->awakeCount, 0);
    EXPECT_FALSE(body->ActiveInHierarchy());
    EXPECT_FALSE(Object::Find("Body"));
    // Even the search that includes inactive objects leaves templates out, so the single result at
    // the end is the copy's component.
    EXPECT_TRUE(FindObjectsOfType<Linker>(true).empty());
    auto copy = Instantiate(t);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->FindChild("Body")->GetComponent<Linker>()->awakeCount, 1);
    EXPECT_EQ(FindObjectsOfType<Linker>().size(), 1u);
}
} // namespace
