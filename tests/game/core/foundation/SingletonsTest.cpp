/*
 * Tests single-instance components, an object pool, a holder that creates an implementation by
 * name, and two scene-object helpers, all on live scene objects. Chat and EarlyReader are small
 * registered components that exist for these tests, as do Speaker and the types built around it. A
 * component's creation runs once its object is active, so several tests build the object inactive,
 * fill it in and then activate it. After a destruction, the tests check the reference itself,
 * which reads as false once its component is gone.
 */
#include "engine/core/Engine.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/singletons/Interface.h"
#include "game/core/foundation/singletons/ObjectPooler.h"
#include "game/core/foundation/singletons/SingletonComponent.h"
#include "game/core/foundation/singletons/UtilityScript.h"

#include <gtest/gtest.h>

namespace {
class Chat : public SingletonComponent<Chat> {
public:
    AUTHORED(Chat)
};
REGISTER(Chat)

/// Reads the singleton from its own creation, before a later component's creation has run.
class EarlyReader : public Component {
public:
    Ref<Chat> seen;

protected:
    void Awake() override { seen = Chat::SharedInstance(); }
    AUTHORED(EarlyReader)
};
REGISTER(EarlyReader)

struct Speaker {
    virtual ~Speaker() = default;
    virtual std::string Say() = 0;
};
// Has both the holder's required base and Speaker, so a SpeakerHolder can accept it.
struct Parrot : Tarvo::Interface::InterfaceObject, Speaker {
    std::string Say() override { return "hello"; }
};
// Can be registered and created by name but is no Speaker, which makes it the wrong-type case.
struct Stone : Tarvo::Interface::InterfaceObject {};
struct SpeakerHolder : Tarvo::Interface::InterfaceOf<Speaker> {
    // Counts runs of the creation hook, which also runs when the requested name is unknown and no
    // object results.
    int creations = 0;
    void OnInstanceCreation() override { ++creations; }
};
} // namespace

TEST(SingletonComponent, TheAccessorFindsOrCreatesOneInstance) {
    auto first = Chat::SharedInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object().Name(), "Chat");
    EXPECT_EQ(Chat::SharedInstance(), first);
    EXPECT_EQ(FindObjectsOfType<Chat>().size(), 1u);
    // This object is active, so the second Chat goes through its creation while the first is still
    // held, and it is the newcomer that has to give way.
    auto second = Object::Create("Duplicate")->AddComponent<Chat>();
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(second) << "a second instance destroys its object at its creation";
    EXPECT_EQ(Chat::SharedInstance(), first);
    // After the held instance is destroyed, the accessor has to notice that its reference is dead
    // and make a new Chat, which is why the third differs from the first.
    Destroy(first->ObjectRef());
    Engine::RunFrame(0.01f);
    auto third = Chat::SharedInstance();
    ASSERT_TRUE(third);
    EXPECT_NE(third, first);
}

TEST(SingletonComponent, AnInstanceReadBeforeItsOwnCreationSurvivesIt) {
    auto holder = Object::Create("Holder");
    // Keeping the object inactive delays both creations until SetActive(true). EarlyReader was
    // added first, so its Awake asks for the Chat while Chat's own Awake is still to come.
    holder->SetActive(false);
    auto reader = holder->AddComponent<EarlyReader>();
    auto chat = holder->AddComponent<Chat>();
    holder->SetActive(true);
    Engine::RunFrame(0.01f);
    // The early read has to find the waiting component instead of making another, and Chat's
    // creation then has to recognise itself as the instance already held. Taken for a duplicate,
    // it would destroy its object, and chat would be empty here.
    ASSERT_TRUE(chat);
    EXPECT_EQ(reader->seen, chat);
    EXPECT_EQ(Chat::SharedInstance(), chat);
    EXPECT_EQ(FindObjectsOfType<Chat>().size(), 1u);
}

TEST(ObjectPooler, PoolsStartFullAndGrowByTheIncrement) {
    auto card = Object::CreateTemplate("Card");
    auto pooler = Object::Create("Pooler");
    // The pools are filled at the component's creation, so poolList and incrementSize have to be
    // in place before the object is activated.
    pooler->SetActive(false);
    auto pool = pooler->AddComponent<ObjectPooler>();
    pool->poolList = {{card, POOLTYPE::LEADERBOARDTIER, 2}};
    pool->incrementSize = 3;
    pooler->SetActive(true);
    EXPECT_EQ(ObjectPooler::instance, pool);
    EXPECT_EQ(pool->IdleCount(POOLTYPE::LEADERBOARDTIER), 2);
    auto a = pool->GetObject(POOLTYPE::LEADERBOARDTIER);
    auto b = pool->GetObject(POOLTYPE::LEADERBOARDTIER);
    // Two idle objects serve the first two requests. The third finds the pool empty, adds 3 and
    // hands one out, leaving 2 idle. The pooler then has 2 + 3 = 5 children, because objects in
    // use still count among them.
    auto c = pool->GetObject(POOLTYPE::LEADERBOARDTIER);
    ASSERT_TRUE(c.originalObject);
    EXPECT_TRUE(c.originalObject->ActiveSelf());
    EXPECT_EQ(c.type, POOLTYPE::LEADERBOARDTIER);
    EXPECT_EQ(pool->IdleCount(POOLTYPE::LEADERBOARDTIER), 2);
    EXPECT_EQ(pooler->ChildCount(), 5);
    // Giving an object back switches it off and raises the idle count from 2 to 3.
    pool->AddObject(POOLTYPE::LEADERBOARDTIER, a.originalObject);
    EXPECT_FALSE(a.originalObject->ActiveSelf());
    EXPECT_EQ(pool->IdleCount(POOLTYPE::LEADERBOARDTIER), 3);
    EXPECT_EQ(pool->GetTemplateFromPooler(POOLTYPE::LEADERBOARDTIER), card);
    EXPECT_FALSE(pool->GetTemplateFromPooler(POOLTYPE::NA));
}

