#include "engine/core/Engine.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace {
std::vector<std::string> calls;

class Recorder : public Component {
public:
    std::string label = "r";
    int counter = 0;
    Ref<Object> target;
    void Poke() { calls.push_back(label + ".Poke"); }
    void Count(int n) { counter += n; }

protected:
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }

    AUTHORED(Recorder, label, counter, target)
    OPERATIONS(Recorder, Poke, Count)
};
REGISTER(Recorder)

TEST(Lifecycle, AwakeAndEnableRunInsideAddAndStartBeforeFirstUpdate) {
    calls.clear();
    auto o = Object::Create("A");
    auto r = o->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Engine::RunFrame(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
    calls.clear();
    Destroy(o);
    EXPECT_TRUE(r);
    Engine::RunFrame(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Update", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(r);
    EXPECT_THROW(r->Poke(), NullReferenceError);
}
} // namespace
