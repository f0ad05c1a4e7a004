/*
 * Writes YAML scenes and templates into a temporary folder, loads them through SceneLoader and
 * looks at the objects that come out. The Tally component is the probe: its fields take each kind
 * of value a file can hold, and it records what it knew when it woke and what its event called.
 * The later tests cover the loader's other uses: parsing on a worker before a load, checking a
 * file for mistakes, and listing the sprites it names. Loader and animation folders are global, so
 * the fixture points the loader at its own folder before each test.
 */
#include "engine/assets/SceneLoader.h"
#include "engine/animation/data/AnimationAssets.h"
#include "engine/assets/SceneText.h"
#include "engine/core/Engine.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ControlEvent.h"
#include "engine/ui/RectTransform.h"
#include "support/TempFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {
using testing_support::TempFolder;

// Only the names listed in AUTHORED are given as fields in files; poked and titleAtAwake are left
// out because they are results for the tests to read. Poke is listed as an operation so that a
// file can bind an event to it. Marking partner as required does not stop a load: templates below
// leave it out and are still built.
class Tally : public Component {
public:
    std::string title;
    int count = 0;
    Vec2 spot;
    Ref<Object> partner;
    Ref<Tally> other;
    List<std::string> tags;
    ControlEvent<> onClick;
    int poked = 0;
    // A copy of title made in Awake, which tells whether the loader had filled in the fields
    // before the component woke.
    std::string titleAtAwake;

    void Poke(int by) { poked += by; }
    void Click() { onClick.Invoke(*this); }

protected:
    void Awake() override { titleAtAwake = title; }

    AUTHORED(Tally, title, count, spot, partner, other, tags, onClick)
    OPERATIONS(Tally, Poke)
    FIELD_MARKS(Tally, Required(partner))
};
REGISTER(Tally)

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override { SceneLoader::SetContentFolder(folder.Path()); }
    // Creates the folders on the way, and replaces a file that is already there. The stream is a
    // temporary, so the text is flushed and the file closed before the call returns and the loader
    // can read it.
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(folder / relative).parent_path());
        std::ofstream(folder / relative) << text;
    }
    // Only SceneError is turned into text; another kind of exception goes through and fails the
    // test. A load that succeeds gives "no error", which then shows up in the failed comparison.
    std::string ErrorOf(const std::string& templatePath) {
        try {
            SceneLoader::Instantiate(templatePath);
        } catch (const SceneError& e) {
            return e.what();
        }
        return "no error";
    }
    TempFolder folder;
};

TEST_F(LoaderTest, TemplatesTakeParametersAndReferencesPointForwardWithinTheirFile) {
    // $Face names an object declared further down, so references can be resolved only after the
    // whole file's objects exist. The same name fills a Ref<Object> with the object and a
    // Ref<Tally> with its component: the field's type decides.
    Write("kit/Card.yaml", R"(params: { title: Untitled, count: 1 }
name: Card
components:
  Tally: { title: $title, count: $count, partner: $Face, other: $Face }
children:
  - { name: Face, at: [3, 4], components: { Tally: { title: face, partner: $Card } } }
)");
    // Left gives a parameter and keeps the default count of 1. Right gives none and instead adds
    // fields to the template's Tally, which keeps the title "Untitled". $Left is looked up in this
    // file, not in the template.
    Write("scenes/Hall.yaml", R"(
- name: Hall
  children:
    - { name: Left, use: kit/Card, with: { title: Soup }, at: [10, 20] }
    - { name: Right, use: kit/Card, components: { Tally: { spot: [5, 6], partner: $Left, tags: hot } } }
)");
    SceneManager::LoadScene("Hall");
    Engine::RunFrame(0.016f);
    Engine::RunFrame(0.016f);
    auto left = Object::Find("Hall/Left");
    auto right = Object::Find("Hall/Right");
    ASSERT_TRUE(left && right);
    auto l = left->GetComponent<Tally>();
    EXPECT_EQ(l->title, "Soup");
    EXPECT_EQ(l->titleAtAwake, "Soup");
    EXPECT_EQ(l->count, 1);
    EXPECT_TRUE(l->partner == left->FindChild("Face"));
    EXPECT_TRUE(l->other == left->FindChild("Face")->GetComponent<Tally>());
    EXPECT_FLOAT_EQ(left->transform().localPosition.x, 10);
    EXPECT_FLOAT_EQ(left->FindChild("Face")->transform().localPosition.y, 4);
    // The template's $Card still finds its root, although the scene has renamed that object to
    // Left.
    EXPECT_TRUE(left->FindChild("Face")->GetComponent<Tally>()->partner == left);
    auto r = right->GetComponent<Tally>();
    EXPECT_EQ(r->title, "Untitled");
    EXPECT_TRUE(r->partner == left);
    EXPECT_FLOAT_EQ(r->spot.y, 6);
    // A single value stands for a list of one.
    EXPECT_EQ(r->tags, List<std::string>{"hot"});
}

