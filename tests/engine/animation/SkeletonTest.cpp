/*
 * Poses small rigs written as inline YAML and checks the pose, the clips' timing, the drawn mesh
 * and the sharing of loaded data. Text is parsed into a SkeletonData, from which a bare Skeleton
 * or a component on an object takes its pose. Components are advanced by engine frames, and
 * callbacks, slots or meshes are then read back. Expected angles and heights have the opposite
 * sign to the YAML, because loading turns y down into y up. The asset tests share one global store
 * and content folder, so they set these up themselves.
 */
#include "base/Errors.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/animation/data/YamlData.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {
// Written y down and clockwise, as the art is drawn.
const char* Rig = R"(
bones:
  - { name: root }
  - { name: body, parent: root, x: 0, y: -100 }
  - { name: arm, parent: body, x: 40, y: 0, rotation: 90 }
slots:
  - { name: arm, bone: arm, sprite: arm_px, order: 2 }
  - { name: body, bone: body, sprite: body_px, order: 1 }
  - { name: face, bone: body, sprite: happy, order: 3, color: "#ffffff80" }
skins:
  default: { face: { happy: face_happy, cross: face_cross } }
  night: { face: { happy: night_happy } }
animations:
  wave:
    bones:
      arm: { rotate: [[0, 0], [0.5, -90], [1, 0]] }
    slots:
      face: { attachment: [[0, happy], [0.5, cross]] }
    events: [{ time: 0.5, name: peak, int: 3 }]
  hop:
    duration: 0.5
    bones:
      root: { translate: [[0, 0, 0], [0.25, 0, -50], [0.5, 0, 0]] }
)";

// Each call parses the text again, so two calls give separate rigs. Tests that need two poses on
// one rig must keep the result and pass it to both, since skin edits are stored in the rig.
Shared<const SkeletonData> Data() {
    return MakeShared<const SkeletonData>(SkeletonData::FromJson(ParseYaml(Rig), "rig"));
}

Ref<SkeletonAnimation> Make() {
    auto o = Object::Create("Chef");
    auto s = o->AddComponent<SkeletonAnimation>();
    s->SetData(Data());
    return s;
}

// An eighth of a second adds up exactly, so passes end on a frame.
void Frames(int n, float seconds = 0.125f) {
    for (int i = 0; i < n; ++i)
        Engine::RunFrame(seconds);
}

TEST(Skeleton, RestPoseTurnsTheFileIntoYUp) {
    auto data = Data();
    // The file lists arm, body, face with orders 2, 1, 3, so slot indices follow the draw order
    // and not the file's order.
    EXPECT_EQ(data->slots[0].name, "body"); // sorted by order
    Skeleton pose(data);
    Affine2 arm = pose.FindBone("arm").world;
    EXPECT_NEAR(arm.tx, 40, 1e-4);
    EXPECT_NEAR(arm.ty, 100, 1e-4);
    // 90 degrees clockwise: the arm's x axis points down.
    EXPECT_NEAR(arm.ApplyVector({1, 0}).y, -1, 1e-5);
    // In turn: a parent that does not exist, skins given as a list and not a map, a slot on an
    // unknown bone, and a rotate key with a time but no angle. Each must fail at load, not later
    // when posed.
    for (const char* bad : {"bones: [{ name: a, parent: b }]", "bones: [{ name: a }]\nskins: [1]",
                            "bones: [{ name: a }]\nslots: [{ name: s, bone: nope }]",
                            "bones: [{ name: a }]\nanimations: { x: { bones: { a: { rotate: [[0]] } } } }"})
        EXPECT_THROW(SkeletonData::FromJson(ParseYaml(bad), "bad"), FormatError) << bad;
    EXPECT_THROW(pose.SetSkin("nope"), KeyError);
}

