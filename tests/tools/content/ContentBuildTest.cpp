/*
 * Runs BuildContent on a small source tree in a temporary folder and checks the report's counts,
 * the files on disk and the log. The fixture's tree gives six products: two atlases, one sound,
 * two copied files and one font, and the expected counts follow from that sum. Tests of rebuilding
 * call Build() once to fill the output folder, change a source or an output, then call it again,
 * so their later counts cover only what that change caused. Adding a file to SetUp therefore
 * shifts the numbers in several tests.
 */
#include "content/ContentBuild.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

/// A small content tree: two atlases, a scene, a synthesised and a copied sound, a served file,
/// and one small font standing in for the system fonts.
class ContentBuildTest : public testing::Test {
protected:
    // The source folder is made first because fs::copy does not create missing parents of its
    // target. The art is copied so that tests can edit and delete it without touching the shared
    // art.
    void SetUp() override {
        fs::create_directories(source);
        fs::copy(TestArt(), source / "art", fs::copy_options::recursive);
        Write(source / "scenes/Kitchen.yaml", "name: Kitchen\n");
        Write(source / "audio/click.sfx", "voices: [{ wave: sine, freq: 900, time: 0.02, volume: 0.5 }]\n");
        Write(source / "audio/door.wav", "RIFF....WAVE");
        Write(source / "served/world.json", "{}");
        Write(temp.path / "system/Round.ttf", "font bytes");
        options = {source, out, {{"Round.ttf", temp.path / "system/Round.ttf", "fonts-round"}}};
    }

    // Replaces the whole file and makes its folders when needed. The temporary stream closes at
    // the end of the statement, so the text is on disk before a following Build() reads it.
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    /// Moves a file's modification time on, as an editor's save would.
    static void Touch(const fs::path& path) {
        // Moving on from the file's own time gives a different time without waiting, even when the
        // file was written moments ago. The bytes stay the same, so a rebuild after Touch alone
        // shows that the time counts as a change.
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(2));
    }

    // Empties the log first, so that log.str() holds the lines of the latest build only.
    content::BuildReport Build() {
        log.str("");
        return content::BuildContent(options, log);
    }

    // Must stay declared before source and out: members are initialised in order of declaration,
    // and both paths are made from temp.path.
    TempFolder temp;
    fs::path source = temp.path / "content";
    fs::path out = temp.path / "out";
    content::BuildOptions options;
    std::ostringstream log;
};

} // namespace

TEST_F(ContentBuildTest, FirstBuildMakesEverythingButTheServedFolder) {
    content::BuildReport report = Build();
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(report.atlases, 2);
    EXPECT_EQ(report.sounds, 1);
    EXPECT_EQ(report.copied, 2); // the scene and the ready-made sound
    EXPECT_EQ(report.fonts, 1);
    for (const char* file : {"atlases/shapes.png", "atlases/shapes.json", "atlases/icons.png", "atlases/icons.json",
                             "scenes/Kitchen.yaml", "audio/click.wav", "audio/door.wav", "fonts/Round.ttf"})
        EXPECT_TRUE(fs::is_regular_file(out / file)) << file;
    EXPECT_FALSE(fs::exists(out / "served"));
    EXPECT_FALSE(fs::exists(out / "art"));
    EXPECT_NE(log.str().find("atlas icons: 2 sprites on 1 page"), std::string::npos) << log.str();
}