TEST_F(LoaderTest, InstantiatedTemplatesWakeWithTheirFieldsReadAndCallBoundOperations) {
    // The event is written on the object, and the loader finds the component that has it. One call
    // names a component of the object itself, the other reaches it through a reference to an
    // object.
    Write("kit/Button.yaml", R"(params: { by: 2 }
name: Button
components: { Tally: { title: ok, partner: $Button } }
onClick: [Tally.Poke($by), $Button.Tally.Poke(10)]
)");
    auto holder = Object::Create("Holder");
    auto b = SceneLoader::Instantiate("kit/Button", holder, ParseJson(R"({"by": 5})"));
    ASSERT_TRUE(b && b->ActiveInHierarchy());
    auto t = b->GetComponent<Tally>();
    EXPECT_EQ(t->titleAtAwake, "ok");
    t->Click();
    // The two calls add 5, from the parameter given, and 10. With the template's default of 2 the
    // sum would be 12.
    EXPECT_EQ(t->poked, 15);
    Write("kit/Hidden.yaml", "name: Hidden\nactive: false\ncomponents: { Tally: {} }\n");
    auto hidden = SceneLoader::Instantiate("kit/Hidden", holder);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(hidden->GetComponent<Tally>()->titleAtAwake, "");
    DestroyImmediate(holder);
}

TEST_F(LoaderTest, ChildrenOfAUserGoToTheTemplatesSlotAndShorthandsApplyInTheirOwnOrder) {
    // The slot is a path inside the template, so what a user adds as children lands in Content and
    // not directly under the template's root.
    Write("kit/List.yaml",
          "name: List\nslot: Inner/Content\nchildren:\n  - { name: Inner, children: [ { name: Content } ] }\n");
    Write("kit/Page.yaml", R"(name: Page
children:
  - name: Rows
    use: kit/List
    children:
      - { name: Row, size: [10, 20], anchor: stretch, components: { Tally: { partner: $Rows/Inner } } }
)");
    auto page = SceneLoader::Instantiate("kit/Page");
    // Rows is the template's root under the user's name, and Row sits in the slot. The $Rows/Inner
    // reference shows that the user's file can also reach objects that the template made.
    auto row = page->FindChild("Rows/Inner/Content/Row");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->GetComponent<Tally>()->partner == page->FindChild("Rows/Inner"));
    // `anchor: stretch` zeroes the size, but `size` comes after it whatever the order written.
    EXPECT_FLOAT_EQ(row->GetComponent<RectTransform>()->sizeDelta.y, 20);
    DestroyImmediate(page);
}

