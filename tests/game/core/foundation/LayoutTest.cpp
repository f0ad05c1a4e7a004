/*
 * Builds small scenes by hand and checks what the layout and widget components leave on them:
 * positions, sizes, anchors, texts and opened addresses. Several components act when their object
 * becomes active, so their tests add them to an inactive root, fill in the fields and only then
 * activate it. Behaviour that takes time is driven with Engine::RunFrame, and canvas geometry is
 * refreshed with Canvas::UpdateAll. Screen size, pointer input and the installed services are
 * global state, so the tests that depend on them set them first.
 */
#include "FoundationFixture.h"
#include "base/Json.h"
#include "engine/core/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/foundation/layout/CanvasScalingModifier.h"
#include "game/core/foundation/layout/CharacterColorSet.h"
#include "game/core/foundation/layout/CoverParent.h"
#include "game/core/foundation/layout/CustomLayout.h"
#include "game/core/foundation/layout/RectTransformExtension.h"
#include "game/core/foundation/widgets/ClickableText.h"
#include "game/core/foundation/widgets/SmallComponents.h"
#include "game/core/foundation/widgets/TarvoStandaloneInputModule.h"
#include "game/core/foundation/widgets/TarvoUtilities.h"

#include <gtest/gtest.h>

using com::tarvo::qel::tools::CustomLayout;
using Tarvo::Extension::RectTransformExtension;

namespace {
Ref<RectTransform> MakeRect(const std::string& name, const Ref<Object>& parent = {}) {
    return Object::Create(name, parent)->AddComponent<RectTransform>();
}

/// Opens nothing; remembers what it was asked to open.
struct OpeningDevice : foundation_test::TestDevice {
    std::vector<std::string> opened;
    bool OpenUrl(std::string_view url) override {
        // Stored as a string of its own, because the view may not outlive the call.
        opened.emplace_back(url);
        return true;
    }
};
} // namespace

TEST(CustomLayout, PacksTheVisibleItemsAndSizesTheContainer) {
    auto root = Object::Create("Bar");
    // Activation does the first packing, so contentRect, width and the items have to be in place
    // before the root is switched on.
    root->SetActive(false);
    auto layout = root->AddComponent<CustomLayout>();
    layout->contentRect = root->AddComponent<RectTransform>();
    layout->width = 100;
    for (const char* name : {"a", "b", "c"})
        layout->items.push_back(MakeRect(name, root));
    int hidden = 0;
    layout->onLayoutDisable.Add([&hidden] { ++hidden; });
    root->SetActive(true);
    // Counting restarts here, so the last check sees only what hiding the items causes, whatever
    // activation reported.
    hidden = 0;
    // With a width of 100 each visible item takes up 120 of the container: three give 360, with
    // places at 10, 10 + 120 and 10 + 240.
    EXPECT_EQ(layout->contentRect->sizeDelta.x, 360);
    std::vector<float> xs;
    for (const auto& item : layout->items)
        xs.push_back(item->anchoredPosition.x);
    EXPECT_EQ(xs, (std::vector<float>{10, 130, 250}));
    layout->items[1]->object().SetActive(false);
    EXPECT_EQ(layout->items[2]->anchoredPosition.x, 250) << "hiding an item leaves the places";
    // Hiding an item does not repack, but showing one does. With item 1 still hidden, item 2 moves
    // into the second place at 130 and the container shrinks to 2 × 120 = 240.
    layout->items[0]->object().SetActive(false);
    layout->items[0]->object().SetActive(true);
    EXPECT_EQ(layout->items[2]->anchoredPosition.x, 130);
    EXPECT_EQ(layout->contentRect->sizeDelta.x, 240);
    layout->items[0]->object().SetActive(false);
    layout->items[2]->object().SetActive(false);
    // Of the five visibility changes since the reset only one gives a notice, and only the last of
    // them leaves no item visible.
    EXPECT_EQ(hidden, 1);
}

