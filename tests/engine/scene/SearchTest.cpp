// The main camera and the current event system are searched for again only after a change the search could see;
// every such change shows at the next question, without a frame in between.
#include "engine/core/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/KeptFind.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

TEST(Search, TheMainCameraFollowsEveryChangeOfTheCameras) {
    auto first = Object::Create("First");
    auto a = first->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main().TryGet(), a.TryGet());
    auto second = Object::Create("Second");
    auto b = second->AddComponent<Camera>();
    // Both cameras are enabled and untagged here, so the place in the hierarchy decides: adding a
    // later camera must not displace the earlier one.
    EXPECT_EQ(Camera::Main().TryGet(), a.TryGet()) << "the first in the hierarchy's order";

    first->SetActive(false);
    EXPECT_EQ(Camera::Main().TryGet(), b.TryGet()) << "a hidden object's camera";
    first->SetActive(true);
    EXPECT_EQ(Camera::Main().TryGet(), a.TryGet());
    a->SetEnabled(false);
    EXPECT_EQ(Camera::Main().TryGet(), b.TryGet()) << "a disabled camera";
    a->SetEnabled(true);
    // Index 0 puts Second ahead of First. Nothing is enabled, hidden or created here, so the
    // answer can change only if a mere reordering is noticed.
    second->SetSiblingIndex(0);
    EXPECT_EQ(Camera::Main().TryGet(), b.TryGet()) << "a camera moved before the other";
    first->SetParent(second);
    EXPECT_EQ(Camera::Main().TryGet(), b.TryGet()) << "the parent comes before its child";

    // Tagged is created last, so by order alone b would still answer; the tag outranks the order.
    auto tagged = Object::Create("Tagged");
    tagged->SetTag("MainCamera");
    auto c = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main().TryGet(), c.TryGet()) << "the tagged camera, wherever it stands";
    Destroy(tagged);
    Engine::RunFrame(0.001f);
    EXPECT_EQ(Camera::Main().TryGet(), b.TryGet()) << "a destroyed camera";
    // First has been a child of Second since SetParent above, so this one Destroy takes both
    // remaining cameras away.
    Destroy(second);
    Engine::RunFrame(0.001f);
    EXPECT_FALSE(Camera::Main()) << "no camera left";
}

TEST(Search, TheCurrentEventSystemIsTheEnabledOne) {
    EXPECT_FALSE(EventSystem::Current());
    auto o = Object::Create("Events");
    auto events = o->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current().TryGet(), events.TryGet());
    events->SetEnabled(false);
    EXPECT_FALSE(EventSystem::Current());
    auto other = Object::Create("Other")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::Current().TryGet(), other.TryGet());
    // Current changes back although other is still enabled, since Events stands before Other.
    events->SetEnabled(true);
    EXPECT_EQ(EventSystem::Current().TryGet(), events.TryGet()) << "the first of two";
}

namespace {
// A component type of this file's own, so that nothing outside the test can answer a search for
// it.
class Till : public Component {
    AUTHORED(Till)
};
REGISTER(Till)
} // namespace

TEST(Search, AKeptFindIsSearchedAgainOnceItsComponentIsDestroyedOrHidden) {
    Ref<Till> kept;
    EXPECT_FALSE(FindKeptObjectOfType(kept));
    auto front = Object::Create("Front");
    auto a = front->AddComponent<Till>();
    auto back = Object::Create("Back");
    // The component sits on a child of Back, so it can be hidden through the parent while
    // Counter's own flag stays set.
    auto b = Object::Create("Counter", back)->AddComponent<Till>();
    EXPECT_EQ(FindKeptObjectOfType(kept).TryGet(), a.TryGet());
    EXPECT_EQ(kept.TryGet(), a.TryGet());

    front->SetActive(false);
    EXPECT_EQ(FindKeptObjectOfType(kept).TryGet(), b.TryGet()) << "a hidden one is passed over, as the search does";
    front->SetActive(true);
    back->SetActive(false);
    EXPECT_EQ(FindKeptObjectOfType(kept).TryGet(), a.TryGet()) << "one hidden through its parent";
    // Back is still hidden at this point, so with Front gone there is nothing to find, and a stale
    // a in kept would show.
    Destroy(front);
    Engine::RunFrame(0.001f);
    EXPECT_FALSE(FindKeptObjectOfType(kept)) << "a destroyed one is not answered";
    back->SetActive(true);
    EXPECT_EQ(FindKeptObjectOfType(kept).TryGet(), b.TryGet());
    // Only the component goes: Counter and Back live on, and no frame runs before the question.
    DestroyImmediate(b);
    EXPECT_FALSE(FindKeptObjectOfType(kept)) << "a component destroyed on a live object";
}
