// The fonts a label draws with: a primary face and the faces that fill in for characters it lacks.
#pragma once
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace text {

/// One font file (or one face of a collection), open for shaping and rasterising.
class FontFace {
public:
    FontFace(FT_LibraryRec_* library, const std::filesystem::path& file, int faceIndex);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool HasCharacter(char32_t c) const;
    /// How far the character's glyph advances, as a fraction of the font size; 0 when the face lacks it.
    float Advance(char32_t c) const;
    FT_FaceRec_* Face() const { return face; }
    /// Shapes in font units: positions it returns scale with size / UnitsPerEm().
    hb_font_t* Shaper() const { return shaper; }
    float UnitsPerEm() const { return unitsPerEm; }
    /// Line metrics as fractions of the font size; descender is negative.
    float Ascender() const { return ascender; }
    float Descender() const { return descender; }
    float LineHeight() const { return lineHeight; }
    float UnderlinePosition() const { return underlinePosition; }
    float UnderlineThickness() const { return underlineThickness; }

private:
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1000;
    float ascender = 0.8f, descender = -0.2f, lineHeight = 1.2f;
    float underlinePosition = -0.1f, underlineThickness = 0.05f;
};

/// A fallback chain: each character takes the first face that has it. The first face sets line metrics.
/// A Greek or Cyrillic letter that a face draws in a full-width cell, as the Japanese faces draw the letters
/// of their own character sets, goes to a later face that draws it at its proportional width.
/// Must outlive every layout made with it.
class FontSet {
public:
    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    /// Appends a face to the chain. Throws when the file can't be opened as a font. A face after the first is
    /// opened for good only when a character first asks for it: the fallbacks of scripts the text in use does not
    /// write (the CJK faces, in English) hold none of their tables in memory.
    void Add(const std::filesystem::path& file, int faceIndex = 0);
    /// The files of the game's chain in a fonts folder, in its order: Quicksand, then Comfortaa (the Cyrillic that
    /// Quicksand lacks, in a face of its weight), then DejaVu Sans, then Noto Sans CJK (those present), for Add.
    /// Throws when the folder holds none of them.
    static std::vector<std::filesystem::path> GameFontFiles(const std::filesystem::path& folder);

    int Count() const { return static_cast<int>(faces.size()); }
    const FontFace& Face(int index) const;
    /// The first face that draws `c`; the primary face when none does.
    int FaceFor(char32_t c) const;

private:
    /// A face of the chain, opened on its first use.
    struct Slot {
        std::filesystem::path file;
        int faceIndex = 0;
        std::once_flag opening;
        std::unique_ptr<FontFace> face;
    };
    FT_LibraryRec_* library = nullptr;
    std::vector<std::unique_ptr<Slot>> faces;
};

} // namespace text