// An atlas that served/atlases.json names is drawn for the content network: into the served folder, with a catalog
// of its pages as parts of its key, and not into the data folder. Its catalog is rewritten only when it changes.
TEST_F(ContentBuildTest, AServedAtlasGoesToTheContentNetworkWithItsCatalog) {
    Write(source / "served/atlases.json", R"({"icons": "Game_Icons_Scene"})");
    content::BuildReport report = Build();
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(report.atlases, 2);
    const fs::path served = source / "served/cdn/atlases";
    EXPECT_FALSE(fs::exists(out / "atlases/icons.png"));
    EXPECT_TRUE(fs::exists(out / "atlases/shapes.png"));
    for (const char* file : {"icons.png", "icons.json", "catalog.json"})
        EXPECT_TRUE(fs::is_regular_file(served / file)) << file;
    std::ifstream in(served / "catalog.json");
    std::string catalog(std::istreambuf_iterator<char>(in), {});
    for (const char* text : {R"("key": "atlases/icons.png")", R"("key": "atlases/icons.json")",
                             R"("partOf": "Game_Icons_Scene")", R"("file": "icons.png")"})
        EXPECT_NE(catalog.find(text), std::string::npos) << text << " in " << catalog;
    // The size is compared with the file on disk instead of a fixed number, so it holds however
    // well the page compresses.
    auto size = std::to_string(fs::file_size(served / "icons.png"));
    EXPECT_NE(catalog.find("\"size\": " + size), std::string::npos) << catalog;

    auto written = fs::last_write_time(served / "catalog.json");
    // A served atlas still counts as one product, so the sum stays six although its files lie in
    // another folder.
    EXPECT_EQ(Build().upToDate, 6);
    EXPECT_EQ(fs::last_write_time(served / "catalog.json"), written);

    // Back in the build: the served pages go, the data folder has them again.
    Write(source / "served/atlases.json", "{}");
    report = Build();
    // Only icons changes its destination; shapes is up to date and is not counted.
    EXPECT_EQ(report.atlases, 1);
    EXPECT_TRUE(fs::exists(out / "atlases/icons.png"));
    EXPECT_FALSE(fs::exists(served / "icons.png"));
    EXPECT_FALSE(fs::exists(served / "catalog.json"));
}

TEST_F(ContentBuildTest, RebuildsOnlyWhatChanged) {
    Build();
    content::BuildReport again = Build();
    EXPECT_EQ(again.atlases + again.sounds + again.copied + again.fonts + again.removed, 0);
    EXPECT_EQ(again.upToDate, 6);
    EXPECT_EQ(log.str(), "");

    // Kept from before the change, to show below that touching a shapes source leaves the other
    // atlas's page unwritten.
    auto iconsWritten = fs::last_write_time(out / "atlases/icons.png");
    Touch(source / "art/shapes/block.svg");
    content::BuildReport one = Build();
    EXPECT_EQ(one.atlases, 1);
    EXPECT_EQ(one.upToDate, 5);
    EXPECT_NE(log.str().find("atlas shapes"), std::string::npos);
    EXPECT_EQ(fs::last_write_time(out / "atlases/icons.png"), iconsWritten);

    Write(source / "scenes/Kitchen.yaml", "name: Kitchen\nchildren: []\n");
    Touch(source / "scenes/Kitchen.yaml");
    content::BuildReport scene = Build();
    EXPECT_EQ(scene.copied, 1);
    EXPECT_EQ(scene.atlases, 0);
    std::ifstream copied(out / "scenes/Kitchen.yaml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copied), {}), "name: Kitchen\nchildren: []\n");
}

TEST_F(ContentBuildTest, AddedAndRemovedSourcesAddAndRemoveOutputs) {
    Build();
    Write(source / "art/icons/star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    fs::remove(source / "scenes/Kitchen.yaml");
    fs::remove_all(source / "art/shapes");
    fs::remove(source / "audio/click.sfx");

    content::BuildReport report = Build();
    EXPECT_TRUE(report.errors.empty());
    // Only icons is drawn again, for its new star; shapes has no sources left, so it counts under
    // removed.
    EXPECT_EQ(report.atlases, 1);
    EXPECT_EQ(report.removed, 4);             // the scene, both shapes files and the sound
    EXPECT_FALSE(fs::exists(out / "scenes")); // emptied folders go too
    EXPECT_FALSE(fs::exists(out / "atlases/shapes.png"));
    EXPECT_FALSE(fs::exists(out / "audio/click.wav"));
    EXPECT_TRUE(fs::exists(out / "audio/door.wav"));
    std::ifstream json(out / "atlases/icons.json");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(json), {}).find("\"star\""), std::string::npos);
}

