/*
 * Opens font files and picks, character by character, the face of a chain that draws it. A face is
 * held open in two libraries at once: FreeType for outlines and HarfBuzz for shaping and advances.
 * Add fills the slots, Face opens a slot on first use behind its once_flag, and FaceFor walks the
 * slots from the front through Face.
 */
#include "engine/text/FontSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace text {

FontFace::FontFace(FT_Library library, const std::filesystem::path& file, int faceIndex) {
    if (FT_New_Face(library, file.c_str(), faceIndex, &face) != 0)
        throw std::runtime_error("Can't open the font " + file.string() + ".");
    if (!FT_IS_SCALABLE(face)) {
        // The destructor does not run when a constructor throws, so the face is released by hand
        // here.
        FT_Done_Face(face);
        throw std::runtime_error("The font " + file.string() + " has no outlines to scale.");
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* shapeFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    shaper = hb_font_create(shapeFace);
    // HarfBuzz counts references: the font keeps its face and the face its blob, so the local
    // references can go.
    hb_face_destroy(shapeFace);
    hb_blob_destroy(blob);
    hb_ot_font_set_funcs(shaper);

    unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000.0f;
    // With the scale equal to the units per em, shaped positions come out in font units: an
    // advance of 600 in a 1000-unit font is 0.6 of the size.
    hb_font_set_scale(shaper, static_cast<int>(unitsPerEm), static_cast<int>(unitsPerEm));
    ascender = face->ascender / unitsPerEm;
    descender = face->descender / unitsPerEm;
    lineHeight = face->height / unitsPerEm;
    if (lineHeight < ascender - descender) lineHeight = ascender - descender;
    if (face->underline_thickness > 0) {
        underlinePosition = face->underline_position / unitsPerEm;
        underlineThickness = face->underline_thickness / unitsPerEm;
    }
}

FontFace::~FontFace() {
    hb_font_destroy(shaper);
    FT_Done_Face(face);
}

bool FontFace::HasCharacter(char32_t c) const {
    return FT_Get_Char_Index(face, c) != 0;
}

float FontFace::Advance(char32_t c) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(shaper, c, &glyph)) return 0;
    return static_cast<float>(hb_font_get_glyph_h_advance(shaper, glyph)) / unitsPerEm;
}

FontSet::FontSet() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("The font rasteriser does not start.");
}

FontSet::~FontSet() {
    // FT_Done_FreeType also frees faces still open, which the FontFace destructors would then free
    // again.
    faces.clear();
    FT_Done_FreeType(library);
}

void FontSet::Add(const std::filesystem::path& file, int faceIndex) {
    auto slot = std::make_unique<Slot>();
    slot->file = file;
    slot->faceIndex = faceIndex;
    // Opened once here either way, so that a file that is no font throws now; a fallback is closed again.
    auto face = std::make_unique<FontFace>(library, file, faceIndex);
    // Spending the flag here keeps Face(0) from opening the file a second time.
    if (faces.empty()) std::call_once(slot->opening, [&] { slot->face = std::move(face); });
    faces.push_back(std::move(slot));
}

const FontFace& FontSet::Face(int index) const {
    Slot& slot = *faces.at(static_cast<std::size_t>(index));
    // An opening that throws leaves the flag unspent, so the next call tries again; threads
    // arriving together wait for one opening.
    std::call_once(slot.opening, [&] { slot.face = std::make_unique<FontFace>(library, slot.file, slot.faceIndex); });
    return *slot.face;
}

std::vector<std::filesystem::path> FontSet::GameFontFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const char* name : {"Quicksand-Bold.ttf", "Comfortaa-Bold.ttf", "DejaVuSans-Bold.ttf", "NotoSansCJK-Bold.ttc"})
        if (std::filesystem::exists(folder / name)) files.push_back(folder / name);
    if (files.empty()) throw std::runtime_error("No game font was found in " + folder.string() + ".");
    return files;
}

namespace {
// Greek and Cyrillic, which the CJK faces carry as full-width letters.
bool ProportionalLetter(char32_t c) {
    return c >= 0x0370 && c <= 0x052F;
}
// Whether the face draws the letter in a full-width cell: as wide as its ideographic space.
bool FullWidth(const FontFace& face, char32_t c) {
    // A face without U+3000 gives a cell of 0 and counts as proportional. With a cell of 1.0, an
    // advance of 0.99 is full-width and 0.6 is not.
    float cell = face.Advance(U'\u3000');
    return cell > 0 && std::abs(face.Advance(c) - cell) < cell * 0.02f;
}
} // namespace

int FontSet::FaceFor(char32_t c) const {
    int first = -1;
    for (int i = 0; i < Count(); ++i) {
        const FontFace& face = Face(i);
        if (!face.HasCharacter(c)) continue;
        if (!ProportionalLetter(c) || !FullWidth(face, c)) return i;
        // A full-width match is kept in case no later face does better; searching on opens the
        // fallbacks it passes.
        if (first < 0) first = i;
    }
    return first < 0 ? 0 : first;
}

} // namespace text
