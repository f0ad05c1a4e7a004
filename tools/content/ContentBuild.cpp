#include "content/ContentBuild.h"

#include "content/AtlasBuilder.h"
#include "content/Files.h"
#include "content/FilmBuild.h"
#include "content/FrontSprites.h"
#include "content/Manifest.h"
#include "content/SfxRecipe.h"
#include "content/Synth.h"
#include "local/Sha256.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <future>
#include <map>
#include <ostream>
#include <set>
#include <thread>

namespace content {

namespace fs = std::filesystem;

std::vector<FontSource> DefaultFonts() {
    return {{"Quicksand-Bold.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
            // Cyrillic in the rounded look of the game's font, so that a Russian name (the language list) matches
            // the names around it in every language; Russian itself downloads the same face with its texts.
            {"Comfortaa-Bold.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa"},
            {"DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
            {"NotoSansCJK-Bold.ttc", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "fonts-noto-cjk"},
            // The fonts of the languages whose script the game's own font lacks, downloaded with the language.
            {"Comfortaa-Bold.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa",
             "localization/fonts/fonts/comfortaa-bold.asset"},
            {"MotoyaLMaru-W3.ttf", "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf", "fonts-motoya-l-maruberi",
             "localization/fonts/fonts/motoyalmaru-w3.asset"},
            {"NanumSquareRound-Bold.ttf", "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", "fonts-nanum-extra",
             "localization/fonts/fonts/nanumsquareround-bold.asset"}};
}

namespace {

const char* const kManifestName = ".content-manifest.json";

/// Folders of the source tree that are not copied as they are: art becomes atlases, audio is
/// synthesised or copied one by one, films are drawn from their recipes, and the local server serves
/// `served` from the source tree.
const std::set<std::string> kSpecialFolders = {"art", "audio", "served", "video"};

enum class Kind { Atlas, Sound, Copy, Font, Film };

/// One product to bring up to date: where its sources are and how to make it.
struct Job {
    Kind kind;
    std::vector<fs::path> sources;
    std::string error; ///< set while planning when the product cannot be made at all
    std::function<std::vector<std::string>()> make;
};

std::string Relative(const fs::path& path, const fs::path& root) {
    return path.lexically_relative(root).generic_string();
}

std::vector<fs::path> FilesBelow(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// Copies one file to <out>/<relative> and returns that relative name.
std::vector<std::string> CopyTo(const fs::path& source, const fs::path& out, const std::string& relative) {
    fs::path target = out / relative;
    fs::create_directories(target.parent_path());
    fs::copy_file(source, TemporaryFor(target), fs::copy_options::overwrite_existing);
    ReplaceFile(TemporaryFor(target), target);
    return {relative};
}

/// The atlases that the content network serves instead of the build: `served/atlases.json` of the source tree maps
/// each such atlas folder of art/ to the content key it belongs to (the scene that draws it).
std::map<std::string, std::string> ServedAtlases(const fs::path& source) {
    std::map<std::string, std::string> served;
    fs::path file = source / "served" / "atlases.json";
    if (!fs::is_regular_file(file)) return served;
    auto json = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        throw std::runtime_error(fmt::format("{} is not a JSON object of atlas names and keys", file.string()));
    for (const auto& [atlas, key] : json.items()) {
        if (!key.is_string() || key.get<std::string>().empty())
            throw std::runtime_error(fmt::format("{}: the atlas {} names no key", file.string(), atlas));
        served[atlas] = key.get<std::string>();
    }
    return served;
}

/// The product name of an atlas, in the build or on the content network.
std::string AtlasJob(const std::string& atlas, bool served) {
    return (served ? "served-atlas:" : "atlas:") + atlas;
}

/// Where the served atlases are written: below the content network's folder, as the local server serves it.
fs::path ServedAtlasFolder(const fs::path& source) {
    return fs::weakly_canonical(source) / "served" / "cdn" / "atlases";
}

/// Where the served fonts are written, with their catalog.
fs::path ServedFontFolder(const fs::path& source) {
    return fs::weakly_canonical(source) / "served" / "cdn" / "localization" / "fonts";
}

/// A folder's catalog of the entries, written only when it changes, so a build with nothing new leaves it alone.
void WriteCatalog(const fs::path& folder, const nlohmann::ordered_json& entries) {
    std::string text = nlohmann::ordered_json{{"entries", entries}}.dump(2) + "\n";
    fs::path catalog = folder / "catalog.json";
    if (fs::is_regular_file(catalog) && ReadFile(catalog) == text) return;
    fs::create_directories(folder);
    WriteFileAtomically(catalog, text);
}

/// The catalog of the served fonts, written only when it changes.
void WriteServedFontCatalog(const fs::path& folder, const std::vector<FontSource>& fonts) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const FontSource& font : fonts) {
        if (font.servedKey.empty() || !fs::is_regular_file(folder / font.name)) continue;
        std::string bytes = ReadFile(folder / font.name);
        entries.push_back({{"key", font.servedKey},
                           {"labels", {"fonts"}},
                           {"file", font.name},
                           {"size", bytes.size()},
                           {"sha256", local::Sha256Hex(bytes)}});
    }
    WriteCatalog(folder, entries);
}

/// The catalog of the served atlases: each page's description and picture with its size and hash, a part of the key
/// its atlas belongs to. Written only when it changes, so a build with nothing new leaves it alone.
void WriteServedCatalog(const fs::path& folder, const std::map<std::string, std::string>& owners,
                        const std::map<std::string, std::vector<std::string>>& pages) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& [atlas, files] : pages)
        for (const std::string& output : files) {
            fs::path file(output);
            std::string bytes = ReadFile(file);
            entries.push_back({{"key", "atlases/" + file.filename().string()},
                               {"labels", {"atlases"}},
                               {"partOf", owners.at(atlas)},
                               {"file", file.filename().string()},
                               {"size", bytes.size()},
                               {"sha256", local::Sha256Hex(bytes)}});
        }
    WriteCatalog(folder, entries);
}

/// Rasterises one atlas folder and writes its pages to <out>/atlases/, or, for an atlas the content network serves,
/// to the served folder (its outputs are then named by their full paths).
std::vector<std::string> MakeAtlas(const std::string& atlas, const std::vector<fs::path>& svgs, const fs::path& out,
                                   double scale, std::ostream& log, const fs::path& servedFolder = {},
                                   const std::set<std::string>& apart = {}) {
    std::vector<RasterSprite> sprites(svgs.size());
    // Drawing dominates the build time, and each sprite draws on its own handle and surface.
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::future<void>> workers;
    for (size_t t = 0; t < threads; ++t)
        workers.push_back(std::async(std::launch::async, [&, t] {
            for (size_t i = t; i < svgs.size(); i += threads)
                sprites[i] = RasteriseSvg(svgs[i], scale);
        }));
    for (auto& worker : workers)
        worker.wait();
    for (auto& worker : workers)
        worker.get();
    fs::path folder = servedFolder.empty() ? out / "atlases" : servedFolder;
    fs::create_directories(folder);
    AtlasLayout layout;
    layout.scale = scale;
    std::vector<std::string> written = WriteAtlas(atlas, sprites, folder, layout, apart);
    size_t pages = written.size() / 2;
    log << fmt::format("atlas {}{}: {} sprites on {} page{}\n", atlas, servedFolder.empty() ? "" : " (served)",
                       sprites.size(), pages, pages == 1 ? "" : "s");
    for (std::string& name : written)
        name = servedFolder.empty() ? "atlases/" + name : (folder / name).string();
    return written;
}

class Planner {
public:
    Planner(const BuildOptions& options, std::ostream& log) : options(options), log(log) {}

