// The canvas avatar: replaced pictures gather in "custom skin" and show, packed into one texture, when repacked.
#include "game/avatar/AvatarSkinUI.h"
#include "engine/animation/data/YamlData.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/Camera.h"
#include "engine/ui/DisplayFixture.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarExpressionHandler.h"
#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/avatar/CostumePreload.h"
#include "game/core/persistence/GamePrefHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace Customization;

// Exercises a canvas avatar on a small three-slot rig, then the download queue for its pictures.
// The fixture gives the singleton asset handler a canned slot list, builds a skeleton graphic from
// the rig text and adds the skin component beside it. The avatar tests replace pictures, repack,
// and read the outcome back from the pose, the sprite table and rendered images. The queue test
// needs no display and plugs in its own bootstrap system and content reader. Both halves share the
// handler, so each resets it before use and again at the end.
const char* CanvasRig = R"(
bones:
  - { name: root }
  - { name: face, parent: root, y: 60 }
slots:
  - { name: "TOP BODY", bone: root, attachment: "TOP BODY" }
  - { name: "HEAD BASIC", bone: face, attachment: "HEAD BASIC" }
  - { name: "GLASSES", bone: face }
skins:
  default:
    "TOP BODY": { "TOP BODY": { sprite: pc_wardrobe_top_v1_10_1, y: -40 } }
    "HEAD BASIC": { "HEAD BASIC": pc_face_head_v1_1 }
)";

class AvatarSkinUITest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // The skip returns from SetUp at once, leaving object, graphic and avatar null. The test
        // body is then not run, but TearDown still is, so it may not touch those three.
        if (!display->FindSprite("pc_face_head_v1_1")) GTEST_SKIP() << "the content build has not run";
        auto& handler = AssetBundleDataHandler::Instance();
        handler.ResetCustomisationData();
        // Answers for one path and gives nullopt for any other. The indices are strings and follow
        // the order of the slots in the rig.
        handler.ReadSettings([](const std::string& path) -> std::optional<std::string> {
            if (path != "PlayerCustomization/cached_slots.json") return std::nullopt;
            return R"({"cachedSlots":[{"slotName":"TOP BODY","slotIndex":"0"},{"slotName":"HEAD BASIC","slotIndex":"1"},
                       {"slotName":"GLASSES","slotIndex":"2"}]})";
        });
        Root("Camera")->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
        auto canvas = MakeCanvas(320, 180);
        object = Object::Create("Avatar", canvas);
        object->AddComponent<RectTransform>()->sizeDelta = {900, 900};
        graphic = object->AddComponent<SkeletonGraphic>();
        graphic->fitToRect = true;
        graphic->SetData(MakeShared<const SkeletonData>(SkeletonData::FromJson(ParseYaml(CanvasRig), "rig")));
        avatar = object->AddComponent<AvatarSkinUI>();
    }
    void TearDown() override {
        // The handler outlives the fixture, so its slot list has to be dropped here or the next
        // test would start with it.
        AssetBundleDataHandler::Instance().ResetCustomisationData();
        DisplayTest::TearDown();
    }
    // Gives the sprite name of the attachment a slot shows now. A slot showing nothing gives an
    // empty string, so callers can compare without a null check.
    std::string Shown(const char* slot) {
        auto& pose = graphic->Pose();
        auto* a = pose.ShownAttachment(pose.Data().SlotIndex(slot));
        return a ? a->sprite : "";
    }
    /// The mean difference of a channel over the two pictures, and how many texels differ by more than 40.
    static std::pair<double, int> Difference(const render::Image& a, const render::Image& b) {
        long total = 0;
        int far = 0;
        // The bounds come from the first picture, so the second must be at least as large. Alpha
        // is left out of the comparison.
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                // Holds the largest channel difference, so a texel counts once however many
                // channels are off: differences of 10, 50 and 45 add 105 to the total but 1 to
                // far.
                int most = 0;
                for (int c = 0; c < 3; ++c) {
                    int d = std::abs(a.At(x, y)[c] - b.At(x, y)[c]);
                    total += d;
                    most = std::max(most, d);
                }
                if (most > 40) ++far;
            }
        // The cast keeps the fraction. At 320 by 180 the divisor is 172800, so a mean below 0.5
        // means a total below 86400.
        return {static_cast<double>(total) / (a.width * a.height * 3), far};
    }

    Ref<Object> object;
    Ref<SkeletonGraphic> graphic;
    Ref<AvatarSkinUI> avatar;
};