TEST_F(ContentBuildTest, AMissingOutputIsMadeAgain) {
    Build();
    // One of the atlas's two files is enough to make the whole atlas again; its page is still
    // there.
    fs::remove(out / "atlases/icons.json");
    content::BuildReport report = Build();
    EXPECT_EQ(report.atlases, 1);
    EXPECT_TRUE(fs::exists(out / "atlases/icons.json"));
}

TEST_F(ContentBuildTest, FaultsAreReportedAndTheRestIsBuilt) {
    options.fonts.push_back({"Gone.ttf", temp.path / "system/Gone.ttf", "fonts-gone"});
    // The art already has a block sprite in shapes. Names must be unique across atlases, so this
    // one file makes both atlases fail.
    Write(source / "art/icons/block.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    Write(source / "audio/bad.sfx", "voices: [{ wave: bell, time: 1 }]\n");

    content::BuildReport report = Build();
    ASSERT_EQ(report.errors.size(), 4u); // the font, both atlases sharing "block", the sound
    // Joined into one text so that the checks below do not depend on the order of the errors.
    std::string all;
    for (const std::string& e : report.errors)
        all += e + "\n";
    EXPECT_NE(all.find("The font Gone.ttf is missing"), std::string::npos) << all;
    EXPECT_NE(all.find("fonts-gone"), std::string::npos) << all;
    EXPECT_NE(all.find("The sprite name block is used by both"), std::string::npos) << all;
    EXPECT_NE(all.find("bad.sfx"), std::string::npos) << all;
    EXPECT_EQ(report.fonts, 1);
    EXPECT_EQ(report.sounds, 1);
    EXPECT_TRUE(fs::exists(out / "audio/click.wav"));

    // A failed product is tried again on the next build, and succeeds once mended.
    fs::remove(source / "art/icons/block.svg");
    options.fonts.pop_back();
    content::BuildReport mended = Build();
    // Neither atlas was made in the failed build, so both are made now. The one error left is
    // bad.sfx, which is still in the tree.
    EXPECT_EQ(mended.atlases, 2);
    EXPECT_EQ(mended.errors.size(), 1u);
}

TEST_F(ContentBuildTest, RefusesFoldersItCannotBuildFrom) {
    struct Case {
        fs::path source, out;
        const char* mentions;
    } cases[] = {
        {temp.path / "nowhere", out, "does not exist"},
        {source, source / "build", "lies inside"},
        {source, source, "lies inside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        options.source = c.source;
        options.out = c.out;
        content::BuildReport report = Build();
        ASSERT_EQ(report.errors.size(), 1u);
        EXPECT_NE(report.errors[0].find(c.mentions), std::string::npos) << report.errors[0];
    }
    // The refusal comes before any output is made, so the folder inside the source does not
    // appear.
    EXPECT_FALSE(fs::exists(source / "build"));
}

// Depends on the machine rather than the fixture: it fails where a font's package is not
// installed, and the message names that package.
TEST(ContentFonts, TheGameFontsAreInstalled) {
    for (const content::FontSource& font : content::DefaultFonts())
        EXPECT_TRUE(fs::is_regular_file(font.path)) << font.path << " (install " << font.package << ")";
}

TEST_F(ContentBuildTest, ASoundThatClipsOrALoopWithASeamIsNotMade) {
    Write(source / "audio/loud.sfx", "voices: [{ wave: square, freq: 441, time: 0.1 }]\n");
    // 445 Hz for 0.1 s is 44.5 cycles, so the loop ends half a cycle away from where it starts
    // again.
    Write(source / "audio/cut.sfx",
          "loop: true\nlength: 0.1\nvoices: [{ freq: 445, time: 0.1, attack: 0, volume: 0.5 }]\n");

    content::BuildReport report = Build();
    ASSERT_EQ(report.errors.size(), 2u);
    std::string all = report.errors[0] + "\n" + report.errors[1];
    EXPECT_NE(all.find("loud.sfx: the sound clips"), std::string::npos) << all;
    EXPECT_NE(all.find("cut.sfx: the loop's end"), std::string::npos) << all;
    EXPECT_FALSE(fs::exists(out / "audio/loud.wav"));
    EXPECT_FALSE(fs::exists(out / "audio/cut.wav"));
    // The faulty sounds do not stop the sound one. Its volume of 0.5 gives the peak: 20 x
    // log10(0.5) is about -6.0 dB.
    EXPECT_NE(log.str().find("sound click.wav: 0.07 s, peak -6.0 dB"), std::string::npos) << log.str();
}

// A cuisine's atlas lays what its scene's restaurant front draws (the front's templates, and the dishes its seated
// guests are served) on a page of its own and the kitchen's pictures on the next; the files that tell which are the
// atlas's sources, so a change to them lays it out again.
TEST_F(ContentBuildTest, ACuisinesAtlasLaysWhatTheFrontDrawsApartFromTheKitchen) {
    Write(source / "art/icons/star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    // The front reaches its pictures by two routes: Restaurant uses Decor, which uses Sign, which
    // draws coin; and the guests' list names Cake, whose layer draws star. Room is not part of the
    // front, so its dot belongs to the kitchen.
    Write(source / "scenes/Game_Icons_Scene.yaml", R"(- name: Room
  children:
    - { name: Back, components: { SpriteRenderer: { sprite: dot } } }
- name: Restaurant
  children:
    - { name: Decor, use: cuisines/icons/Decor }
- name: RestaurantGuests
  components: { NPCHandler: { foodItemList: [Cake] } }
)");
    Write(source / "cuisines/icons/Decor.yaml", "children:\n  - { name: Sign, use: cuisines/icons/Sign }\n");
    Write(source / "cuisines/icons/Sign.yaml", "components: { SpriteRenderer: { sprite: coin } }\n");
    // Soup is in no guest's list, so its dot must not count as drawn by the front.
    Write(source / "cuisines/icons/foods.json", R"({"foodInfos": [
        {"foodName": "Cake", "foodSpriteLayers": [{"foodUpgradeData": {"offStationSprites": ["star"]}}]},
        {"foodName": "Soup", "foodSpriteLayers": [{"foodUpgradeData": {"offStationSprites": ["dot"]}}]}]})");
    // Gives the names found as keys in a page's JSON, in the fixed order coin, dot, star, each
    // after a space. A missing file reads as empty text and gives an empty string.
    auto spritesOf = [&](const char* page) {
        std::ifstream in(out / "atlases" / page);
        std::string text(std::istreambuf_iterator<char>(in), {});
        std::string names;
        for (const char* name : {"coin", "dot", "star"})
            if (text.find(std::string("\"") + name + "\":") != std::string::npos) names += std::string(" ") + name;
        return names;
    };
    content::BuildReport report = Build();
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(spritesOf("icons.json"), " coin star");
    EXPECT_EQ(spritesOf("icons_1.json"), " dot");

    // The front uses the kitchen's picture too: the atlas is one page again.
    Write(source / "cuisines/icons/Sign.yaml",
          "components: { SpriteRenderer: { sprite: coin } }\n"
          "children: [{ name: Dot, components: { SpriteRenderer: { sprite: dot } } }]\n");
    Touch(source / "cuisines/icons/Sign.yaml");
    report = Build();
    EXPECT_EQ(report.atlases, 1);
    // With dot drawn by the front as well, no picture is left for the kitchen alone, so the second
    // page goes and its old file is removed.
    EXPECT_EQ(spritesOf("icons.json"), " coin dot star");
    EXPECT_FALSE(fs::exists(out / "atlases/icons_1.json"));
}
