/*
 * Takes film recipes through parsing, drawing and a whole content build. One test feeds faulty
 * YAML to ParseFilm and looks for a telling word in the exception's text. The other writes a small
 * source tree into a TempFolder, samples pixels of the frames DrawFilm returns, then gives the
 * same tree to BuildContent and checks its report and output. The broken recipe is written after
 * the good build is checked, since both builds read the same source folder.
 */
#include "content/FilmBuild.h"
#include "content/ContentBuild.h"
#include "content/Files.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

/// A white square of 8 px whose pivot is its centre.
const char* Square =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#FFFFFF"/></svg>)";

TEST(FilmBuild, ARecipeFaultNamesTheField) {
    struct Case {
        const char* yaml;
        const char* fault;
    };
    for (const Case& c : std::vector<Case>{
             {"size: [8, 8]\n", "size"},
             {"fps: 0\n", "fps"},
             {"duration: -1\n", "duration"},
             {"background: red\n", "colour"},
             {"layers: [{ keys: [] }]\n", "no art"},
             {"layers: [{ art: a.svg, keys: [{ t: 1 }, { t: 0.5 }] }]\n", "before the key above"},
             {"layers: [{ art: a.svg, keys: [{ x: left }] }]\n", "x holds \"left\""},
             {"size: [64, 64\n", "line"},
         }) {
        try {
            content::ParseFilm(c.yaml);
            // Reached only when ParseFilm accepts the text; an exception of another type fails the
            // test too.
            ADD_FAILURE() << c.yaml;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << c.yaml << ": " << e.what();
        }
    }
}

TEST(FilmBuild, LayersMoveBetweenKeysAndTheBuildWritesTheFilm) {
    TempFolder temp;
    fs::path source = temp.path / "content";
    Write(source / "video/art/square.svg", Square);
    Write(source / "video/slide.film.yaml", R"(
size: [32, 16]
fps: 4
duration: 1
background: "#000000"
layers:
  - art: video/art/square.svg
    keys: [{ t: 0, x: 4, y: 8 }, { t: 0.75, x: 28, alpha: 0.5 }]
)");
    auto recipe = content::ParseFilm(content::ReadFile(source / "video/slide.film.yaml"));
    auto frames = content::DrawFilm(recipe, source);
    // Four frames a second for one second. Frame 3 stands at 0.75 s, exactly on the last key.
    ASSERT_EQ(frames.size(), 4u);
    // Frames are rows of 32 pixels with three bytes each, red first: (4, 8) is byte (8 * 32 + 4) *
    // 3 = 780.
    auto red = [&](int frame, int x, int y) { return frames[static_cast<size_t>(frame)][(y * 32 + x) * 3]; };
    EXPECT_EQ(red(0, 4, 8), 255);
    EXPECT_EQ(red(0, 28, 8), 0);
    // White at alpha 0.5 over black gives about 255 / 2. The square is centred on x = 28, so it
    // covers 24 to 32 and has left x = 4.
    EXPECT_NEAR(red(3, 28, 8), 128, 2) << "the last key holds, half seen";
    EXPECT_EQ(red(3, 4, 8), 0);

    std::ostringstream log;
    auto report = content::BuildContent({source, temp.path / "out", {}}, log);
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_EQ(report.films, 1);
    EXPECT_TRUE(fs::is_regular_file(temp.path / "out/video/slide.film"));
    EXPECT_FALSE(fs::exists(temp.path / "out/video/art/square.svg")) << "film drawings are not copied";

    Write(source / "video/broken.film.yaml", "layers: [{ art: video/art/gone.svg }]\n");
    report = content::BuildContent({source, temp.path / "out", {}}, log);
    // Asserted, not expected, because the next check indexes the list.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].find("video/broken.film.yaml: the drawing video/art/gone.svg is missing"),
              std::string::npos)
        << report.errors[0];
}

} // namespace