TEST_F(LoaderTest, MistakesNameTheFileTheLineAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"name: A\ncomponents:\n  Nope: {}\n", "kit/Bad.yaml:3: unknown component \"Nope\""},
        {"name: A\ncomponents:\n  Tally:\n    titel: x\n", "kit/Bad.yaml:4: Tally has no field \"titel\""},
        {"name: A\ncomponents:\n  Tally:\n    count: many\n", "kit/Bad.yaml:4: Tally.count:"},
        {"name: A\ncomponents: { Tally: { partner: $Ghost } }\n", "kit/Bad.yaml:2: no object named \"Ghost\""},
        {"name: A\nuse: kit/Missing\n", "kit/Missing.yaml:0: the file can't be read"},
        {"name: A\ncolour: red\n", "kit/Bad.yaml:2: unknown key \"colour\""},
        {"name: A\nchildren: [ { name: B }\n", "kit/Bad.yaml:"},
        {"name: A\nonClick: Tally.Poke\n", "kit/Bad.yaml:2: no component of A has the event \"onClick\""},
        {"name: A\ncomponents: { Tally: { onClick: Tally } }\n", "kit/Bad.yaml:2: Tally.onClick:"},
        {"name: A\nuse: kit/Bad\n", "templates use each other too deeply"},
    };
    for (const auto& c : cases) {
        // Every case overwrites the same file, so the loader has to notice the new text and not
        // answer from the case before.
        Write("kit/Bad.yaml", c.text);
        std::string error = ErrorOf("kit/Bad");
        // A search and not a comparison, because the listed messages may be just a part of what is
        // thrown.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "\ngave: " << error;
    }
    Write("kit/Good.yaml", "params: { a: 1 }\nname: G\n");
    Write("kit/User.yaml", "name: U\nchildren:\n  - use: kit/Good\n    with: { b: 2 }\n");
    // The mistake is placed at the line with `with` in the user's file, since the template itself
    // is in order.
    EXPECT_NE(ErrorOf("kit/User").find("kit/User.yaml:4: the template kit/Good has no parameter \"b\""),
              std::string::npos);
}

TEST_F(LoaderTest, ScenesParsedAheadLoadAsWrittenEvenWhenTheirFilesChangeOrDoNotParse) {
    Write("kit/Card.yaml", "name: Card\ncomponents: { Tally: { title: old } }\n");
    Write("kit/Bad.yaml", "name: A\nchildren: [ { name: B }\n");
    Write("scenes/Hall.yaml", "- name: Hall\n  children:\n    - { use: kit/Card }\n    - { name: Spare }\n");
    // Taken from an ordinary load before anything is parsed ahead, as the message to compare with
    // at the end.
    std::string unparsed = ErrorOf("kit/Bad");
    SceneLoader::SetContentFolder(folder.Path());
    // Leads the worker to a template it can't parse while it also has a good scene to prepare.
    Write("scenes/Aside.yaml", "- { name: Aside, children: [ { use: kit/Bad } ] }\n");
    SceneLoader::ParseScenesAhead({"Hall", "Aside"});
    // Long enough for the worker to have handed both scenes and their templates over.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The template changes after it was parsed ahead: the load reads it anew.
    Write("kit/Card.yaml", "name: Card\ncomponents: { Tally: { title: new } }\n");
    auto path = folder / "kit/Card.yaml";
    // Two writes may fall within the same tick of the file system's clock; moving the time on
    // makes the change visible for certain.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(2));
    SceneManager::LoadScene("Hall");
    Engine::RunFrame(0.016f);
    Engine::RunFrame(0.016f);
    auto card = Object::Find("Hall/Card");
    ASSERT_TRUE(card && Object::Find("Hall/Spare"));
    EXPECT_EQ(card->GetComponent<Tally>()->title, "new");
    // What the worker could not parse is reported by its use as before.
    EXPECT_EQ(ErrorOf("kit/Bad"), unparsed);
}