TEST(Skeleton, CompletionFiresOnEveryLoopAndDrivesPlay) {
    auto s = Make();
    std::vector<std::string> log;
    // The handler replaces the animation from inside the callback, so the track has to bear being
    // changed while it reports a completion. The count belongs to the entry: wave is swapped at
    // the end of its second pass.
    s->State().onComplete.Add([&](const SkeletonTrackEntry& e) {
        log.push_back("complete " + e.animation);
        if (e.animation == "wave" && e.completions == 2) s->SetAnimation(0, "hop", false);
    });
    s->State().onEvent.Add([&](const SkeletonTrackEntry&, const SkeletonEventKey& ev) {
        log.push_back(ev.name + std::to_string(ev.intValue));
    });
    s->SetAnimation(0, "wave", true);
    Frames(4);
    // At 0.5 s the key of -90 becomes +90 in y up and is added to the arm's rest angle of -90,
    // which gives 0.
    EXPECT_NEAR(s->Pose().FindBone("arm").rotation, 0, 1e-3);
    // Sixteen frames make 2 s, two full passes of wave, so hop starts on this very frame. Two
    // frames later it is at 0.25 s, where its key of -50 lifts the root to 50.
    Frames(12);
    EXPECT_EQ(s->CurrentAnimation(), "hop");
    Frames(2);
    EXPECT_NEAR(s->Pose().FindBone("root").position.y, 50, 1e-3);
    Frames(2);
    // The order matters as much as the content: the peak event at 0.5 s comes once in each pass,
    // before that pass's completion, and hop completes once since it does not loop.
    EXPECT_EQ(log, (std::vector<std::string>{"peak3", "complete wave", "peak3", "complete wave", "complete hop"}));
}

TEST(Skeleton, QueuedAnimationsFollowAfterTheirDelay) {
    auto s = Make();
    s->SetAnimation(0, "hop", false);
    // The delay counts from the end of hop: 0.5 + 0.25 = 0.75 s, the sixth frame. Until then the
    // finished clip stays current.
    s->AddAnimation(0, "wave", true, 0.25f);
    Frames(4); // hop just ended
    EXPECT_EQ(s->CurrentAnimation(), "hop");
    Frames(2);
    EXPECT_EQ(s->CurrentAnimation(), "wave");
    // On an empty track a queued clip waits out its delay alone.
    s->State().ClearTrack(1);
    // Current already returns the waiting entry, so only its started flag tells whether it plays.
    // It is still waiting after 0.125 s and has started by 0.25 s, past the delay of 0.2.
    s->AddAnimation(1, "hop", false, 0.2f);
    Frames(1);
    EXPECT_FALSE(s->State().Current(1)->started);
    Frames(1);
    EXPECT_TRUE(s->State().Current(1)->started);
    // An unknown clip name is refused at the call, not at the next step.
    EXPECT_THROW(s->SetAnimation(0, "missing", true), KeyError);
}

