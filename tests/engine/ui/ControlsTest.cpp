/*
 * Builds small interface scenes on a 1920x1080 canvas, works their controls and checks both the
 * state they keep and what they show. Input comes as taps at canvas points or as typed keys, and
 * some tests call a control directly instead. Where a change is picked up by the control's update,
 * the test runs Frames before looking; where it must hold at once, the check follows with no frame
 * between. Expected numbers come from the panel sizes given in each test.
 */
#include "base/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace {

class ControlsTest : public UiTest {};

/// Counts the taps that a binding by name reaches.
class TapCounter : public Component {
public:
    int taps = 0;
    void Count() { ++taps; }
    // The component and operation names given here are the ones that the binding string
    // "TapCounter.Count" is resolved by in the copied button test.
    AUTHORED(TapCounter)
    OPERATIONS(TapCounter, Count)
};
REGISTER(TapCounter)

TEST_F(ControlsTest, ToggleGroupKeepsOneOn) {
    auto canvas = MakeCanvas(1920, 1080);
    auto group = canvas->AddComponent<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    std::vector<bool> changes;
    for (int i = 0; i < 3; ++i) {
        // The toggles stand in a row centred at x = 100, 300 and 500, each 100 wide, so a tap at
        // {300, 100} lands on the second one alone.
        auto o = Panel(canvas, "T", {0, 0}, {0, 0}, {100.0f + 200 * i, 100}, {100, 100});
        auto check = Panel(o, "Check", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
        auto t = o->AddComponent<Toggle>();
        t->graphic = check->GetComponent<Image>();
        t->SetGroup(group);
        toggles.push_back(t);
    }
    // Only the second toggle is listened to, so switching the first on in code leaves no entry in
    // the list.
    toggles[1]->onValueChanged.Add([&](bool on) { changes.push_back(on); });
    toggles[0]->SetIsOn(true);
    Tap({300, 100});
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    // A toggle shows its state by switching its graphic's whole object on or off, so the check
    // mark must not be on the toggle's own object.
    EXPECT_FALSE(toggles[0]->graphic->object().ActiveSelf());
    Tap({300, 100});
    EXPECT_TRUE(toggles[1]->isOn) << "the last one on stays on";
    group->allowSwitchOff = true;
    Tap({300, 100});
    EXPECT_FALSE(toggles[1]->isOn);
    // Three taps give two entries: the refused tap in the middle changes nothing and so must not
    // be reported.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, SliderFollowsThePointerAndMovesItsFill) {
    auto canvas = MakeCanvas(1920, 1080);
    auto track = Panel(canvas, "Slider", {0, 0}, {0, 0}, {100, 100}, {400, 40});
    // With the pivot in the corner the track spans x 100 to 500 and y 100 to 140, which makes the
    // tap and the fill easy to work out.
    track->GetComponent<RectTransform>()->pivot = {0, 0};
    auto fill = Panel(track, "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0});
    fill->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    auto slider = track->AddComponent<Slider>();
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // The tap is 132 units along a track of 400, which is 3.3 on the scale of 0 to 10, and whole
    // numbers round it to 3.
    Tap({100 + 400 * 0.33f, 120});
    EXPECT_EQ(slider->value, 3);
    // The fill has no width of its own, so its 120 comes from the slider: 3 of 10 over 400. Its
    // height follows the track through its anchors.
    EXPECT_TRUE(RectNear(ScreenRect(fill), {100, 100, 120, 40}, 0.05f));
    // A value set from code is held to the range too, so 42 ends at the maximum.
    slider->SetValue(42);
    EXPECT_EQ(slider->value, 10);
}

TEST_F(ControlsTest, ScrollbarFollowsTheContentAndScrollsIt) {
    auto canvas = MakeCanvas(1920, 1080);
    // A view of 400 over content of 1600: the bar shows a quarter, and starts at the top.
    auto view = Panel(canvas, "View", {0, 0}, {0, 0}, {500, 500}, {400, 400});
    auto content = Panel(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1600});
    auto contentRect = content->GetComponent<RectTransform>();
    // Anchored and pivoted at the top edge, the content lines up with the top of the view at
    // offset zero, and scrolling down raises its y.
    contentRect->pivot = {0.5f, 1};
    auto track = Panel(canvas, "Track", {0, 0}, {0, 0}, {900, 500}, {40, 400});
    auto handle = Panel(track, "Handle", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto bar = track->AddComponent<Scrollbar>();
    bar->handleRect = handle->GetComponent<RectTransform>();
    bar->direction = ScrollbarDirection::BottomToTop;
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    scroll->movementType = MovementType::Clamped;
    scroll->verticalScrollbar = bar;
    // Switched off and on so that the scroll rect is enabled again with its content and bar
    // already assigned.
    scroll->object().SetActive(false);
    scroll->object().SetActive(true);
    Frames();
    EXPECT_NEAR(bar->size, 0.25f, 0.01f);
    // Position 1 is the top of the content and 0 the bottom, which matches a bar running from
    // bottom to top.
    EXPECT_NEAR(bar->value, 1, 0.01f);
    Rect h = ScreenRect(handle);
    // A quarter of the 400 track.
    EXPECT_NEAR(h.height, 100, 1);
    // Moving the bar scrolls the content; scrolling the content moves the bar.
    bar->SetValue(0);
    Frames();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    Frames();
    EXPECT_NEAR(bar->value, 0.5f, 0.01f);
    // A press on the track below the handle pages towards it by one handle length.
    bar->SetValue(1);
    Frames();
    float before = bar->value;
    Rect t = ScreenRect(track);
    // The track spans y 300 to 700 and the handle at value 1 fills 600 to 700, so a tap at y 305
    // is on the track and well clear of the handle.
    Tap({t.x + 20, t.y + 5});
    EXPECT_LT(bar->value, before);
    // The handle is 100 long and has only 300 of the track left to travel, so one handle length is
    // a third of the value, not a quarter: 1 becomes about 0.667.
    EXPECT_NEAR(bar->value, 1 - 1.0f / 3, 0.02f);
}

TEST_F(ControlsTest, AListUnderAPopupGrowingFromNothingScrollsAsItWillShow) {
    auto canvas = MakeCanvas(1920, 1080);
    auto popup = Panel(canvas, "Popup", {0, 0}, {0, 0}, {500, 500}, {600, 600});
    auto view = Panel(popup, "View", {0, 0}, {0, 0}, {300, 300}, {400, 400});
    auto content = Panel(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1600});
    auto contentRect = content->GetComponent<RectTransform>();
    contentRect->pivot = {0.5f, 1};
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    scroll->movementType = MovementType::Clamped;
    // The popup's entrance starts at a zero scale; a list scrolled then lands where it will show.
    popup->transform().localScale = {0, 0, 1};
    Frames();
    // At zero scale the view and the content have no size on screen, so the position has to be
    // worked out in the layout's own units. A result taken from screen sizes would be lost or
    // wrong here.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 0.01f);
    popup->transform().localScale = {1, 1, 1};
    Frames();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 0.01f);
    // The content is 1200 taller than the view (1600 less 400), and halfway through that is 600.
    EXPECT_NEAR(contentRect->anchoredPosition.y, 600, 1);
}