TEST(RectTransformExtension, SizesFromEdgesAndAroundThePivot) {
    auto parent = MakeRect("Parent");
    parent->SetSizeDelta({400, 200});
    auto child = MakeRect("Child", parent->ObjectRef());
    // The fraction is taken of the parent's width, 0.05 × 400 = 20, and the strip is held to the
    // right edge (anchorMin.x is 1) while its height still spans the full 200.
    RectTransformExtension::setSizeFromRight(*child, 0.05f);
    EXPECT_FLOAT_EQ(child->Size().x, 20);
    EXPECT_FLOAT_EQ(child->Size().y, 200);
    EXPECT_EQ(child->anchorMin, (Vec2{1, 0}));
    // Here the fraction applies to the parent's height: 0.5 × 200 = 100.
    RectTransformExtension::setSizeFromTop(*child, 0.5f);
    EXPECT_FLOAT_EQ(child->Size().y, 100);
    // Starting from the stretched rectangle, a width of 300 leaves 400 - 300 = 100 spare, split
    // evenly around the central pivot, so the left offset is 50.
    RectTransformExtension::setFullSize(*child);
    RectTransformExtension::setSize(*child, {300, 100});
    EXPECT_FLOAT_EQ(child->Size().x, 300);
    EXPECT_FLOAT_EQ(child->OffsetMin().x, 50);
}

TEST(RectTransformExtension, ScreenRectanglesOfAnOverlayCanvasAndACameraCanvasWithoutCamera) {
    Screen::SetSize(800, 600);
    auto canvas = Object::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    auto overlay = canvas->AddComponent<Canvas>();
    auto a = MakeRect("A", canvas);
    // With anchors and pivot at the lower left, anchoredPosition is the lower left corner itself,
    // so A covers x 100 to 300 and y 100 to 200.
    a->anchorMin = a->anchorMax = {0, 0};
    a->pivot = {0, 0};
    a->anchoredPosition = {100, 100};
    a->SetSizeDelta({200, 100});
    auto b = MakeRect("B", canvas);
    b->anchorMin = b->anchorMax = {0, 0};
    b->pivot = {0, 0};
    b->anchoredPosition = {250, 150};
    b->SetSizeDelta({100, 100});
    Canvas::UpdateAll();
    Rect r = RectTransformExtension::getScreenRect(*a);
    EXPECT_NEAR(r.x, 100, 0.5f);
    EXPECT_NEAR(r.width, 200, 0.5f);
    EXPECT_TRUE(RectTransformExtension::inScreenRect(*a, Vec2{150, 150}));
    EXPECT_FALSE(RectTransformExtension::inScreenRect(*a, Vec2{350, 150}));
    // B covers x 250 to 350 and y 150 to 250, so it shares x 250 to 300 and y 150 to 200 with A.
    // Moved to x 400, it begins beyond A's right edge at 300.
    EXPECT_TRUE(RectTransformExtension::inScreenRect(*a, *b));
    b->anchoredPosition = {400, 150};
    Canvas::UpdateAll();
    EXPECT_FALSE(RectTransformExtension::inScreenRect(*a, *b));
    // A camera canvas without its camera answers nothing.
    overlay->renderMode = RenderMode::ScreenSpaceCamera;
    EXPECT_FALSE(RectTransformExtension::inScreenRect(*a, Vec2{150, 150}));
}

TEST(CustomLayoutSpriteRenderer, RowsPlaceSlotsAndSizeTheBackgroundWithinItsBounds) {
    auto root = Object::Create("Row");
    root->SetActive(false);
    auto row = root->AddComponent<CustomLayoutSpriteRenderer>();
    row->BgImage = Object::Create("Bg", root)->AddComponent<SpriteRenderer>();
    for (int i = 0; i < 3; ++i) {
        auto slot = Object::Create("Slot", root);
        auto holder = Object::Create("Holder", slot);
        auto icon = Object::Create("Icon", holder)->AddComponent<SpriteRenderer>();
        icon->sprite = "coin";
        row->ImageList.push_back(icon);
    }
    // A hidden icon must take neither a place nor any width in the first alignment.
    row->ImageList[2]->object().SetActive(false);
    root->SetActive(true);
    row->CallAligner();
    // The aligner moves the slot, which is two levels above the icon, so the position is read from
    // the icon's grandparent.
    auto slotX = [&](int i) { return row->ImageList[i]->object().Parent()->Parent()->transform().localPosition.x; };
    // Slots stand 3.5 apart starting at 1, which gives 1, 4.5 and, once the third is shown, 8.
    EXPECT_FLOAT_EQ(slotX(0), 1);
    EXPECT_FLOAT_EQ(slotX(1), 4.5f);
    EXPECT_FLOAT_EQ(row->RectSize, 8.5f);
    EXPECT_FLOAT_EQ(row->BgImage->size.x, 8.5f);
    // Showing the third realigns by itself; the bound caps the background.
    row->maxSize = 10;
    row->ImageList[2]->object().SetActive(true);
    EXPECT_FLOAT_EQ(slotX(2), 8);
    // Another step of 3.5 would take the width from 8.5 to 12, which is over maxSize, so it stops
    // at 10.
    EXPECT_FLOAT_EQ(row->BgImage->size.x, 10);
}