TEST_F(AvatarSkinUITest, RepackingShowsTheDefaultSkinFromOneTextureThatLooksTheSame) {
    // Has to be drawn before the repack, as it is the reference for the picture drawn afterwards.
    render::Image before = display->DrawToImage(320, 180);
    avatar->RepackNow();
    EXPECT_EQ(graphic->Pose().SkinName(), AvatarSkinUI::RepackedSkinName);
    ASSERT_TRUE(avatar->runtimeAtlas);
    EXPECT_EQ(graphic->OverrideTexture(), avatar->runtimeAtlas);
    EXPECT_LE(avatar->runtimeAtlas->Width(), AvatarSkinUI::MaxAtlasSide);
    // Two, because GLASSES has no attachment in the rig and so brings no picture to pack.
    ASSERT_EQ(avatar->PackedSprites().size(), 2u) << "the body and the head";
    for (const auto& name : avatar->PackedSprites())
        EXPECT_EQ(display->FindSprite(name)->texture, avatar->runtimeAtlas) << name;
    // Goes from the pose to the sprite table, which shows that the visible head uses a packed
    // sprite and not merely that one was made.
    EXPECT_EQ(display->FindSprite(Shown("HEAD BASIC"))->texture, avatar->runtimeAtlas);
    EXPECT_EQ(Shown("GLASSES"), "");
    render::Image after = display->DrawToImage(320, 180);
    // Tests whether the variable exists, not its value, so even an empty one saves the pictures.
    if (std::getenv("AVATAR_SHOTS")) {
        before.Save("/tmp/avx/before.png");
        after.Save("/tmp/avx/after.png");
    }
    // Only the sampling at the pictures' edges may differ.
    auto [mean, far] = Difference(before, after);
    EXPECT_LT(mean, 0.5) << "packing changes nothing on screen";
    EXPECT_LT(far, 120);
}