TEST_F(ControlsTest, InputFieldFiltersByContentAndLimit) {
    auto canvas = MakeCanvas(1920, 1080);
    auto o = Panel(canvas, "Field", {0, 0}, {0, 0}, {200, 200}, {300, 60});
    auto labelObject = Object::Create("Text", o);
    auto label = labelObject->AddComponent<Label>();
    auto field = o->AddComponent<InputField>();
    field->textComponent = label;
    // Without blinking the caret stays in the label, so its text can be compared exactly below.
    field->caretBlinkRate = 0;
    field->contentType = ContentType::IntegerNumber;
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->onEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
    Tap({200, 200});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(Input::TextInputActive());
    // The letter and the point are dropped, leaving -1234; the sign counts towards the limit of
    // four, so the last digit is refused as well.
    Input::TypeText("-1a2.34");
    Frames();
    EXPECT_EQ(field->text, "-123");
    // The caret is added only to what the label shows and never becomes part of the field's text.
    EXPECT_EQ(label->text, "-123|");
    Input::PressKey(Key::Backspace);
    Input::ReleaseKey(Key::Backspace);
    Frames(2);
    EXPECT_EQ(field->text, "-12");
    // A fast typist's edits reach the field in one frame's events; they land in the order typed.
    Input::PressKey(Key::Backspace);
    Input::ReleaseKey(Key::Backspace);
    Input::PressKey(Key::Backspace);
    Input::ReleaseKey(Key::Backspace);
    Input::TypeText("7");
    Frames(6);
    // From -12 the two deletions leave the sign and then 7 is added. Had the text gone in first,
    // the deletions would have left -1.
    EXPECT_EQ(field->text, "-7");
    // Here a deletion falls between two pieces of text: -70, then -7, then -75. Taking the keys
    // before the text would give -05, and taking them after it -70.
    Input::TypeText("0");
    Input::PressKey(Key::Backspace);
    Input::ReleaseKey(Key::Backspace);
    Input::TypeText("5");
    Frames(4);
    EXPECT_EQ(field->text, "-75");
    Input::PressKey(Key::Return);
    Frames();
    EXPECT_FALSE(field->IsFocused());
    // Ending the edit reports the final text once; the edits before it raise nothing here.
    EXPECT_EQ(ended, std::vector<std::string>{"-75"});

    field->contentType = ContentType::Name;
    // A limit of zero means no limit: the nine characters of the name below all fit.
    field->characterLimit = 0;
    field->SetText("");
    // Only the angle brackets are dropped, not the tag as a whole, so its b stays and becomes the
    // first letter of the second word.
    field->Type("anna <b>lee");
    EXPECT_EQ(field->text, "Anna Blee") << "names take letters and capitalise words";
    field->contentType = ContentType::Password;
    field->SetText("s3<cr>t");
    // Seven characters give seven asterisks, so a password keeps the brackets that a name drops.
    // No caret follows, as the field has lost its focus.
    EXPECT_EQ(label->text, "*******");
}

} // namespace

