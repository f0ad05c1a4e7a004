#pragma once
#include "base/Event.h"
#include "base/Handle.h"
#include "game/upgrades/market/UpgradeMarket.h"

namespace UI {

class DecorPreview;

/// The rules of the decor tab over the player state: an item is obtained once, for its coin, gem and bank-note
/// prices together or by its number of rewarded videos, then placed: a poster in the slot its preview chose, any
/// other kind for the whole kind. Obtaining adds it to the cuisine's inventory and grants its fame in one save.
/// The first item of a group is the kind's default, owned from the start. Needs the player-state facade.
class DecorShop {
public:
    explicit DecorShop(Shared<UpgradeData> data);

    /// Sets every decor item's status and lock from the save.
    void FillStatuses();
    DecorUpgrade* ItemAt(int group, int index) const;

    enum class BuyResult {
        Bought,
        NoItem,
        Locked,
        AlreadyOwned,
        EarnedByVideos,
        ShortOfGems,
        ShortOfCoins,
        ShortOfBankNotes
    };
    /// Takes every price that was checked; a shortfall takes nothing.
    BuyResult Buy(int group, int index);
    /// One rewarded video for an item obtained by videos; the count lives in the save, so it carries over
    /// restarts. The last one obtains the item for no currency. Answers the videos counted so far.
    int VideoWatched(int group, int index);
    int VideosWatched(const DecorUpgrade& item) const;
    /// Places an obtained item of a whole kind (or a wall or floor) at slot 0, with its change animation; the
    /// preview, when one is shown, is undone first.
    bool Install(int group, int index, DecorPreview* preview = nullptr);
    /// Hangs the previewed poster in its slot for good; the no-poster item empties the slot.
    bool ApplyPoster(int group, int index, DecorPreview& preview);

    /// Raised when an item is obtained: its decor show waits on the post-upgrade event stack.
    Event<const DecorUpgrade&> onDecorObtained;

private:
    void Obtain(DecorUpgrade& item);
    Shared<UpgradeData> data;
};

} // namespace UI
