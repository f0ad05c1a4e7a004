// A filmstrip: a small picture of the screen every few seconds of game time, laid out as one contact sheet.
#pragma once
#include "engine/render/Texture.h"

#include <string>
#include <vector>

class Film {
public:
    /// Pictures every `seconds` of game time, to be written as `path` (a PNG) when the film ends.
    Film(double seconds, std::string path);

    /// Counts one frame of `frameSeconds`; true when a picture is due now (the first frame is one).
    bool Tick(double frameSeconds);
    /// Adds a picture of the screen taken at the film's current time, shrunk to a tile.
    void Add(const render::Image& screen);
    /// The tiles laid out in rows, each with its time in its upper left corner.
    render::Image Sheet() const;
    /// Writes the sheet; returns the number of pictures.
    std::size_t Write() const;

    const std::string& Path() const { return path; }
    std::size_t Pictures() const { return tiles.size(); }

    /// The tiles of a sheet stand this many in a row.
    static constexpr int columns = 6;
    /// A tile is the screen shrunk by a whole factor to about this height.
    static constexpr int tileHeight = 216;

private:
    struct Tile {
        render::Image image;
        double time = 0;
    };
    double interval;
    std::string path;
    double clock = 0;  // game time since the film started
    double nextAt = 0; // when the next picture is due
    std::vector<Tile> tiles;
};

/// The screen shrunk by `factor` in both directions, each pixel the mean of the block it covers.
render::Image Shrink(const render::Image& screen, int factor);