    std::map<std::string, Job> Plan() {
        PlanFonts();
        if (fs::is_directory(options.source / "art")) PlanArt();
        if (fs::is_directory(options.source / "audio")) PlanAudio();
        if (fs::is_directory(options.source / "video")) PlanFilms();
        PlanCopies();
        PlanLevelJumpList();
        return std::move(jobs);
    }

private:
    void PlanFonts() {
        for (const FontSource& font : options.fonts) {
            Job job{Kind::Font, {font.path}, {}, [font, out = options.out, source = options.source] {
                        if (font.servedKey.empty()) return CopyTo(font.path, out, "fonts/" + font.name);
                        // Named by its full path, as a served atlas page is.
                        CopyTo(font.path, ServedFontFolder(source), font.name);
                        return std::vector<std::string>{(ServedFontFolder(source) / font.name).string()};
                    }};
            if (!fs::is_regular_file(font.path))
                job.error = fmt::format("The font {} is missing at {}; install the Debian package {}.", font.name,
                                        font.path.string(), font.package);
            // Keyed by where it goes: a face can be both shipped and served.
            jobs[(font.servedKey.empty() ? "font:fonts/" : "font:") + font.name] = std::move(job);
        }
    }

    void PlanArt() {
        const fs::path art = options.source / "art";
        const std::map<std::string, std::string> served = ServedAtlases(options.source);
        std::map<std::string, fs::path> spriteOwners;
        std::map<std::string, std::string> clashes; // atlas -> the first duplicate name it takes part in
        for (const auto& entry : fs::directory_iterator(art)) {
            if (entry.is_regular_file() && entry.path().extension() == ".svg")
                log << fmt::format("warning: {} is outside an atlas folder of art/ and is left out\n",
                                   Relative(entry.path(), options.source));
            if (!entry.is_directory()) continue;
            std::string atlas = entry.path().filename().string();
            std::vector<fs::path> svgs;
            for (const fs::path& file : FilesBelow(entry.path())) {
                if (file.extension() != ".svg") continue;
                svgs.push_back(file);
                auto [owner, fresh] = spriteOwners.emplace(file.stem().string(), file);
                if (fresh) continue;
                std::string error = fmt::format(
                    "The sprite name {} is used by both {} and {}; sprite names must be unique across art/.",
                    file.stem().string(), Relative(owner->second, options.source), Relative(file, options.source));
                clashes.emplace(atlas, error);
                clashes.emplace(owner->second.lexically_relative(art).begin()->string(), error);
            }
            if (svgs.empty()) continue;
            // A served atlas is another product than the same atlas in the build, so moving it remakes it.
            fs::path servedFolder = served.contains(atlas) ? ServedAtlasFolder(options.source) : fs::path();
            // A cuisine's atlas lays what the hub draws of it, with the restaurant front, apart from the kitchen's
            // pictures; the scene files that tell which are its sources too.
            std::vector<fs::path> sources = svgs;
            std::set<std::string> front;
            std::string error;
            if (fs::is_directory(options.source / "cuisines" / atlas)) {
                try {
                    FrontSprites found = FrontSpritesOf(options.source, atlas);
                    front = std::move(found.names);
                    sources.insert(sources.end(), found.sources.begin(), found.sources.end());
                } catch (const std::exception& e) {
                    error = e.what();
                }
            }
            Job& job = jobs[AtlasJob(atlas, !servedFolder.empty())] = {
                Kind::Atlas,
                sources,
                {},
                [atlas, svgs, out = options.out, scale = options.scale, &log = log, servedFolder, front] {
                    return MakeAtlas(atlas, svgs, out, scale, log, servedFolder, front);
                }};
            job.error = error;
        }
        for (const auto& [atlas, error] : clashes)
            for (bool onNetwork : {false, true})
                if (auto job = jobs.find(AtlasJob(atlas, onNetwork)); job != jobs.end()) job->second.error = error;
    }