TEST(Skeleton, InitializeDropsListenersAndAnimationsAdvanceUndrawn) {
    auto s = Make();
    int completions = 0;
    s->State().onComplete.Add([&](const SkeletonTrackEntry&) { ++completions; });
    s->SetAnimation(0, "hop", true);
    // 0.625 s holds one full pass of the half-second hop.
    Frames(5);
    EXPECT_EQ(completions, 1);
    // Setting the data again starts a new state without the old listeners. The 2.5 s that follow
    // hold five passes of hop, yet the counter stays at 1. Code that swaps the data must add its
    // listeners again.
    s->SetData(Data());
    s->SetAnimation(0, "hop", true);
    Frames(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(s->CurrentAnimation(), "hop");
}

TEST(Skeleton, MeshUsesSkinsRemapsSlotColoursAndDrawOrder) {
    auto s = Make();
    std::vector<std::string> asked;
    auto texture = std::shared_ptr<const render::Texture>();
    auto sprites = [&](std::string_view name) -> const render::Sprite* {
        // Static, because the caller keeps using the returned pointer after the lambda has ended.
        static render::Sprite sprite;
        sprite.size = {20, 10};
        asked.emplace_back(name);
        return &sprite;
    };
    auto parts = s->BuildMesh(sprites);
    EXPECT_EQ(asked, (std::vector<std::string>{"body_px", "arm_px", "face_happy"}));
    // Three quads of four vertices come back as one part in draw order, so vertex 8 is the first
    // of the face, and its alpha of 128 is the 80 hex in the slot's colour.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].vertices.size(), 12u);
    EXPECT_EQ(parts[0].vertices[8].color.a, 128);
    // The body's quad sits around its bone, 100 px up.
    EXPECT_NEAR(parts[0].vertices[0].position.x, -10, 1e-4);
    // Half the sprite's 20 by 10 size is taken from the bone's place: 0 - 10 = -10 and 100 - 5 =
    // 95.
    EXPECT_NEAR(parts[0].vertices[0].position.y, 95, 1e-4);

    asked.clear();
    s->Pose().SetSkin("night");
    s->Pose().RemapSprite("arm_px", "arm_gold");
    s->Pose().SetSlotColor("body", Color{1, 1, 1, 0});
    s->BuildMesh(sprites);
    // The body is now fully transparent, so its sprite is not even asked for. The arm goes through
    // the re-map and the face through the night skin.
    EXPECT_EQ(asked, (std::vector<std::string>{"arm_gold", "night_happy"}));
}

TEST(Skeleton, ASkinMadeAtRunTimeAnswersFromItselfThenFromTheSkinItCopied) {
    auto s = Make();
    Skeleton& pose = s->Pose();
    pose.CreateSkin("Equips", "night");
    pose.SetSkin("Equips");
    int face = pose.Data().SlotIndex("face");
    // Nothing set yet: the copied skin answers, and the default skin answers what that one lacks.
    EXPECT_EQ(pose.ShownAttachment(face)->sprite, "night_happy");
    // Neither Equips nor night lists a cross, so the search goes on to the default skin.
    pose.SetAttachment("face", "cross");
    EXPECT_EQ(pose.ShownAttachment(face)->sprite, "face_cross");

    SkeletonAttachment gold{"face_gold", {4, 2}};
    // The face shows the cross at this point, so the new entry is seen only once the attachment is
    // switched back to happy.
    pose.SetSkinAttachment("Equips", "face", "happy", gold);
    pose.SetAttachment("face", "happy");
    EXPECT_EQ(pose.ShownAttachment(face)->sprite, "face_gold");
    EXPECT_EQ(pose.ShownAttachment(face)->position, (Vec2{4, 2}));
    // Another pose of the same rig has no such skin, and setting into a skin the pose did not make is refused.
    auto other = Make();
    EXPECT_THROW(other->Pose().SetSkin("Equips"), KeyError);
    EXPECT_THROW(pose.SetSkinAttachment("night", "face", "happy", gold), KeyError);
    // The skin to copy must exist when the new one is created.
    EXPECT_THROW(pose.CreateSkin("Broken", "missing"), KeyError);
}

// What a slot shows is kept between askings: each change of the re-maps or of the attachment shows at once.
TEST(Skeleton, WhatASlotShowsFollowsItsReMapsAsTheyChange) {
    Skeleton pose(Data());
    int face = pose.Data().SlotIndex("face");
    // The steps build on one another, so their order is part of the test. The cross shows as
    // itself while the re-map of face_happy is still set, and a name that no skin lists serves as
    // the sprite name and can be re-mapped too. After ClearRemaps, happy gives face_happy again
    // until it is re-mapped anew.
    const std::vector<std::pair<std::function<void()>, std::string>> steps = {
        {[] {}, "face_happy"},
        {[&] { pose.RemapSprite("face_happy", "face_gold"); }, "face_gold"},
        {[&] { pose.RemapSprite("face_happy", "face_silver"); }, "face_silver"},
        {[&] { pose.SetAttachment("face", "cross"); }, "face_cross"},
        {[&] { pose.SetAttachment("face", "unlisted"); }, "unlisted"},
        {[&] { pose.RemapSprite("unlisted", "face_gold"); }, "face_gold"},
        {[&] { pose.ClearRemaps(); }, "unlisted"},
        {[&] { pose.SetAttachment("face", "happy"); }, "face_happy"},
        {[&] { pose.RemapSprite("face_happy", "face_gold"); }, "face_gold"},
        {[&] { pose.RemapSprite("face_happy", ""); }, "face_happy"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].first();
        EXPECT_EQ(pose.ShownAttachment(face)->sprite, steps[i].second) << "step " << i;
        // The first ask follows a change and may have to work the answer out; the second must get
        // the same from what was kept.
        EXPECT_EQ(pose.ShownAttachment(face)->sprite, steps[i].second) << "asked again at step " << i;
    }
}

TEST(Skeleton, WhatASlotShowsFollowsASkinChangedAfterItWasShownAndACopyKeepsItsOwnSkins) {
    Skeleton pose(Data());
    int face = pose.Data().SlotIndex("face");
    EXPECT_EQ(pose.ShownAttachment(face)->sprite, "face_happy");
    // The slot has already been shown with the default skin, so the answer kept from it must be
    // given up here.
    pose.SetSkin("night");
    EXPECT_EQ(pose.ShownAttachment(face)->sprite, "night_happy");
    pose.CreateSkin("Equips", "night");
    pose.SetSkin("Equips");
    pose.SetSkinAttachment("Equips", "face", "happy", SkeletonAttachment{"face_gold", {}});
    EXPECT_EQ(pose.ShownAttachment(face)->sprite, "face_gold");
    // A copy has skins of its own: what the pose sets or makes again later does not show on it.
    Skeleton copy = pose;
    pose.SetSkinAttachment("Equips", "face", "happy", SkeletonAttachment{"face_silver", {}});
    EXPECT_EQ(pose.ShownAttachment(face)->sprite, "face_silver");
    EXPECT_EQ(copy.ShownAttachment(face)->sprite, "face_gold");
    // Assignment takes the skins as they are now, with face_silver in place of the earlier
    // face_gold.
    copy = pose;
    // Making a skin again under the same name throws away what was set in it, even while the pose
    // wears it. The face falls back to night's own sprite, while the copy keeps silver.
    pose.CreateSkin("Equips", "night");
    EXPECT_EQ(pose.ShownAttachment(face)->sprite, "night_happy");
    EXPECT_EQ(copy.ShownAttachment(face)->sprite, "face_silver");
}

TEST(Skeleton, AnEditOfTheRigsSkinShowsOnEveryPoseWhereTheirOwnSkinsSetNothing) {
    auto data = Data();
    // Both poses hold the same rig, which is what lets one edit reach them both.
    Skeleton first(data), second(data);
    first.CreateSkin("Equips", "night");
    first.SetSkin("Equips");
    second.SetSkin("night");
    int face = data->SlotIndex("face");
    // The first pose wears Equips, made from night before this edit, and still shows it. A made
    // skin therefore looks up its source when asked and holds no snapshot of it.
    data->EditSkinAttachment("night", "face", "happy", SkeletonAttachment{"night_grin", {1, 1}});
    EXPECT_EQ(first.ShownAttachment(face)->sprite, "night_grin");
    EXPECT_EQ(second.ShownAttachment(face)->sprite, "night_grin");
    // What the pose's own skin set wins over the edit.
    first.SetSkinAttachment("Equips", "face", "happy", SkeletonAttachment{"face_gold", {}});
    data->EditSkinAttachment("night", "face", "happy", SkeletonAttachment{"night_wink", {}});
    EXPECT_EQ(first.ShownAttachment(face)->sprite, "face_gold");
    EXPECT_EQ(second.ShownAttachment(face)->sprite, "night_wink");
    // Another load of the rig knows nothing of the edits.
    Skeleton fresh(Data());
    fresh.SetSkin("night");
    EXPECT_EQ(fresh.ShownAttachment(face)->sprite, "night_happy");
    // Both names are checked: an unknown skin and an unknown slot are each refused.
    EXPECT_THROW(data->EditSkinAttachment("missing", "face", "happy", {}), KeyError);
    EXPECT_THROW(data->EditSkinAttachment("night", "nowhere", "happy", {}), KeyError);
}

TEST(Skeleton, ASetupSlotColourOutlivesTheStepsOfAClip) {
    auto s = Make();
    int body = s->Pose().Data().SlotIndex("body");
    s->Pose().SetSlotColor("arm", Color{1, 0, 0, 1});
    // This changes the colour that each step resets the slot to, while SetSlotColor changes only
    // the current one. Wave keys the face slot alone, so after the steps the body has its new
    // setup colour and the arm's red is gone.
    s->Pose().SetSetupSlotColor(body, Color{0.5f, 0.25f, 1, 1});
    s->SetAnimation(0, "wave", true);
    Frames(2);
    EXPECT_EQ(s->Pose().Slots()[body].color, (Color{0.5f, 0.25f, 1, 1}));
    // A plain slot colour lasts only until the next step.
    EXPECT_EQ(s->Pose().SlotColor("arm"), Color::White());
    // The slot is given by index here, and one out of range is refused just like an unknown name.
    EXPECT_THROW(s->Pose().SetSetupSlotColor(99, Color::White()), KeyError);
}

TEST(Skeleton, EveryChangeOfASlotLastsOnlyUntilTheNextStepOfAClipThatKeysNoSlot) {
    // "hop" keys no slot: each step still brings back what the setup pose shows, however the slot was changed.
    struct Case {
        const char* how;
        std::function<void(Skeleton&)> change;
    };
    // The third case writes straight into the slots without a setter, so the reset cannot rely on
    // setters to notice a change. The last changes nothing and checks only that the cross left by
    // wave is gone.
    const std::vector<Case> cases = {
        {"attachment", [](Skeleton& p) { p.SetAttachment("face", "cross"); }},
        {"colour", [](Skeleton& p) { p.SetSlotColor("face", Color{1, 0, 0, 1}); }},
        {"through the slots", [](Skeleton& p) { p.Slots()[p.Data().SlotIndex("face")].attachment = "cross"; }},
        {"a clip before", [](Skeleton&) {}},
    };
    for (const auto& c : cases) {
        auto s = Make();
        int face = s->Pose().Data().SlotIndex("face");
        Color rest = s->Pose().SlotColor("face");
        // Past the half second at which "wave" shows the cross.
        s->SetAnimation(0, "wave", true);
        Frames(5);
        ASSERT_EQ(s->Pose().Slots()[face].attachment, "cross");
        s->SetAnimation(0, "hop", true);
        // The change is made after hop has already taken steps, so a reset done only when the clip
        // starts would not be enough. One more frame must undo it.
        Frames(2);
        c.change(s->Pose());
        Frames(1);
        // The const call reads the slots without asking for the writable ones that the third case
        // uses.
        EXPECT_EQ(std::as_const(s->Pose()).Slots()[face].attachment, "happy") << c.how;
        EXPECT_EQ(s->Pose().SlotColor("face"), rest) << c.how;
    }
}

// A disc with a badge sticking out on the right, and a glow that is transparent at rest.
const char* BadgeRig = R"(
bones:
  - { name: root }
  - { name: badge, parent: root, x: 110, y: -20 }
slots:
  - { name: disc, bone: root, sprite: disc }
  - { name: badge, bone: badge, sprite: dot }
  - { name: glow, bone: root, sprite: glow, color: "#ffffff00" }
animations:
  pop: { bones: { badge: { translate: [[0, 0, 0], [1, 300, 0]] }, root: { scale: [[0, 1, 1], [1, 3, 3]] } } }
)";

