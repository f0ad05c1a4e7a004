/*
 * Plays small YAML timelines through a TimelineDirector and checks what they have done to the
 * scene at chosen moments. Build puts the director and a recording Stage on one root, with the
 * tracks' targets as its children, and Frames then drives the engine by hand. Signals end up in
 * Stage's list and audio cues in the static CuePlayer, while the other tracks show on the objects
 * themselves.
 */
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/data/YamlData.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/core/Engine.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {
class Stage : public Component {
public:
    std::vector<std::string> calls;
    void Cue(const std::string& what) { calls.push_back(what); }
    void Halt() { GetComponent<TimelineDirector>()->Stop(); }
    AUTHORED(Stage)
    OPERATIONS(Stage, Cue, Halt)
};
REGISTER(Stage)

const char* Intro = R"(
tracks:
  - { type: Activation, target: Logo, clips: [{ start: 0.5, end: 1.5 }] }
  - { type: Animation, target: Chef, clips: [{ start: 0.25, skeleton: wave, loop: true }] }
  - { type: Audio, clips: [{ start: 0, cue: whoosh }, { start: 1.75, cue: ding }] }
  - { type: Signal, clips: [{ start: 1, function: Cue, arg: title }, { start: 2, function: Cue, arg: end }] }
)";

// The default step of an eighth of a second is exact in binary, so whole frames add up to clip
// times such as 0.5 and 1.75 without rounding.
void Frames(int n, float seconds = 0.125f) {
    for (int i = 0; i < n; ++i)
        Engine::RunFrame(seconds);
}

struct Scene {
    Ref<Object> root, logo;
    Ref<SkeletonAnimation> chef;
    Ref<TimelineDirector> director;
    Ref<Stage> stage;
};

Scene Build() {
    Scene s;
    s.root = Object::Create("Intro");
    s.stage = s.root->AddComponent<Stage>();
    s.director = s.root->AddComponent<TimelineDirector>();
    // The timeline is set before Logo and Chef exist, so its target names have to be looked up
    // later than this call.
    s.director->SetTimeline(MakeShared<const Timeline>(Timeline::FromJson(ParseYaml(Intro), "intro")));
    s.logo = Object::Create("Logo", s.root);
    s.chef = Object::Create("Chef", s.root)->AddComponent<SkeletonAnimation>();
    s.chef->SetData(MakeShared<const SkeletonData>(SkeletonData::FromJson(
        ParseYaml("bones: [{ name: root }]\nanimations: { wave: { bones: { root: { rotate: [[0, 0], [1, 9]] } } } }"),
        "rig")));
    return s;
}

TEST(Timeline, PlaysTracksInTimeAndStops) {
    Scene s = Build();
    std::vector<std::string> cues;
    TimelineDirector::CuePlayer() = [&](const std::string& cue) { cues.push_back(cue); };
    int stops = 0;
    s.director->stopped.Add([&] { ++stops; });
    // Intro writes no duration; it follows from the last clip, the signal at 2.
    EXPECT_FLOAT_EQ(s.director->Duration(), 2);
    s.director->Play();
    // Play applies time 0 at once, before a frame has run: Logo is switched off because its clip
    // starts at 0.5, and the cue at 0 sounds.
    EXPECT_FALSE(s.logo->ActiveSelf());
    EXPECT_EQ(cues, std::vector<std::string>{"whoosh"});
    Frames(2);
    EXPECT_EQ(s.chef->CurrentAnimation(), "wave");
    Frames(2);
    EXPECT_TRUE(s.logo->ActiveSelf());
    Frames(4);
    EXPECT_TRUE(s.logo->ActiveSelf());
    EXPECT_EQ(s.stage->calls, std::vector<std::string>{"title"});
    Frames(4);
    // Twelve frames make 1.5 s, the end of Logo's clip, and the end itself already counts as
    // outside.
    EXPECT_FALSE(s.logo->ActiveSelf());
    Frames(4);
    EXPECT_EQ(cues, (std::vector<std::string>{"whoosh", "ding"}));
    EXPECT_EQ(s.stage->calls, (std::vector<std::string>{"title", "end"}));
    EXPECT_FALSE(s.director->IsPlaying());
    EXPECT_EQ(stops, 1);
    // The player is static and its lambda refers to the local cues, so it has to be cleared before
    // this test returns.
    TimelineDirector::CuePlayer() = nullptr;
}

TEST(Timeline, PauseHoldsAndLoopingStartsAgain) {
    Scene s = Build();
    s.director->loop = true;
    s.director->Play();
    Frames(4);
    s.director->Pause();
    Frames(4);
    EXPECT_FLOAT_EQ(s.director->Time(), 0.5f);
    s.director->Play();
    Frames(14); // 0.5 + 1.75 = 2.25: past the end once
    EXPECT_NEAR(s.director->Time(), 0.25f, 1e-5);
    EXPECT_TRUE(s.director->IsPlaying());
    // The wrapped time of 0.25 lies before the signal at 1, so each signal has been sent just
    // once.
    EXPECT_EQ(s.stage->calls, (std::vector<std::string>{"title", "end"}));
    s.director->Stop();
    EXPECT_FLOAT_EQ(s.director->Time(), 0);
}

TEST(Timeline, AClipFindsTheObjectSwitchedOnWithItAwake) {
    auto folder = std::filesystem::temp_directory_path() / ("pantrova-timeline-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "rigs");
    std::ofstream(folder / "rigs/waver.rig.yaml")
        << "bones: [{ name: root }]\nanimations: { wave: { bones: { root: { rotate: [[0, 0], [1, 9]] } } } }\n";
    auto before = AnimationAssets::ContentFolder();
    AnimationAssets::SetContentFolder(folder);
    auto root = Object::Create("Story");
    auto director = root->AddComponent<TimelineDirector>();
    director->SetTimeline(MakeShared<const Timeline>(Timeline::FromJson(ParseYaml(R"(
duration: 2
tracks:
  - { type: Activation, target: Chef, clips: [{ start: 0.5, end: 2 }] }
  - { type: Animation, target: Chef, clips: [{ start: 0.5, skeleton: wave, loop: true }] }
)"),
                                                                        "story")));
    auto chefObject = Object::Create("Chef", root);
    // Switched off before the component is added, so the component wakes only when the Activation
    // clip turns the object on, and rig can still be set first.
    chefObject->SetActive(false);
    auto chef = chefObject->AddComponent<SkeletonAnimation>();
    chef->rig = "rigs/waver.rig";
    director->Play();
    Frames(6);
    EXPECT_TRUE(chefObject->ActiveSelf());
    EXPECT_EQ(chef->CurrentAnimation(), "wave") << "the rig loads when the chef wakes, before its clip starts";
    DestroyImmediate(root);
    AnimationAssets::SetContentFolder(before);
    std::filesystem::remove_all(folder);
}
} // namespace