    void PlanAudio() {
        std::map<std::string, fs::path> soundOwners;
        for (const fs::path& file : FilesBelow(options.source / "audio")) {
            std::string ext = file.extension().string();
            std::string relative = Relative(file, options.source);
            if (ext != ".sfx" && ext != ".wav" && ext != ".ogg") {
                log << fmt::format("warning: {} is not a .sfx, .wav or .ogg sound and is left out\n", relative);
                continue;
            }
            std::string output =
                Relative(ext == ".sfx" ? fs::path(file).replace_extension(".wav") : file, options.source / "audio");
            Job job;
            if (ext == ".sfx") {
                job = {Kind::Sound, {file}, {}, [file, output, out = options.out, &log = log] {
                           std::vector<float> samples;
                           try {
                               SfxRecipe recipe = ParseSfx(ReadFile(file));
                               samples = Synthesize(recipe);
                               CheckSound(samples, recipe.loop);
                           } catch (const std::exception& e) {
                               throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
                           }
                           Loudness loudness = Measure(samples);
                           log << fmt::format("sound {}: {:.2f} s, peak {:.1f} dB, rms {:.1f} dB\n", output,
                                              double(samples.size()) / kSampleRate, loudness.peakDb, loudness.rmsDb);
                           fs::create_directories((out / "audio" / output).parent_path());
                           WriteFileAtomically(out / "audio" / output, EncodeWav(samples));
                           return std::vector<std::string>{"audio/" + output};
                       }};
            } else {
                job = {Kind::Copy, {file}, {}, [file, output, out = options.out] {
                           return CopyTo(file, out, "audio/" + output);
                       }};
            }
            std::string name = fs::path(output).replace_extension().generic_string();
            if (auto [owner, fresh] = soundOwners.emplace(name, file); !fresh)
                job.error = fmt::format("The sound {} comes from both {} and {}; keep one.", name,
                                        Relative(owner->second, options.source), relative);
            jobs["sound:" + output] = std::move(job);
        }
    }