TEST(ClickableText, LinksAreShortenedAndOpenOnlyWhenListed) {
    std::string thirty = "https://example.org/abcdefghij";
    ASSERT_EQ(thirty.size(), 30u);
    // Of the 30 characters the first 9 and the last 16 are kept around three dots, 28 in all. The
    // link attribute still carries the whole address.
    EXPECT_EQ(ClickableText::ShortLink(thirty),
              "<#7f7fe5><u><link=\"" + thirty + "\">https://e...e.org/abcdefghij</link></u></color>");
    std::string twentyEight = "https://example.org/abcdefgh";
    // An address of 28 characters is shown whole.
    EXPECT_NE(ClickableText::ShortLink(twentyEight).find(">" + twentyEight + "<"), std::string::npos);

    foundation_test::Services s;
    OpeningDevice device;
    GameServiceSet set;
    set.device = &device;
    // Installed after Services, so that links are opened through this test's device.
    GameServices::Install(set);
    auto text = Object::Create("Help")->AddComponent<ClickableText>();
    text->textMessage = text->object().AddComponent<Label>();
    text->textMessage->SetText("Mail us or see www.example.com today");
    text->ListOfUrl = {{"www.example.com", "https://example.com/help"}};
    // The label is rewritten while the frame runs, so its text and ListOfUrl must be filled in
    // before.
    Engine::RunFrame(0.01f);
    EXPECT_EQ(text->textMessage->GetText(), "Mail us or see " + ClickableText::ShortLink("www.example.com") + " today");
    // The clicked text is a key into ListOfUrl: the listed one opens the address it maps to, not
    // the text itself, and the unlisted one opens nothing.
    text->textMessage->linkClicked("www.example.com");
    text->OnLinkClicked("www.other.com");
    EXPECT_EQ(device.opened, std::vector<std::string>{"https://example.com/help"});
}

TEST(SmallComponents, AToastHidesItselfAndACounterCountsUp) {
    auto toast = Object::Create("Toast")->AddComponent<PopUpToast>();
    auto label = Object::Create("Text", toast->ObjectRef())->AddComponent<Label>();
    toast->ShowUpWithtext("Saved");
    EXPECT_EQ(label->GetText(), "Saved");
    // The added time keeps the toast up at 11 × 0.25 = 2.75 s, and two more frames, at 3.25 s,
    // find it hidden. deactivateTime then reads 2, so the addition does not carry over to the next
    // showing.
    toast->IncrementTimer();
    for (int i = 0; i < 11; ++i)
        Engine::RunFrame(0.25f);
    EXPECT_TRUE(toast->object().ActiveSelf());
    for (int i = 0; i < 2; ++i)
        Engine::RunFrame(0.25f);
    EXPECT_FALSE(toast->object().ActiveSelf());
    EXPECT_EQ(toast->deactivateTime, 2);

    auto item = Object::Create("Reward")->AddComponent<MiscProgressionItem>();
    item->countText = Object::Create("Count", item->ObjectRef())->AddComponent<Label>();
    item->count = 5;
    item->StartRoutine(item->RunCounter());
    std::vector<std::string> shown;
    // The 100 frames give the counter 2 s. Only changes of text are recorded, so the list shows
    // that no number is skipped or repeated, beginning with the still empty label.
    for (int i = 0; i < 100; ++i) {
        Engine::RunFrame(0.02f);
        if (shown.empty() || shown.back() != item->countText->GetText()) shown.push_back(item->countText->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"", "+1", "+2", "+3", "+4", "+5"}));
}

TEST(CharacterColorSet, ListedCharactersTakeTheirColourAndOthersTheDefault) {
    auto set =
        FromJson<Tarvo::CharacterColorSet>(R"({"CharColorSet":[{"character":"a","color":{"r":1,"g":0,"b":0,"a":1}}]})");
    // The lookup is made from the loaded list in OnLoaded, so it has to run before the set is
    // indexed.
    set.OnLoaded();
    EXPECT_EQ(set["a"], (Color{1, 0, 0, 1}));
    EXPECT_EQ(set["b"], (Color{0.5f, 0.5f, 0.5f, 1}));
    set.Init();
    EXPECT_EQ(set.CharColorSet.size(), 26u);
    // Init has already listed "a" among its 26 entries. A second one is a duplicate key, which
    // OnLoaded refuses by throwing instead of letting either colour win.
    set.CharColorSet.push_back({"a", Color::White()});
    EXPECT_THROW(set.OnLoaded(), KeyError);
}