TEST_F(AvatarSkinUITest, EquippedPicturesWaitInTheCustomSkinUntilTheNextRepack) {
    avatar->Replace_WithImageSingleSlot("HEAD BASIC", "pc_face_head_v1_2");
    // An unknown slot has to be tolerated: the calls after it still work and the head keeps its
    // own replacement.
    avatar->Equip("NO SUCH SLOT", "NO SUCH SLOT", "pc_face_head_v1_2");
    avatar->Replace_WithImageSingleSlot("TOP BODY", "");
    EXPECT_TRUE(avatar->HasCustomSkin());
    EXPECT_EQ(avatar->CustomSprite("HEAD BASIC", "HEAD BASIC"), "pc_face_head_v1_2");
    EXPECT_EQ(avatar->CustomSprite("TOP BODY", "TOP BODY"), "") << "a missing picture is only logged";
    EXPECT_EQ(Shown("HEAD BASIC"), "pc_face_head_v1_1") << "not shown before the repack";

    // A second picture for the slot replaces the first.
    avatar->Replace_Expression("HEAD BASIC", 7, "pc_wardrobe_top_v1_11_1");
    avatar->RepackNow();
    auto first = avatar->runtimeAtlas;
    // A copy, taken because the next repack changes the component's list while the old names are
    // still needed for the lookup below.
    auto packedOld = avatar->PackedSprites();
    const render::Sprite* head = display->FindSprite(Shown("HEAD BASIC"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->size, display->FindSprite("pc_wardrobe_top_v1_11_1")->size) << "the sprite's own size";
    // A packed sprite has a name of its own that contains the source name, hence a search and not
    // an equality check.
    EXPECT_NE(Shown("HEAD BASIC").find("pc_wardrobe_top_v1_11_1"), std::string::npos);

    // Packing again makes a new texture and gives the old run-time sprites back.
    avatar->Replace_WithImageSingleSlot("HEAD BASIC", "pc_face_head_v1_2");
    avatar->RepackNow();
    EXPECT_NE(avatar->runtimeAtlas, first);
    // Checks just the names made from the picture that was replaced. The body is packed both
    // times, so nothing is claimed about its name.
    for (const auto& name : packedOld)
        if (name.find("pc_wardrobe_top_v1_11_1") != std::string::npos)
            EXPECT_EQ(display->Sprites().TryFind(name), nullptr) << name;

    // Without packing the custom skin itself shows, and the override stays as the last packing left it.
    auto last = avatar->runtimeAtlas;
    // With the flag off, RepackNow selects the custom skin directly, and the head shows the plain
    // source name instead of a packed one.
    avatar->repack = false;
    avatar->RepackNow();
    EXPECT_EQ(graphic->Pose().SkinName(), AvatarSkinUI::CustomSkinName);
    EXPECT_EQ(Shown("HEAD BASIC"), "pc_face_head_v1_2");
    EXPECT_EQ(graphic->OverrideTexture(), last);

    avatar->ApplyColor("HEAD BASIC", {1, 0, 0, 1});
    avatar->ApplyColor("NO SUCH SLOT", {0, 1, 0, 1});
    EXPECT_EQ(graphic->Pose().SlotColor("HEAD BASIC"), (Color{1, 0, 0, 1}));
    // The last colour asked for is stored even when its slot does not exist: HEAD BASIC stays red
    // while the stored colour is green.
    EXPECT_EQ(avatar->_storedColor, (Color{0, 1, 0, 1}));

    // Copied before the object is destroyed, since the component goes with it. The display lives
    // on, so the table can still be asked whether the sprites were given back.
    auto packed = avatar->PackedSprites();
    DestroyImmediate(object);
    for (const auto& name : packed)
        EXPECT_EQ(display->Sprites().TryFind(name), nullptr);
}

TEST(AvatarDownloadQueue, QueuedFoldersAreServedOnceAndTheWaitEnds) {
    GamePrefHandler prefs;
    // The system and prefs are locals reached through a static pointer, which must be cleared
    // before this test returns.
    Controller::BootStrapAvatarSystem system{[&] { return &prefs; }, [] {}};
    Controller::BootStrapAvatarSystem::replacement = &system;
    auto& handler = AssetBundleDataHandler::Instance();
    handler.ResetCustomisationData();
    PlayerCustomisationAssetDownloadHandler::assetDownloaded.clear();
    std::vector<std::string> heard;
    // The listener writes to a local vector by reference, so the id is kept to remove it while
    // that vector still exists.
    auto id = PlayerCustomisationAssetDownloadHandler::OnAssetBundleDownloadCompleteCallback.Add(
        PlayerCustomisationAssetDownloadHandler::Listener([&](std::string status) { heard.push_back(status); }));
    handler.DownloadDataInQueue("Face/Hair/v1/12_2.png");
    EXPECT_TRUE(heard.empty()) << "before Initialise there is no handler";

    // Must be set before Initialise, which reads the default asset list through it.
    handler.readContent = [](const std::string& path) -> std::optional<std::string> {
        if (path == "PlayerCustomization/defaultAssetLoaderData.json") return R"({"defaultAssetPath":["a/b"]})";
        return std::nullopt;
    };
    handler.Initialise();
    ASSERT_NE(handler.downloadHandler(), nullptr);
    EXPECT_EQ(handler.downloadHandler()->playerCustomizationDefaultAssetLoaderData.defaultAssetPath,
              std::vector<std::string>{"a/b"});
    handler.DownloadDataInQueue("Face/Hair/v1/12_2.png");
    // The key is the lower-cased folder without the file name, so both requests come to
    // customization/face/hair/v1. The folder is recorded once, yet each request reports its own
    // Success.
    handler.DownloadDataInQueue("face/hair/v1/13_1.png");
    EXPECT_EQ(PlayerCustomisationAssetDownloadHandler::assetDownloaded,
              std::vector<std::string>{"customization/face/hair/v1"});
    EXPECT_TRUE(PlayerCustomisationAssetDownloadHandler::assetToDownload.empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"Success", "Success"}));

    CostumePreload::StartDownloadingData("common/v1/other/bg.png");
    // The wait flag is already down when the call returns, so here the download completes within
    // it.
    EXPECT_FALSE(CostumePreload::isWaitTillDownloadData);
    EXPECT_EQ(PlayerCustomisationAssetDownloadHandler::assetDownloaded.back(), "customization/common/v1/other");

    PlayerCustomisationAssetDownloadHandler::OnAssetBundleDownloadCompleteCallback.Remove(id);
    handler.ResetCustomisationData();
    EXPECT_EQ(handler.downloadHandler(), nullptr);
    // The reader is cleared separately from the reset so that later users of the singleton do not
    // get this test's canned answer.
    handler.readContent = {};
    Controller::BootStrapAvatarSystem::replacement = nullptr;
}

} // namespace
