/*
 * Draws the dialogs in the engine, presses their buttons by object path and checks what the
 * callbacks are told. Time passes only through Frames, so a video's length is counted in frames
 * and not in real seconds. Objects appear and go away as frames run, which is why a frame follows
 * each call or tap before the next look.
 */
#include "local/dialogs/DrawnDialogs.h"

#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct DrawnDialogsTest : testing::Test {
    void SetUp() override { SceneLoader::SetContentFolder(std::string(PANTROVA_SOURCE_DIR) + "/content"); }
    // Each frame moves the engine on by 1/60 s, so Frames(30) is half a second of dialog time
    // however fast the test runs.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::RunFrame(1 / 60.0f);
    }
    // Invokes the button's handler directly, without a touch position, then runs one frame so that
    // its effect can be seen.
    static void Tap(std::string_view path) {
        auto object = Object::Find(path);
        ASSERT_TRUE(object) << path;
        auto button = object->GetComponent<Button>();
        button->onClick.Invoke(*button);
        Frames(1);
    }
    static std::string Text(std::string_view path) { return Object::Find(path)->GetComponent<Label>()->text; }

    local::DrawnDialogs dialogs;
};

TEST_F(DrawnDialogsTest, AQuestionShowsItsTextsAndAnswersOnceThenGoesAway) {
    for (bool confirm : {true, false}) {
        std::vector<bool> answers;
        dialogs.Ask({"store", "Gem pouch", "Gem pouch for $0.99.", "Buy", "Cancel"},
                    [&](bool confirmed) { answers.push_back(confirmed); });
        Frames(1);
        EXPECT_EQ(Text("ServiceDialog/Card/Title"), "Gem pouch");
        EXPECT_EQ(Text("ServiceDialog/Card/Confirm/Label"), "Buy");
        // Both buttons are looked up before the tap, because a path may find nothing once the
        // dialog has been answered.
        auto button = Object::Find(confirm ? "ServiceDialog/Card/Confirm" : "ServiceDialog/Card/Cancel");
        auto other = Object::Find(confirm ? "ServiceDialog/Card/Cancel" : "ServiceDialog/Card/Confirm");
        Tap(confirm ? "ServiceDialog/Card/Confirm" : "ServiceDialog/Card/Cancel");
        // A second tap reaching either button before the dialog is gone answers nothing more.
        if (button) button->GetComponent<Button>()->onClick.Invoke(*button->GetComponent<Button>());
        if (other) other->GetComponent<Button>()->onClick.Invoke(*other->GetComponent<Button>());
        Frames(1);
        // Exactly one entry: the extra presses on both buttons have added none.
        EXPECT_EQ(answers, std::vector<bool>{confirm});
        EXPECT_FALSE(Object::Find("ServiceDialog"));
    }
}

TEST_F(DrawnDialogsTest, AVideoOffersSkipWhileItRunsAndCloseAtItsEnd) {
    std::optional<bool> watched;
    dialogs.PlayVideo(2.0, [&](bool toEnd) { watched = toEnd; });
    Frames(30);
    EXPECT_TRUE(Object::Find("VideoOverlay/Card/Skip"));
    EXPECT_FALSE(Object::Find("VideoOverlay/Card/Close"));
    // After 30 frames 0.5 s of 2 s have run. The 1.5 s left are shown as "2", and the bar is a
    // quarter full.
    EXPECT_EQ(Text("VideoOverlay/Card/Progress/Label"), "2");
    EXPECT_NEAR(Object::Find("VideoOverlay/Card/Progress/Fill")->GetComponent<Image>()->fillAmount, 0.25f, 0.02f);
    // 130 frames in all are about 2.17 s, just past the end of the video, where Skip gives way to
    // Close.
    Frames(100);
    EXPECT_FALSE(Object::Find("VideoOverlay/Card/Skip"));
    Tap("VideoOverlay/Card/Close");
    EXPECT_EQ(watched, true);
    EXPECT_FALSE(Object::Find("VideoOverlay"));

    watched.reset();
    dialogs.PlayVideo(5.0, [&](bool toEnd) { watched = toEnd; });
    // One second of five, so Skip ends the video early and the callback is told false.
    Frames(60);
    Tap("VideoOverlay/Card/Skip");
    EXPECT_EQ(watched, false);
    EXPECT_FALSE(Object::Find("VideoOverlay"));
}

} // namespace
