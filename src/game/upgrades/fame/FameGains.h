#pragma once

namespace UI {

/// The fame that deliveries and decor purchases add, and the list of increases that the delivery screen shows.
/// The fame before a batch of gains is cached once, before the first gain the screen has not shown yet, so a
/// later gain of the same batch keeps the earlier ones (and a level-up that one of them crossed) on the list.
/// Needs the player-state facade.
class FameGains {
public:
    /// Adds fame to the current cuisine and appends it to the increases; 0 or less adds nothing.
    static void Add(int fame);
    /// The delivery screen has shown every gain so far: the next gain starts a new batch.
    static void MarkShown();
    /// Gains wait for the delivery screen.
    static bool Pending() { return pending; }

private:
    static inline bool pending = false;
};

} // namespace UI