    /// `video/NAME.film.yaml` becomes `video/NAME.film`; the recipe and every drawing it shows are its sources.
    void PlanFilms() {
        for (const fs::path& file : FilesBelow(options.source / "video")) {
            std::string relative = Relative(file, options.source);
            const std::string suffix = ".film.yaml";
            // Drawings of the films are read by their recipes.
            if (file.extension() == ".svg") continue;
            if (!relative.ends_with(suffix)) {
                log << fmt::format("warning: {} is not a .film.yaml recipe and is left out\n", relative);
                continue;
            }
            std::string output = relative.substr(0, relative.size() - suffix.size()) + ".film";
            Job job{Kind::Film, {file}, {}, {}};
            try {
                FilmRecipe recipe = ParseFilm(ReadFile(file));
                for (const FilmLayer& layer : recipe.layers) {
                    fs::path art = options.source / layer.art;
                    if (!fs::is_regular_file(art))
                        throw std::runtime_error(fmt::format("the drawing {} is missing", layer.art.generic_string()));
                    job.sources.push_back(art);
                }
                job.make = [recipe, output, root = options.source, out = options.out, &log = log] {
                    auto frames = DrawFilm(recipe, root);
                    auto bytes = EncodeFilmFile(recipe, frames);
                    fs::create_directories((out / output).parent_path());
                    WriteFileAtomically(out / output, std::string(bytes.begin(), bytes.end()));
                    log << fmt::format("film {}: {} frames, {} KB\n", output, frames.size(), bytes.size() / 1024);
                    return std::vector<std::string>{output};
                };
            } catch (const std::exception& e) {
                job.error = fmt::format("{}: {}", relative, e.what());
            }
            jobs["film:" + relative] = std::move(job);
        }
    }

    void PlanCopies() {
        for (const auto& entry : fs::directory_iterator(options.source)) {
            std::string name = entry.path().filename().string();
            if (name.starts_with('.') || (entry.is_directory() && kSpecialFolders.contains(name))) continue;
            std::vector<fs::path> files =
                entry.is_directory() ? FilesBelow(entry.path()) : std::vector<fs::path>{entry.path()};
            for (const fs::path& file : files) {
                std::string relative = Relative(file, options.source);
                jobs["copy:" + relative] = {Kind::Copy, {file}, {}, [file, relative, out = options.out] {
                                                return CopyTo(file, out, relative);
                                            }};
            }
        }
    }

    /// The level jump of the developer overlay reads the story's level table as rows stored with its component:
    /// `ui/Cheat/LevelJumpCheatList.yaml` is made from `story/NarrativeLevels.json`, one row per level in play order.
    void PlanLevelJumpList() {
        fs::path table = options.source / "story" / "NarrativeLevels.json";
        if (!fs::is_regular_file(table)) return;
        const std::string output = "ui/Cheat/LevelJumpCheatList.yaml";
        jobs["levelcheat:" + output] = {Kind::Copy, {table}, {}, [table, output, out = options.out] {
                                            auto rows = nlohmann::json::parse(ReadFile(table));
                                            if (!rows.is_array())
                                                throw std::runtime_error(table.string() + " is not a list of rows");
                                            nlohmann::json stored = {{"levelCheatDataList", rows}};
                                            std::string text =
                                                "# Made by the content build from story/NarrativeLevels.json.\n"
                                                "name: LevelJumpCheatList\n"
                                                "components:\n"
                                                "  LevelJumpCheatManager:\n"
                                                "    cheatDataJSON: story/NarrativeLevels.json\n"
                                                "    levelCheat: " +
                                                stored.dump() + "\n";
                                            fs::create_directories((out / output).parent_path());
                                            WriteFileAtomically(out / output, text);
                                            return std::vector<std::string>{output};
                                        }};
    }