TEST(ObjectPooler, TypesWithoutAPoolOrWithoutGrowthGiveNoObject) {
    auto card = Object::CreateTemplate("Card");
    auto pooler = Object::Create("Pooler");
    pooler->SetActive(false);
    auto pool = pooler->AddComponent<ObjectPooler>();
    pool->poolList = {{card, POOLTYPE::LEADERBOARDSCORE, 1}};
    pooler->SetActive(true);
    auto none = pool->GetObject(POOLTYPE::NA);
    EXPECT_FALSE(none.originalObject);
    // The type of an empty result is not the requested NA, so a caller has to test originalObject
    // to learn whether it got anything.
    EXPECT_EQ(none.type, POOLTYPE::LEADERBOARDSCORE);
    EXPECT_TRUE(pool->GetObject(POOLTYPE::LEADERBOARDSCORE).originalObject);
    EXPECT_FALSE(pool->GetObject(POOLTYPE::LEADERBOARDSCORE).originalObject) << "an increment of 0 cannot grow";
    auto later = Object::Create("Later")->AddComponent<ObjectPooler>();
    EXPECT_FALSE(later) << "a later pooler removes itself";
    // The shared instance has to be released during this call, since no frame runs before Next is
    // created. Otherwise Next would remove itself as Later did.
    DestroyImmediate(pooler);
    auto next = Object::Create("Next")->AddComponent<ObjectPooler>();
    EXPECT_TRUE(next) << "once the pooler is gone, the next one takes its place";
    EXPECT_EQ(ObjectPooler::instance, next);
}

TEST(Interface, CreatesTheNamedImplementationOnceAndRefusesEmptyOrWrongTypes) {
    Tarvo::Interface::InterfaceTypes::Register<Parrot>("Birds.Parrot");
    Tarvo::Interface::InterfaceTypes::Register<Stone>("Rocks.Stone");
    SpeakerHolder holder;
    holder.TemplateType = "Birds.Parrot";
    auto speaker = holder.Instance();
    ASSERT_TRUE(speaker);
    EXPECT_EQ(speaker->Say(), "hello");
    EXPECT_EQ(holder.Instance(), speaker);
    EXPECT_EQ(holder.creations, 1);
    holder.Reset();
    EXPECT_NE(holder.Instance(), speaker);

    SpeakerHolder unknown;
    unknown.TemplateType = "Birds.Dodo";
    // An unknown name gives an empty result without an exception, and the creation hook has still
    // run once.
    EXPECT_FALSE(unknown.Instance());
    EXPECT_EQ(unknown.creations, 1);
    EXPECT_THROW(unknown.SetInstance(nullptr), ArgumentError);
    // Setting an instance by hand also writes its registered name back, so TemplateType changes
    // from "Birds.Dodo" to "Birds.Parrot".
    unknown.SetInstance(std::make_shared<Parrot>());
    EXPECT_EQ(unknown.TemplateType, "Birds.Parrot");

    SpeakerHolder wrong;
    wrong.TemplateType = "Rocks.Stone";
    // The name is registered, but its type cannot serve as a Speaker. That throws, unlike an
    // unknown name.
    EXPECT_THROW(wrong.Instance(), InvalidOperationError);
}

TEST(UtilityScript, GetComponentCanAddTheMissingComponent) {
    auto object = Object::Create("Stall");
    Ref<EarlyReader> found;
    EXPECT_FALSE(ExtraTools::UtilityScript::GetComponent(object, found, true));
    // The first call reports the missing component and leaves it missing. With the two further
    // flags set, this one adds an EarlyReader, stores it in found and logs the addition as the
    // newest queue entry.
    EXPECT_TRUE(ExtraTools::UtilityScript::GetComponent(object, found, false, true, true));
    EXPECT_EQ(found, object->GetComponent<EarlyReader>());
    EXPECT_EQ(QelDebug::Queue().back().logMessage, "QEL: Added a component of type EarlyReader to Stall");
}

TEST(SceneObjectExtension, SetsTheLayerOfInactiveChildrenToo) {
    auto root = Object::Create("Root");
    auto child = Object::Create("Child", root);
    child->SetActive(false);
    Tarvo::Extension::SceneObjectExtension::setLayer(root, 5, true);
    EXPECT_EQ(child->Layer(), 5);
}
