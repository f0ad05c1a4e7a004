/*
 * Folds a reward list into display rows by searching the rows for each reward in turn, so rows
 * stand in the order in which their kind first appeared.
 */
#include "game/events/event_system/RewardRows.h"

namespace Pantrova::EventSystem {

void addInCountList(List<RewardFramework::RewardItem>& rows, const RewardFramework::RewardItem& reward) {
    for (auto& row : rows) {
        if (row.type == reward.type && row.val2 == reward.val2 && row.valID == reward.valID) {
            // val3 takes no part in the match, so a merged row keeps the val3 of its first reward.
            row.val1 += reward.val1;
            return;
        }
    }
    RewardFramework::RewardItem row;
    row.type = reward.type;
    row.val1 = reward.val1;
    row.val2 = reward.val2;
    row.val3 = reward.val3;
    row.valID = reward.valID;
    rows.Add(row);
}

List<RewardFramework::RewardItem> generateDisplayList(const List<RewardFramework::RewardItem>& rewards) {
    List<RewardFramework::RewardItem> rows;
    for (const auto& reward : rewards)
        addInCountList(rows, reward);
    return rows;
}

} // namespace Pantrova::EventSystem