TEST_F(LoaderTest, AFileKnownLateHasItsTemplatesParsedAheadBesideTheScenesAskedForBefore) {
    Write("kit/Card.yaml", "name: Card\ncomponents: { Tally: { title: ahead } }\nchildren: [ { use: kit/Inner } ]\n");
    Write("kit/Inner.yaml", "name: Inner\ncomponents: { Tally: { title: ahead } }\n");
    Write("kit/Sign.yaml", "name: Sign\ncomponents: { Tally: { title: ahead } }\n");
    Write("scenes/Hall.yaml", "- { name: Hall, children: [ { use: kit/Sign } ] }\n");
    Write("downloads/Kitchen.yaml", "name: Kitchen\nchildren:\n  - { use: kit/Card }\n");
    auto kitchen = folder / "downloads/Kitchen.yaml";
    SceneLoader::ParseScenesAhead({"Hall"});
    // The file is read on this thread first, as the game reads a downloaded scene's pictures from it.
    (void)SceneLoader::SpritesNamedIn(kitchen);
    SceneLoader::ParseTemplatesAhead(kitchen);
    // Waits until the worker is done, but at most ten seconds, so that a worker that hangs fails
    // the assertion below instead of blocking the run.
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         SceneLoader::ParsingAhead() && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(SceneLoader::ParsingAhead());
    // Written anew under the same times: a template parsed on this thread now reads "late", one taken from the
    // worker keeps what it read ahead.
    for (const char* file : {"kit/Card.yaml", "kit/Inner.yaml", "kit/Sign.yaml"}) {
        auto path = folder / file;
        auto time = std::filesystem::last_write_time(path);
        std::string name = std::filesystem::path(file).stem().string();
        // Card keeps its use of Inner in the late text, so both objects would be built either way
        // and the titles alone tell which text was used.
        Write(file, "name: " + name + "\ncomponents: { Tally: { title: late } }\n" +
                        (name == "Card" ? "children: [ { use: kit/Inner } ]\n" : ""));
        std::filesystem::last_write_time(path, time);
    }
    auto built = SceneLoader::InstantiateFile(kitchen);
    auto card = Object::Find("Kitchen/Card");
    auto inner = Object::Find("Kitchen/Card/Inner");
    ASSERT_TRUE(built && card && inner);
    EXPECT_EQ(card->GetComponent<Tally>()->title, "ahead");
    // Inner is named only by Card and not by the kitchen's file, so the worker must have followed
    // templates into the templates they use.
    EXPECT_EQ(inner->GetComponent<Tally>()->title, "ahead");
    // What the scenes asked for before had parsed is kept.
    SceneManager::LoadScene("Hall");
    Engine::RunFrame(0.016f);
    Engine::RunFrame(0.016f);
    auto sign = Object::Find("Hall/Sign");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->GetComponent<Tally>()->title, "ahead");
}

TEST_F(LoaderTest, TheCheckSeesEveryMistakeAndEveryComponent) {
    // Collects what Check reports. A plain load throws at its first mistake, while here each one
    // is handed over and the check goes on to the next object.
    struct Sink : SceneCheckSink {
        std::vector<std::string> mistakes;
        std::vector<std::string> built;
        void Mistake(const SceneError& e) override { mistakes.push_back(e.what()); }
        void Built(Component& c, const std::string& file, int line) override {
            built.push_back(std::string(c.GetComponentType().name) + "@" + file + ":" + std::to_string(line));
        }
    } sink;
    Write("scenes/Two.yaml",
          "- { name: A, components: { Tally: { titel: x } } }\n- { name: B, components: { Nope: {} } }\n"
          "- { name: C, components: { Tally: {} } }\n");
    SceneLoader::Check("scenes/Two.yaml", sink);
    ASSERT_EQ(sink.mistakes.size(), 2u);
    // A's Tally counts as built despite its unknown field, B gives no component since its type is
    // unknown, and C is still reached after both mistakes. The number after the file is the line
    // of the component.
    EXPECT_EQ(sink.built, (std::vector<std::string>{"Tally@scenes/Two.yaml:1", "Tally@scenes/Two.yaml:3"}));
    EXPECT_TRUE(FindComponentType("Tally")->HasMark("partner", FieldMark::Required));
    EXPECT_FALSE(FindComponentType("Tally")->HasMark("other", FieldMark::Required));
}
TEST_F(LoaderTest, TheSpritesATemplatesFileNamesAreThoseOfItsOneRootAndItsChildren) {
    // A screen's file, built inactive, as the hub's: its own objects' sprites, not those of the templates it uses.
    Write("kit/Panel.yaml", "name: Panel\nactive: false\ncomponents: { SpriteRenderer: { sprite: panel_back } }\n"
                            "children:\n  - { name: Icon, components: { SpriteRenderer: { sprite: panel_icon } } }\n"
                            "  - { name: Card, use: kit/Card }\n");
    // The used template exists and names a sprite, so card_face is missing from the result because
    // templates are not followed, not because the file can't be found.
    Write("kit/Card.yaml", "name: Card\ncomponents: { SpriteRenderer: { sprite: card_face } }\n");
    EXPECT_EQ(SceneLoader::SpritesNamedIn(folder / "kit/Panel.yaml"),
              (std::vector<std::string>{"panel_back", "panel_icon"}));
}

