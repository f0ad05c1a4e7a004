#pragma once
// What a play script sees of the running game: objects by name, what is drawn and what takes taps.
#include "base/Maths.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace text {
class FontSet;
}

class Object;

namespace play_world {
/// The object's path in the hierarchy, its scene's root first.
std::string PathOf(const Object& o);
/// The active scene's name.
std::string ScreenName();
/// Whether an active object of that name, tagged "Popup", is open.
bool PopupOpen(const std::string& name);
/// Active, drawn with some opacity, and with its centre on the screen.
bool Visible(const std::string& name);
/// The text of the label on the object or below it; empty when there is none.
std::string TextOf(const std::string& name);
/// Whether the label on the object or below it has room for its whole text in its rectangle; false when there is
/// no such label.
bool Fits(const std::string& name);
/// The font size the label on the object or below it is drawn at, after auto-size, in its own units; 0 when there is
/// none or it has not been laid out.
float TextSizeOf(const std::string& name);
/// The sprite name of the image on the object, or of its sprite renderer for a world object; empty when it has
/// neither.
std::string SpriteOf(const std::string& name);
/// Whether both objects are drawn and what they show does not overlap on screen: for a label the box of its
/// lines of text, for anything else its rectangle.
bool Apart(const std::string& first, const std::string& second, float room = 0);
/// Both are drawn and the first leaves the middle of the second in sight: the middle half of its width, its whole
/// height (a chef beside a station whose hair reaches over its edge).
bool ClearOfMiddle(const std::string& first, const std::string& second);
/// Both are drawn, the first stands below the second with at most `gap` pixels between them, and the first's
/// middle lies within the second's width: a tip hung under its button.
bool Under(const std::string& first, const std::string& second, float gap);
/// The colour the image on the object is tinted with, as six hex digits (`e0458f`); none when the object has no
/// image.
std::optional<std::string> TintOf(const std::string& name);
/// How much of the image on the object is filled, from 0 to 1; none when the object has no image.
std::optional<float> FillOf(const std::string& name);
/// The larger of the object's scales across and up within its screen (its own times its parents'), such as a popup
/// growing in from nothing.
float ScaleOf(const std::string& name);
/// The object is drawn and what it shows stays at least `margin` pixels inside every edge of the screen.
bool OnScreen(const std::string& name, float margin);
/// The object is drawn inside a scroll view and its centre lies within `distance` pixels of the centre of the
/// view's frame, along each direction the view scrolls in. Fails the line when no scroll view holds the object.
bool CentredInScroll(const std::string& name, float distance);
/// Both are drawn and the first is drawn before the second, so that the second stands in front of it.
bool Behind(const std::string& first, const std::string& second);
/// Whether every guest drawn now is a character of its own and stands at a place of its own: the same character is
/// not on screen twice, and no two guests share a seat.
bool GuestsApart();
/// A guest drawn now: its path, the character its face shows, where it stands in the world and whether it is at
/// its seat's place.
struct GuestPlace {
    std::string path;
    std::string character;
    Vec2 at;
    bool seated = false;
};
std::vector<GuestPlace> GuestsDrawn();
/// What brings two guests together when they are not apart: the same character twice, or two in one seat, named
/// with their paths; empty when every guest is apart.
std::string GuestsTogether();
/// Whether a rig on the object or below it shows `sprite` in one of its slots now, its re-mappings applied.
bool RigShows(const std::string& name, const std::string& sprite);
/// What plays on the object: the clip on the first track of the skeleton on it or below it, else the state of its
/// animator; empty when it has neither.
std::string AnimationOf(const std::string& name);
/// The state of the game's music: "playing" when a music source plays, else "paused" when one holds its music
/// (as during a video), else "stopped".
std::string MusicState();
/// The clip of the music source that plays, else of the one that holds its music; empty when there is none.
std::string MusicTrack();
/// The screen point (pixels from the lower left) at which a tap reaches the object, for `nth` (from 1) the nth of that
/// name in the order of the hierarchy; throws PlayFailure when it is hidden, off screen or covered, naming what
/// covers it.
Vec2 TapPoint(const std::string& name, int nth = 0);
/// The screen point at the centre of the object, drawn there see-through or under something else; throws
/// PlayFailure when it is hidden, not drawn or off screen.
Vec2 PlaceOf(const std::string& name, int nth = 0);
/// The centres of everything that takes taps now, topmost last, in screen points.
std::vector<Vec2> Tappables();
std::string Dump();

/// One language's texts by key, with the fonts it is drawn with.
struct LanguageTexts {
    std::string language;
    std::map<std::string, std::string> texts;
    const text::FontSet* fonts = nullptr;
};
/// Every localized label of the open screens whose text in one of the languages is wider or taller than the label,
/// or shrunk by auto-size below two thirds of the label's size: "key language screen-path", one a line.
std::vector<std::string> LanguageMisfits(const std::vector<LanguageTexts>& languages);
} // namespace play_world