TEST(CanvasScalingModifier, WideScreensAreTreatedAsPhones) {
    // 1920 / 1080 is about 1.78 and selects 1, while 2048 / 1536 is about 1.33 and selects 0. The
    // scaler starts at 0.5, so an untouched value would fail both cases.
    for (auto [width, height, match] : {std::tuple{1920.0f, 1080.0f, 1.0f}, {2048.0f, 1536.0f, 0.0f}}) {
        Screen::SetSize(width, height);
        auto root = Object::Create("Canvas");
        root->SetActive(false);
        auto modifier = root->AddComponent<CanvasScalingModifier>();
        modifier->canvasScaler = root->AddComponent<CanvasScaler>();
        modifier->canvasScaler->matchWidthOrHeight = 0.5f;
        root->SetActive(true);
        EXPECT_EQ(modifier->canvasScaler->matchWidthOrHeight, match) << width;
    }
}

TEST(CoverParent, GrowsToCoverItsParentKeepingItsShapeAndFollowsAResize) {
    auto root = Object::Create("Screen");
    root->SetActive(false);
    auto screen = root->AddComponent<RectTransform>();
    // With both anchors on one point, sizeDelta is the real size, so the loop can resize the
    // screen by assigning it.
    screen->anchorMin = {0, 0};
    screen->anchorMax = {0, 0};
    auto film = Object::Create("Film", root);
    film->AddComponent<RectTransform>()->sizeDelta = {1920, 1080};
    auto cover = film->AddComponent<CoverParent>();
    // 16:9 as authored, 20:9 crops top and bottom, 4:3 crops the sides, and a small screen never shrinks it.
    for (auto [parent, expected] : {std::pair{Vec2{1920, 1080}, Vec2{1920, 1080}},
                                    {Vec2{2400, 1080}, Vec2{2400, 1350}},
                                    {Vec2{1440, 1080}, Vec2{1920, 1080}},
                                    {Vec2{960, 540}, Vec2{1920, 1080}},
                                    {Vec2{1920, 1440}, Vec2{2560, 1440}}}) {
        screen->sizeDelta = parent;
        if (!root->ActiveSelf()) root->SetActive(true);
        // The scale is the larger of the two side ratios, but at least 1: 2400 / 1920 = 1.25 makes
        // the height 1080 × 1.25 = 1350, and 1440 / 1080 = 4/3 makes the width 2560. Each fit
        // starts from the authored size; otherwise the third case would stay 2400 wide.
        cover->Fit();
        EXPECT_EQ(film->GetComponent<RectTransform>()->sizeDelta, expected) << parent.x << "x" << parent.y;
    }
}

TEST(TarvoStandaloneInputModule, NamesTheObjectUnderThePointer) {
    Screen::SetSize(800, 600);
    auto canvas = Object::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto panel = Object::Create("Panel", canvas);
    auto rect = panel->AddComponent<RectTransform>();
    Tarvo::Extension::RectTransformExtension::setFullSize(*rect);
    panel->AddComponent<Image>();
    // Pointer 3 has not been pressed, so there is no object to name.
    EXPECT_FALSE(Tarvo::TarvoStandaloneInputModule::SceneObjectUnderPointer(3));
    Input::PressPointer(0, {100, 100});
    // The press has to be processed by a frame before the object under it is known.
    Engine::RunFrame(0.02f);
    EXPECT_EQ(Tarvo::TarvoStandaloneInputModule::SceneObjectUnderPointer(), panel);
}

TEST(TarvoUtilities, TheStorePageCarriesThePackageAndShowsAllReviews) {
    OpeningDevice device;
    GameServiceSet set;
    set.device = &device;
    set.storeHost = "https://store.test";
    set.packageId = "com.example.game";
    GameServices::Install(set);
    Tarvo::TarvoUtilities::RequestStoreReview(false);
    EXPECT_EQ(device.opened, std::vector<std::string>{
                                 "https://store.test/store/apps/details?id=com.example.game&showAllReviews=true"});
}
