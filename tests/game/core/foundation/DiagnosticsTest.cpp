/*
 * Checks the diagnostic helpers: the frame-rate audit, the debug log, the developer settings, the
 * click handler and the shot loader. Time comes from the step passed to each engine frame, so
 * rates and intervals follow from frame counts and not from the machine's speed. Components that
 * read their fields on activation are built on an inactive object, filled in and then activated.
 * Log checks read the queue that the debug classes write to.
 */
#include "FoundationFixture.h"
#include "base/Json.h"
#include "engine/core/Engine.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/diagnostics/FPSAuditing.h"
#include "game/core/foundation/diagnostics/GameSceneClickHandle.h"
#include "game/core/foundation/diagnostics/ShotLoadHandler.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <gtest/gtest.h>

namespace {
// The audit takes a function that returns its settings, and the tests assign this one directly.
// Everything except the switch keeps its default.
FpsAuditSettings Enabled() {
    FpsAuditSettings settings;
    settings.isFpsAuditEnabled = true;
    return settings;
}

void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i)
        Engine::RunFrame(seconds);
}
} // namespace

TEST(FPSAuditing, SamplesASteadyRateFromTheStartOfTheAudit) {
    FPSAuditing audit;
    audit.FpsAuditConfig = Enabled;
    // Ten frames of 3 seconds are a third of a frame per second. Were they counted into the first
    // sample, the minimum would fall far below 58.
    Frames(10, 3.0f); // a slow stretch before the level, outside any audit
    audit.FpsAuditingStart();
    // 630 frames at 1/60 second make 10.5 seconds. At one sample a second that is ten samples, and
    // nine are allowed for rounding in the summed steps.
    Frames(630, 1.0f / 60);
    audit.FpsAuditingEnd();
    ASSERT_GE(audit.Samples().size(), 9u);
    EXPECT_LE(audit.Samples().size(), 10u);
    EXPECT_GE(audit.MinFPS(), 58) << "the first sample counts only the audit's own frames";
    EXPECT_LE(audit.MaxFPS(), 61);
    EXPECT_NEAR(audit.AvgFPS(0), 60, 2);
    auto samples = audit.Samples().size();
    Frames(120, 1.0f / 60);
    EXPECT_EQ(audit.Samples().size(), samples) << "the end stops the sampling";
}

TEST(FPSAuditing, ALowRateIsReportedOncePerThresholdInterval) {
    FPSAuditing audit;
    audit.FpsAuditConfig = Enabled;
    int reports = 0;
    audit.onLowFpsThreshold = [&reports] { ++reports; };
    audit.FpsAuditingStart();
    Frames(810, 0.05f); // 20 frames per second for 40.5 seconds
    // Two evenly spaced reports in 40.5 seconds put the default interval above 13.5 and at most
    // 20.25 seconds.
    EXPECT_EQ(reports, 2);
    audit.FpsAuditingEnd();
    Frames(500, 0.05f);
    EXPECT_EQ(reports, 2);
}

TEST(FPSAuditing, AThresholdCheckWithoutSamplesReportsAndAHighRateDoesNot) {
    FPSAuditing audit;
    auto settings = Enabled();
    settings.fpsInterval = 100;
    settings.fpsCriticalThresholdInterval = 2;
    // Captures by reference, so the change to `settings` further down reaches the audit without
    // assigning a new function.
    audit.FpsAuditConfig = [&settings] { return settings; };
    int reports = 0;
    audit.onLowFpsThreshold = [&reports] { ++reports; };
    audit.FpsAuditingStart();
    // 150 frames are 2.5 seconds: past the threshold check at 2 seconds, but far short of the
    // first sample at 100. The check therefore finds no samples, and their average of 0 counts as
    // a low rate.
    Frames(150, 1.0f / 60);
    EXPECT_EQ(reports, 1) << "no sample averages to 0";
    audit.FpsAuditingEnd();
    settings.fpsInterval = 1;
    reports = 0;
    audit.FpsAuditingStart();
    // Five seconds cover the checks at 2 and 4 seconds, now with samples near 60 to average.
    Frames(300, 1.0f / 60);
    EXPECT_EQ(reports, 0);
}

TEST(FPSAuditing, DisabledAuditsAnswerMinusOneAndLogNothing) {
    FPSAuditing audit;
    // No settings function has been assigned yet, and the audit then behaves as disabled.
    audit.FpsAuditingStart();
    Frames(120, 1.0f / 60);
    EXPECT_EQ(audit.MaxFPS(), -1);
    EXPECT_EQ(audit.MinFPS(), -1);
    EXPECT_EQ(audit.AvgFPS(0), -1);
    EXPECT_TRUE(QelDebug::Queue().empty());
    audit.FpsAuditConfig = Enabled;
    // Once enabled, the answer without samples is 0, so -1 tells a disabled audit from an empty
    // one.
    EXPECT_EQ(audit.MaxFPS(), 0);
    EXPECT_EQ(audit.AvgFPS(5), 0);
}

