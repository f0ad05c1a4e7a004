#include "engine/core/Engine.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {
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
    int notCopied = 0;

protected:
    void Awake() override { ++awakeCount; }
    AUTHORED(Linker, label, peer, outside, items, onClick, tips)
};
REGISTER(Linker)

TEST(Instantiate, ReferencesInsideTheCopyPointIntoTheCopy) {
    auto outside = Object::Create("Outside");
    auto root = Object::Create("Panel");
    root->SetActive(false);
    auto label = Object::Create("Label", root);
    auto button = Object::Create("Button", root);
    auto a = root->AddComponent<Linker>();
    auto b = button->AddComponent<Linker>();
    a->label = label;
    a->peer = b;
    a->outside = outside;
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
    auto lh = hidden->AddComponent<Linker>();
    auto la1 = a1->AddComponent<Linker>();
    auto lb = b->AddComponent<Linker>();
    EXPECT_EQ(FindObjectsOfType<Linker>(), (List<Ref<Linker>>{la, la1, lb}));
    EXPECT_EQ(FindObjectsOfType<Linker>(true), (List<Ref<Linker>>{la, la1, lh, lb}));
    EXPECT_EQ(FindObjectOfType<Linker>(), la);
    EXPECT_EQ(a->GetComponentsInChildren<Linker>(true), (List<Ref<Linker>>{la, la1, lh}));
    EXPECT_EQ(hidden->GetComponentInParent<Linker>(), la);
    EXPECT_EQ(Object::Find("A1"), a1);
    EXPECT_EQ(Object::Find("A/A1"), a1);
    EXPECT_FALSE(Object::Find("Hidden"));
    EXPECT_EQ(a->FindChild("Hidden"), hidden);
    a1->SetSiblingIndex(5);
    EXPECT_EQ(a->Child(1), a1);
    EXPECT_THROW(a->Child(2), IndexError);
    EXPECT_THROW(a->SetParent(a1), ArgumentError);
}

TEST(Transform, ReparentingKeepsTheWorldPlacementWhenAsked) {
    auto p = Object::Create("P");
    p->transform().localPosition = {10, 0};
    p->transform().localRotation = 90;
    p->transform().localScale = {2, 2, 1};
    auto c = Object::Create("C");
    c->transform().localPosition = {10, 20};
    c->SetParent(p);
    Vec3 w = c->transform().Position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 20, 1e-4);
    EXPECT_NEAR(c->transform().localPosition.x, 10, 1e-4);
    EXPECT_NEAR(c->transform().localPosition.y, 0, 1e-4);
    EXPECT_NEAR(c->transform().localScale.x, 0.5f, 1e-6);
    c->SetParent(Ref<Object>(), false);
    EXPECT_NEAR(c->transform().Position().x, 10, 1e-4);
}
} // namespace

namespace {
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
    auto copy = Instantiate(t, Vec3(3, 4), 0)->GetComponent<Placed>();
    EXPECT_EQ(copy->seenInAwake, Vec3(3, 4));
    EXPECT_EQ(p->disables, 0);
}
} // namespace

namespace {
TEST(Instantiate, TemplatesAreNeverCreatedOrFoundButCopiesAre) {
    auto t = Object::CreateTemplate("Popup");
    auto body = Object::Create("Body", t);
    auto l = body->AddComponent<Linker>();
    EXPECT_EQ(l->awakeCount, 0);
    EXPECT_FALSE(body->ActiveInHierarchy());
    EXPECT_FALSE(Object::Find("Body"));
    EXPECT_TRUE(FindObjectsOfType<Linker>(true).empty());
    auto copy = Instantiate(t);
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->FindChild("Body")->GetComponent<Linker>()->awakeCount, 1);
    EXPECT_EQ(FindObjectsOfType<Linker>().size(), 1u);
}
} // namespace