TEST(Skeleton, AFittedGraphicScalesItsRestBoundsIntoItsRectKeepingTheirAspect) {
    auto sprites = [](std::string_view name) -> const render::Sprite* {
        static render::Sprite disc, dot, glow;
        disc.size = {200, 100};
        dot.size = {40, 40};
        // If it were counted, the glow would span -500 to 500 and hide any error in the other
        // bounds.
        glow.size = {1000, 1000};
        return name == "disc" ? &disc : name == "dot" ? &dot : &glow;
    };
    auto o = Object::Create("Button");
    auto rect = o->AddComponent<RectTransform>();
    auto s = o->AddComponent<SkeletonGraphic>();
    s->SetData(MakeShared<const SkeletonData>(SkeletonData::FromJson(ParseYaml(BadgeRig), "badge")));
    // The disc spans -100..100 x -50..50 and the badge reaches x 130; the glow, clear at rest, counts for nothing.
    EXPECT_EQ(s->RestBounds(sprites), (Rect{-100, -50, 230, 100}));
    // The sprites of each ask: the disc re-mapped to a wider one widens the bounds, and back.
    render::Sprite wide;
    wide.size = {400, 100};
    auto remapped = [&](std::string_view name) { return name == "disc" ? &wide : sprites(name); };
    // The wider disc spans -200 to 200 and now covers the badge, so the width is 400 and not more.
    EXPECT_EQ(s->RestBounds(remapped), (Rect{-200, -50, 400, 100}));
    EXPECT_EQ(s->RestBounds(sprites), (Rect{-100, -50, 230, 100}));
    // And each change of the pose's own setup between asks: a re-map, a rest colour.
    s->Pose().RemapSprite("dot", "disc");
    // Drawn as a disc, the badge spans x 10 to 210 and y -30 to 70 around (110, 20). Joined with
    // the disc, that is -100 to 210 by -50 to 70, or 310 by 120.
    EXPECT_EQ(s->RestBounds(sprites), (Rect{-100, -50, 310, 120})) << "the badge drawn as a disc";
    s->Pose().ClearRemaps();
    EXPECT_EQ(s->RestBounds(sprites), (Rect{-100, -50, 230, 100}));
    s->Pose().SetSetupSlotColor(2, Color{1, 1, 1, 1});
    EXPECT_EQ(s->RestBounds(sprites), (Rect{-500, -500, 1000, 1000})) << "the glow shown at rest";
    s->Pose().SetSetupSlotColor(2, Color{1, 1, 1, 0});
    EXPECT_EQ(s->RestBounds(sprites), (Rect{-100, -50, 230, 100}));
    EXPECT_EQ(s->SkeletonToLocal(sprites).a, 1) << "not fitted: a skeleton px is a local unit";

    s->fitToRect = true;
    struct Case {
        Vec2 size, pivot;
        Vec2 lowerLeft, upperRight; // where the bounds' corners land
    };
    // The scale is the smaller of the two ratios. For 460x100 it is min(2, 1) = 1, and the spare
    // 230 in width is halved, so the bounds start at 115. For 115x400 it is min(0.5, 4) = 0.5,
    // centred on a pivot in the middle.
    for (auto c : {Case{{460, 100}, {0, 0}, {115, 0}, {345, 100}},                // wide: the height limits
                   Case{{115, 400}, {0.5f, 0.5f}, {-57.5f, -25}, {57.5f, 25}}}) { // tall: the width limits
        SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y);
        rect->sizeDelta = c.size;
        rect->pivot = c.pivot;
        s->SetAnimation(0, "pop", false);
        // The second round comes after half a second of pop, which has moved the badge and scaled
        // the root. The same corners must come out, because the fit uses the rest bounds and not
        // the current pose.
        for (int step = 0; step < 2; ++step) {
            Affine2 m = s->SkeletonToLocal(sprites);
            Vec2 lo = m.Apply({-100, -50}), hi = m.Apply({130, 50});
            EXPECT_NEAR(lo.x, c.lowerLeft.x, 1e-3);
            EXPECT_NEAR(lo.y, c.lowerLeft.y, 1e-3);
            EXPECT_NEAR(hi.x, c.upperRight.x, 1e-3);
            EXPECT_NEAR(hi.y, c.upperRight.y, 1e-3);
            s->Advance(0.5f); // the clip moves the rig, not the fit
        }
    }
    // Nothing to measure (no sprites yet): the skeleton keeps its own scale.
    EXPECT_EQ(s->SkeletonToLocal([](std::string_view) -> const render::Sprite* { return nullptr; }).a, 1);
    DestroyImmediate(o);
}