    const BuildOptions& options;
    std::ostream& log;
    std::map<std::string, Job> jobs;
};

std::map<std::string, Stamp> StampsOf(const Job& job, const fs::path& source) {
    std::map<std::string, Stamp> stamps;
    for (const fs::path& path : job.sources) {
        std::string key = job.kind == Kind::Font ? path.string() : Relative(path, source);
        stamps[key] = StampOf(path);
    }
    return stamps;
}

bool OutputsExist(const Product& product, const fs::path& out) {
    return std::all_of(product.outputs.begin(), product.outputs.end(),
                       [&](const std::string& o) { return fs::is_regular_file(out / o); });
}

/// Removes `relative` below `out` and the folders it leaves empty.
void RemoveOutput(const fs::path& out, const std::string& relative) {
    std::error_code error;
    fs::path path = out / relative;
    fs::remove(path, error);
    for (fs::path dir = path.parent_path(); dir != out && dir.has_relative_path(); dir = dir.parent_path())
        if (!fs::is_directory(dir, error) || !fs::is_empty(dir, error) || !fs::remove(dir, error)) break;
}

void Count(BuildReport& report, Kind kind) {
    switch (kind) {
    case Kind::Atlas: ++report.atlases; break;
    case Kind::Sound: ++report.sounds; break;
    case Kind::Copy: ++report.copied; break;
    case Kind::Font: ++report.fonts; break;
    case Kind::Film: ++report.films; break;
    }
}

} // namespace

BuildReport BuildContent(const BuildOptions& options, std::ostream& log) {
    BuildReport report;
    if (!fs::is_directory(options.source)) {
        report.errors.push_back(fmt::format("The content folder {} does not exist.", options.source.string()));
        return report;
    }
    const fs::path source = fs::weakly_canonical(options.source);
    const fs::path out = fs::weakly_canonical(options.out);
    if (auto [s, o] = std::mismatch(source.begin(), source.end(), out.begin(), out.end()); s == source.end()) {
        report.errors.push_back(
            fmt::format("The output folder {} lies inside the content folder {}; choose one outside it.",
                        options.out.string(), options.source.string()));
        return report;
    }
    fs::create_directories(options.out);
    const fs::path manifestPath = options.out / kManifestName;
    const Manifest previous = LoadManifest(manifestPath);
    Manifest next;

    Planner planner(options, log);
    for (auto& [key, job] : planner.Plan()) {
        auto before = previous.products.find(key);
        try {
            if (!job.error.empty()) throw std::runtime_error(job.error);
            Product product{StampsOf(job, options.source), {}};
            if (before != previous.products.end() && before->second.sources == product.sources &&
                OutputsExist(before->second, options.out)) {
                next.products[key] = before->second;
                ++report.upToDate;
                continue;
            }
            product.outputs = job.make();
            next.products[key] = std::move(product);
            Count(report, job.kind);
        } catch (const std::exception& e) {
            report.errors.push_back(e.what());
            // Keep the old outputs but forget the stamps, so the next build tries again.
            if (before != previous.products.end()) next.products[key] = {{}, before->second.outputs};
        }
    }

    std::set<std::string> kept;
    for (const auto& [key, product] : next.products)
        kept.insert(product.outputs.begin(), product.outputs.end());
    for (const auto& [key, product] : previous.products)
        for (const std::string& output : product.outputs)
            if (!kept.contains(output) && fs::exists(options.out / output)) {
                RemoveOutput(options.out, output);
                ++report.removed;
            }
    SaveManifest(next, manifestPath);

    try {
        if (std::any_of(options.fonts.begin(), options.fonts.end(),
                        [](const FontSource& font) { return !font.servedKey.empty(); }))
            WriteServedFontCatalog(ServedFontFolder(options.source), options.fonts);
    } catch (const std::exception& e) {
        report.errors.push_back(e.what());
    }

    // The catalog of the served atlases, from what they are now.
    try {
        auto owners = ServedAtlases(options.source);
        std::map<std::string, std::vector<std::string>> pages;
        for (const auto& [atlas, key] : owners)
            if (auto product = next.products.find(AtlasJob(atlas, true)); product != next.products.end())
                pages[atlas] = product->second.outputs;
        fs::path folder = ServedAtlasFolder(options.source);
        if (!owners.empty())
            WriteServedCatalog(folder, owners, pages);
        else if (fs::exists(folder / "catalog.json"))
            RemoveOutput(folder.parent_path(), "atlases/catalog.json");
    } catch (const std::exception& e) {
        report.errors.push_back(e.what());
    }
    return report;
}

} // namespace content