TEST_F(LoaderTest, TheSpritesOfTheRigsAFileNamesAnywhereAreGathered) {
    // A rig handed to a template, one in a table of guests chosen as the scene plays, a clip file beside it, and a
    // rig that is missing.
    Write("rigs/cook.rig.yaml", R"(bones: [{ name: root }, { name: head, parent: root }]
slots: [{ name: head, bone: head, sprite: cook_head }, { name: hat, bone: head }]
skins: { tall: { hat: { chef: tall_hat } } }
animations: { wink: { slots: { head: { attachment: [[0, cook_wink], [1, ~]] } } } }
)");
    Write("rigs/guest.rig.yaml", "bones: [{ name: root }]\nslots: [{ name: body, bone: root, sprite: guest_body }]\n");
    Write("anim/moods.clips.yaml", "animations: { cross: { slots: { head: { attachment: [[0, cook_cross]] } } } }\n");
    // kit/Seat is never written and Tally has no field "table", yet the rigs beside them are
    // found: the names are gathered from the file's values without building its objects. The
    // missing rig is passed over and the others still count.
    Write("scenes/Kitchen.yaml", R"(
- name: Kitchen
  children:
    - { name: Seat, use: kit/Seat, with: { rig: rigs/cook.rig, clips: [anim/moods.clips] } }
    - name: Door
      components:
        Tally: { title: "guests", table: [{ look: rigs/guest.rig }, { look: rigs/gone.rig }] }
)");
    AnimationAssets::SetContentFolder(folder.Path());
    auto names = SceneLoader::RigSpritesNamedIn(SceneLoader::ScenePath("Kitchen"));
    // The names come out sorted and not in the order of the file, where the cook's rig stands
    // before the clips.
    EXPECT_EQ(names, (std::vector<std::string>{"cook_cross", "cook_head", "cook_wink", "guest_body", "tall_hat"}));
    // Given the roots read, only what those name: a scene shown from its front reads its kitchen's rigs later.
    Write("scenes/Front.yaml",
          "- { name: Front, children: [{ name: Guest, use: kit/Seat, with: { rig: rigs/guest.rig } }] }\n"
          "- { name: Kitchen, children: [{ name: Cook, use: kit/Seat, with: { rig: rigs/cook.rig } }] }\n");
    // The function is asked about a root by its name. Kitchen is turned down, so cook.rig adds
    // nothing although it stands in the same file.
    auto front = SceneLoader::RigSpritesNamedIn(SceneLoader::ScenePath("Front"),
                                                [](const auto&, const std::string& root) { return root == "Front"; });
    // What AnimationAssets has loaded is shared by the program, so it is dropped here before the
    // fixture's temporary folder goes.
    AnimationAssets::Clear();
    EXPECT_EQ(front, (std::vector<std::string>{"guest_body"}));
}

} // namespace