TEST(Skeleton, RigWithClipFilesIsMadeOnceAndSharedUntilItsPartsChange) {
    auto clipFile = [](const char* yaml) {
        return MakeShared<const SkeletonClipFile>(SkeletonClipFile::FromJson(ParseYaml(yaml), "clips"));
    };
    AnimationAssets::Put("shared/cook.rig", Data());
    AnimationAssets::Put("shared/nod.clips",
                         clipFile("animations: { nod: { bones: { arm: { rotate: [[0, 0], [1, 10]] } } } }"));
    const List<std::string> nod{"shared/nod.clips"};
    // The clips of the named files are joined to the rig's own. Asking again with the same parts
    // must return the same object, and with no clip files the loaded rig itself is returned
    // without a copy.
    auto made = SkeletonRenderer::RigWithClips("shared/cook.rig", nod);
    EXPECT_TRUE(made->Clip("nod") && made->Clip("wave"));
    EXPECT_EQ(SkeletonRenderer::RigWithClips("shared/cook.rig", nod), made);
    EXPECT_EQ(SkeletonRenderer::RigWithClips("shared/cook.rig", {}),
              AnimationAssets::Load<SkeletonData>("shared/cook.rig"));

    // Every skeleton naming the rig and the files poses the one made.
    std::vector<Ref<Object>> cooks;
    for (int i = 0; i < 2; ++i) {
        cooks.push_back(Object::Create("Cook"));
        cooks.back()->SetActive(false);
        auto s = cooks.back()->AddComponent<SkeletonAnimation>();
        s->rig = "shared/cook.rig";
        s->clipFiles = nod;
        s->animationName = "nod";
        cooks.back()->SetActive(true);
        // Addresses are compared, since an equal but separate rig would not show that the data is
        // shared.
        EXPECT_EQ(&s->Pose().Data(), &*made);
    }

    // The rig's skins edited since: made again with the edit, the one made before as it was.
    AnimationAssets::Load<SkeletonData>("shared/cook.rig")
        ->EditSkinAttachment("night", "face", "happy", SkeletonAttachment{"night_grin", {}});
    auto edited = SkeletonRenderer::RigWithClips("shared/cook.rig", nod);
    EXPECT_NE(edited, made);
    // The rig made after the edit carries it over, while the earlier one stays unchanged for the
    // skeletons still posing it.
    EXPECT_TRUE(edited->EditedAttachment("night", "face", "happy"));
    EXPECT_FALSE(made->EditedAttachment("night", "face", "happy"));
    EXPECT_EQ(SkeletonRenderer::RigWithClips("shared/cook.rig", nod), edited);

    // A file put anew, or another list of files, makes another.
    AnimationAssets::Put("shared/nod.clips",
                         clipFile("animations: { shake: { bones: { arm: { rotate: [[0, 5]] } } } }"));
    // The list of names is the same as before and only the content behind one has changed, so
    // names alone cannot decide whether a made rig still holds.
    auto shaken = SkeletonRenderer::RigWithClips("shared/cook.rig", nod);
    EXPECT_TRUE(shaken->Clip("shake") && !shaken->Clip("nod"));
    AnimationAssets::Put("shared/hop.clips",
                         clipFile("animations: { jump: { bones: { root: { translate: [[0, 0, 0]] } } } }"));
    auto both = SkeletonRenderer::RigWithClips("shared/cook.rig", {"shared/nod.clips", "shared/hop.clips"});
    EXPECT_TRUE(both->Clip("shake") && both->Clip("jump"));
    EXPECT_NE(both, shaken);

    for (auto& cook : cooks)
        DestroyImmediate(cook);
    // The store outlives the test, so names put here would otherwise still be found by later ones.
    AnimationAssets::Clear();
}