TEST(Debug2, ColouredLinesGoToTheLogWhileDebugIsShown) {
    Debug2::LogColRed("x");
    Debug2::Log(3);
    Debug2::ifShowDebug = false;
    Debug2::LogColBlue("hidden");
    ASSERT_EQ(QelDebug::Queue().size(), 2u);
    EXPECT_EQ(QelDebug::Queue()[0].logMessage, "QEL: <color=\"red\">x</color>");
    EXPECT_EQ(QelDebug::Queue()[1].logMessage, "QEL: 3");
}

TEST(DevSettings, TheReleaseSettingsOverlayTheDefaults) {
    foundation_test::Services s;
    s.files.Write("config/dev.json", R"({"showDebug":true,"ifKitchenCheatOn":true})");
    s.files.Write("config/release.json", R"({"showDebug":false,"ifKitchenCheatOn":false})");
    EXPECT_FALSE(DevSettings::IsCheatEnable());
    auto holder = Object::Create("Dev");
    // Adding the component to an active object would start it before the two file names below are
    // set.
    holder->SetActive(false);
    auto settings = holder->AddComponent<DevSettings>();
    settings->devSettingsFile = "config/dev.json";
    settings->releaseSettingsFile = "config/release.json";
    holder->SetActive(true);
    EXPECT_EQ(settings->buildType, BuildType::Release);
    // The two files disagree on `showDebug`, so false shows that the release file won. Neither
    // names `useAssetBundle` or `showGdprPopup`, so those two show the built-in defaults.
    EXPECT_FALSE(settings->data.showDebug);
    EXPECT_TRUE(settings->data.useAssetBundle);
    EXPECT_FALSE(settings->data.showGdprPopup);
    EXPECT_FALSE(DevSettings::IsCheatEnable());
    auto second = Object::Create("Again")->AddComponent<DevSettings>();
    Engine::RunFrame(0.01f);
    // A second settings component is removed within a frame. Its reference then tests false, and
    // `instance` still points to the first.
    EXPECT_FALSE(second);
    EXPECT_EQ(DevSettings::instance, settings);
}

TEST(DevSettings, TheShippedSettingsNameEveryFlagAndReleaseHasNoCheats) {
    platform::DiskFileStore content(std::string(PANTROVA_SOURCE_DIR) + "/content",
                                    platform::DiskFileStore::Access::ReadOnly);
    for (const char* name : {"DevSettings", "DevSettingsWithoutAssetBundle", "ReleaseSettings"}) {
        auto text = content.Read(std::string("config/devsettings/") + name + ".json");
        ASSERT_TRUE(text) << name;
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): asserted above
        EXPECT_EQ(ParseJson(*text).Keys().size(), 25u) << name;
    }
    auto release = FromJson<DevSettingsData>(content.Read("config/devsettings/ReleaseSettings.json").value_or(""));
    EXPECT_FALSE(release.ifKitchenCheatOn);
    EXPECT_FALSE(release.showDebug);
    EXPECT_TRUE(release.useStorage);
    EXPECT_FALSE(
        FromJson<DevSettingsData>(content.Read("config/devsettings/DevSettingsWithoutAssetBundle.json").value_or(""))
            .useAssetBundle);
}

TEST(GameSceneClickHandle, ClicksRunTheCallbacksInOrderWhileInteractable) {
    auto handle = Object::Create("Stove")->AddComponent<GameSceneClickHandle>();
    std::string calls;
    // Kept in a variable because the same delegate is needed again to unregister it.
    Delegate<> first = [&calls] { calls += "a"; };
    handle->RegisterCallback(first);
    handle->RegisterCallback([&calls] { calls += "b"; });
    PointerEvent click;
    handle->OnPointerClick(click);
    // Takes the first click callback out again. The three clicks add "ab", then "b", then nothing
    // once `interactable` is off, which makes "abb".
    handle->UnRegisterSwipeCallback(first);
    handle->OnPointerClick(click);
    handle->interactable = false;
    handle->OnPointerClick(click);
    EXPECT_EQ(calls, "abb");
}

TEST(ShotLoadHandler, HidingEmptiesTheListedRenderersAndAnUnknownSpriteLeavesItsRendererAsItWas) {
    auto view = Object::Create("Shots");
    view->SetActive(false);
    auto handler = view->AddComponent<ShotLoadHandler>();
    auto kept = Object::Create("Kept")->AddComponent<SpriteRenderer>();
    auto listed = Object::Create("Listed")->AddComponent<SpriteRenderer>();
    kept->sprite = "earlier";
    listed->sprite = "shown";
    handler->spriteRenderers = {listed};
    // Pairs a sprite name with the renderer that should receive it. This name matches nothing, so
    // the renderer must keep "earlier".
    handler->nextShotRenderers = {{"no_such_sprite", kept}};
    view->SetActive(true);
    // A few frames give the loader time to look for the sprite and give up.
    for (int i = 0; i < 3; ++i)
        Engine::RunFrame(1.f / 60);
    EXPECT_EQ(kept->sprite, "earlier") << "no display has that sprite";
    view->SetActive(false);
    EXPECT_EQ(listed->sprite, "");
    EXPECT_EQ(kept->sprite, "earlier") << "only the listed renderers are emptied";
}
