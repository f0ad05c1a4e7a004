#pragma once
#include "base/Maths.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {
/// The screen point a player would tap next in a kitchen level, judged from what is on screen: coins on the
/// tables, the orders in the bubbles, the stations and the food in the chef's hands. None while the chef is
/// still walking or there is nothing worth a tap.
std::optional<Vec2> NextTap();

/// Whether a kitchen level is running: started and not yet ended.
bool LevelRunning();

/// Whether a lesson's words are up that a tap on them closes. Words that wait for a step of their own (a station,
/// a guest, the combo bar) are left to `NextTap`, which taps where the lesson's hand points.
bool WordsWaitForTap();

/// Plays the running level to its end at a person's pace: a look at the screen every third of a second and at
/// most one tap then. `frames` runs that many frames, `tap` presses and releases at a point. Gives up after
/// `limitSeconds` of game time; the reason is returned, or nothing when the level ended.
/// With `paused`, a stranger plays: no tap comes before `paused` says the pause since the last one is over, and a
/// bubble of a tour or lesson is read before anything else is done; then the reader taps what its hand points at,
/// else the bubble, and tries the other when the bubble stays. A reader who has tried both twice plays on.
std::optional<std::string> PlayLevel(const std::function<void(int)>& frames, const std::function<void(Vec2)>& tap,
                                     float limitSeconds, const std::function<bool()>& paused = {});

/// The counters of the level just played, on one line: customers served and how, dishes, coins and tips, food
/// lost, combos fired and time left; empty when no level is there.
std::string LevelSummary();

/// What a player buys between levels with what the levels paid: in the cuisine being played, the next step of a
/// kitchen or interior item that is unlocked, fully upgraded in no item and not on its way, the cheapest first,
/// as long as the wallet holds its whole price (no gems are bought and no video is watched). The purchase is the
/// upgrade screen's own, so the price is taken and the delivery starts as there. First, as when the hub opens, the
/// deliveries the clock has brought are handed over. One line per delivery ("delivered ...") and per purchase
/// ("bought ...").
std::vector<std::string> BuyUpgrades();
} // namespace autoplay