TEST(Skeleton, LoadsRigFilesWithSharedClipFiles) {
    // The process id in the name keeps runs at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("rigs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "rigs");
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything loads it.
    std::ofstream(folder / "rigs/cook.rig.yaml") << "bones: [{ name: root }, { name: head, parent: root, y: -50 }]\n"
                                                    "slots: [{ name: head, bone: head, sprite: chr_head }]\n";
    // The clip also keys a tail that this rig does not have. Clip files are shared between rigs,
    // so such a track must not stop the load.
    std::ofstream(folder / "rigs/walk.yaml") << "animations:\n  nod: { bones: { head: { rotate: [[0, 0], [1, 10]] },"
                                                " tail: { rotate: [[0, 5]] } } }\n";
    AnimationAssets::SetContentFolder(folder);
    auto o = Object::Create("Cook");
    o->SetActive(false);
    auto s = o->AddComponent<SkeletonAnimation>();
    s->rig = "rigs/cook.rig.yaml";
    // Given without its extension, the name still finds walk.yaml.
    s->clipFiles = {"rigs/walk"};
    s->animationName = "nod";
    o->SetActive(true);
    EXPECT_EQ(s->CurrentAnimation(), "nod");
    Frames(4);
    // Halfway from 0 to 10 degrees is 5, and clockwise in the file becomes negative in y up.
    EXPECT_NEAR(s->Pose().FindBone("head").rotation, -5, 1e-3);
    std::filesystem::remove_all(folder);
}
} // namespace

namespace {
TEST(Skeleton, ShippedAnimationFilesRead) {
    AnimationAssets::SetContentFolder(std::filesystem::path(PANTROVA_SOURCE_DIR) / "content");
    auto clips = AnimationAssets::Load<SkeletonClipFile>("anim/humanoid.clips");
    // Three bones are enough to take in the humanoid clips. The rig is not const here, because
    // ReadClips adds the clips to it.
    SkeletonData rig = SkeletonData::FromJson(
        ParseYaml("bones: [{ name: root }, { name: hips, parent: root }, { name: leg_l, parent: hips }]"), "rig");
    rig.ReadClips(clips->animations, clips->source);
    ASSERT_TRUE(rig.Clip("walk"));
    // The length is pinned to the content file, as is that of the popup's enter clip below, so
    // retiming either means changing the number here too.
    EXPECT_FLOAT_EQ(rig.Clip("walk")->duration, 0.6f);
    auto popup = AnimationAssets::Load<AnimatorController>("anim/ui/popup.controller.yaml");
    EXPECT_EQ(popup->defaultState, "Hidden");
    EXPECT_NEAR(popup->Clip("enter")->length, 0.28f, 1e-6);
}
} // namespace