namespace {

TEST_F(ControlsTest, ButtonBindingsReadFromContentAndDisabledSpriteShows) {
    auto canvas = MakeCanvas(1920, 1080);
    auto o = Panel(canvas, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    o->GetComponent<Image>()->sprite = "button_primary";
    auto button = o->AddComponent<Button>();
    // A binding can be written as a "Component.Operation" string or as an object with the two
    // parts apart, and one list may mix both forms.
    button->GetComponentType().readFields(
        *button, ParseJson(R"({"onClick": ["Image.SetNativeSize", {"component": "Button", "operation": "Press"}],
                              "spriteState": {"disabledSprite": "button_disabled"}})"));
    ASSERT_EQ(button->onClick.calls.Count(), 2);
    EXPECT_EQ(button->onClick.calls[0].component, "Image");
    EXPECT_EQ(button->onClick.calls[1].operation, "Press");
    // A single string stands for a list of one and replaces the earlier calls. The sprite state is
    // absent from this read and keeps its value, which the disabled sprite checked below relies
    // on.
    button->GetComponentType().readFields(*button, ParseJson(R"({"onClick": "Toggle.SetIsOn"})"));
    EXPECT_EQ(button->onClick.calls.Count(), 1);
    EXPECT_THROW(PersistentCall::Parse("NoOperation"), FormatError);

    button->interactable = false;
    Frames();
    EXPECT_EQ(o->GetComponent<Image>()->sprite, "button_disabled");
    button->interactable = true;
    Frames();
    // The button's own sprite is named nowhere in its sprite state, so the control has to remember
    // it while the disabled one shows.
    EXPECT_EQ(o->GetComponent<Image>()->sprite, "button_primary");
}

TEST_F(ControlsTest, AControlEnabledBetweenFramesIsDrawnInItsStateFromItsFirstFrame) {
    // As the loading overlay's bar, a slider that takes no input, is shown by a routine after the frame's updates:
    // the frame's drawing comes before the next Update.
    auto canvas = MakeCanvas(1920, 1080);
    auto o = Panel(canvas, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 48});
    o->GetComponent<Image>()->sprite = "bar_back";
    // Hidden before the slider is added, so that the slider is first enabled by the later
    // SetActive, with its settings already made.
    o->SetActive(false);
    auto slider = o->AddComponent<Slider>();
    slider->interactable = false;
    slider->spriteState.disabledSprite = "bar_disabled";
    Frames();
    o->SetActive(true);
    auto image = o->GetComponent<Image>();
    // No frame runs between showing the object and this check, so enabling the control must apply
    // its look by itself.
    EXPECT_EQ(image->tint, slider->colors.disabledColor);
    EXPECT_EQ(image->sprite, "bar_disabled");
    // The next Update keeps it so, and a hidden control comes back in its state again.
    Frames();
    EXPECT_EQ(image->tint, slider->colors.disabledColor);
    o->SetActive(false);
    // Hiding the control puts the tint back to white, so showing it again has to set the disabled
    // colour anew.
    EXPECT_EQ(image->tint, Color::White());
    o->SetActive(true);
    EXPECT_EQ(image->tint, slider->colors.disabledColor);
}

TEST_F(ControlsTest, ACopiedButtonStillReachesTheComponentAboveItsOriginal) {
    auto canvas = MakeCanvas(1920, 1080);
    auto screen = Panel(canvas, "Screen", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto counter = screen->AddComponent<TapCounter>();
    auto row = Panel(screen, "Row", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto o = Panel(row, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // The binding names a component but no object. It is looked for from the button upwards, and
    // here it is found on the screen, two levels above.
    o->AddComponent<Button>()->onClick.AddPersistent("TapCounter.Count");
    auto overlay = MakeCanvas(1920, 1080);
    auto copy = Instantiate(row, overlay);
    // The overlay has no counter above the copied row, so the copy's bindings are told to search
    // from where the original row stands.
    AnchorCopiedBindings(copy, row);
    copy->FindChild("Button")->GetComponent<Button>()->Press();
    EXPECT_EQ(counter->taps, 1);
    // A copy left unanchored looks above itself and finds nothing.
    auto stray = Instantiate(row, overlay);
    stray->FindChild("Button")->GetComponent<Button>()->Press();
    EXPECT_EQ(counter->taps, 1);
}

} // namespace

namespace {

/// A button asked again after its canvas groups changed answers by the groups as they are now.
TEST_F(ControlsTest, AButtonFollowsTheCanvasGroupsAboveItAsTheyChange) {
    struct Case {
        const char* what;
        void (*change)(Object& outer, Object& inner);
        bool interactable;
    };
    // The inner object already has one group when the case that adds a blocking group runs, so it
    // ends with two, and either of them can block.
    const Case cases[] = {
        {"nothing changed", [](Object&, Object&) {}, true},
        {"the outer group blocks", [](Object& o, Object&) { o.GetComponent<CanvasGroup>()->interactable = false; },
         false},
        {"the inner group ignores a blocking outer one",
         [](Object& o, Object& i) {
             o.GetComponent<CanvasGroup>()->interactable = false;
             i.GetComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         true},
        {"a blocking group disabled",
         [](Object&, Object& i) {
             auto g = i.GetComponent<CanvasGroup>();
             g->interactable = false;
             // A disabled group counts as absent, even though its own flag still says no.
             g->SetEnabled(false);
         },
         true},
        {"a blocking group added", [](Object&, Object& i) { i.AddComponent<CanvasGroup>()->interactable = false; },
         false},
        {"moved out from under a blocking group",
         [](Object& o, Object& i) {
             o.GetComponent<CanvasGroup>()->interactable = false;
             // The outer object's parent is the canvas, which has no group, so nothing above the
             // button blocks it any more.
             i.FindChild("Button")->SetParent(o.Parent());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto canvas = MakeCanvas(1920, 1080);
        auto outer = Panel(canvas, "Outer", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        outer->AddComponent<CanvasGroup>();
        auto inner = Panel(outer, "Inner", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        inner->AddComponent<CanvasGroup>();
        auto button = Panel(inner, "Button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100})->AddComponent<Button>();
        Frames();
        // Asking once before the change matters: an answer kept from here would be out of date by
        // the next question, which comes without a frame between.
        ASSERT_TRUE(button->IsInteractable());
        c.change(*outer, *inner);
        EXPECT_EQ(button->IsInteractable(), c.interactable);
        // The button's own flag is left on, so its answer must equal what the groups alone allow.
        EXPECT_EQ(button->IsInteractable(), GroupsAllowInteraction(button->object()));
        DestroyImmediate(canvas);
    }
}

} // namespace
