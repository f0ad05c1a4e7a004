#pragma once
#include "base/Containers.h"
#include "game/store/rewards/RewardItem.h"

namespace Pantrova::EventSystem {

/// Adds one reward to the display rows: to the first row of the same kind, amount and id (`type`, `val2` and
/// `valID`), else as a new row. Boosters of two kinds, coins of two worlds or two decor items stay apart.
void addInCountList(List<RewardFramework::RewardItem>& rows, const RewardFramework::RewardItem& reward);

/// The display rows of the event popups: the rewards in order, equal ones once with their amounts added.
List<RewardFramework::RewardItem> generateDisplayList(const List<RewardFramework::RewardItem>& rewards);

} // namespace Pantrova::EventSystem
