#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

/// One drawing of a film recipe and where it stands over time. Values a key leaves out carry over from the key
/// before; between keys they ease in and out.
struct FilmLayer {
    struct Key {
        double t = 0;
        double x = 0, y = 0; ///< Where the drawing's pivot lands, frame px from the top left.
        double scale = 1;
        double rotation = 0; ///< Degrees, clockwise.
        double alpha = 1;
    };
    std::filesystem::path art; ///< An SVG, relative to the content folder.
    std::vector<Key> keys;
};

/// A short film drawn from the game's own art: `content/video/NAME.film.yaml` becomes `video/NAME.film`.
struct FilmRecipe {
    int width = 960;
    int height = 540;
    int framesPerSecond = 15;
    double duration = 1;
    std::string background = "#000000";
    std::vector<FilmLayer> layers;
};

/// Reads a recipe; a fault throws std::runtime_error naming the field.
FilmRecipe ParseFilm(const std::string& yamlText);

/// The recipe's frames, RGB rows from the top, drawn from the art below `contentRoot`.
std::vector<std::vector<unsigned char>> DrawFilm(const FilmRecipe& recipe, const std::filesystem::path& contentRoot);

/// The film file of those frames (the engine's film format).
std::vector<unsigned char> EncodeFilmFile(const FilmRecipe& recipe,
                                          const std::vector<std::vector<unsigned char>>& frames);

} // namespace content
