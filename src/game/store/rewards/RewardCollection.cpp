/*
 * Edits and checks the reward records: each type drops its last item or scales its items in place
 * through the same two helpers, and a collection list can test that its chances total 100.
 */
#include "game/store/rewards/RewardCollection.h"

#include "base/Maths.h"

namespace RewardFramework {

namespace {
void RemoveLast(List<RewardItem>& items) {
    if (!items.empty()) items.RemoveAt(items.Count() - 1);
}
void MultiplyAll(List<RewardItem>& items, float factor) {
    for (auto& item : items)
        item *= factor;
}
} // namespace

void RewardCollection::RemoveRewardItem() {
    RemoveLast(list);
}

// Scales the items and leaves chance alone, so the collection's weight in a draw stays the same.
RewardCollection& RewardCollection::operator*=(float factor) {
    MultiplyAll(list, factor);
    return *this;
}

void RewardCollectionList::RemoveRewardCollection() {
    if (!list.empty()) list.RemoveAt(list.Count() - 1);
}

bool RewardCollectionList::Verify() const {
    List<float> chances;
    for (const auto& collection : list)
        chances.Add(collection.chance);
    return ChancesMakeHundred(chances);
}

void DailyQuestRewardCollection::RemoveRewardItem() {
    RemoveLast(list);
}

DailyQuestRewardCollection& DailyQuestRewardCollection::operator*=(float factor) {
    MultiplyAll(list, factor);
    return *this;
}

void DailyRewardCollectionDays::RemoveRewardItem() {
    RemoveLast(Reward);
}

DailyRewardCollectionDays& DailyRewardCollectionDays::operator*=(float factor) {
    MultiplyAll(Reward, factor);
    return *this;
}

// Float sums such as 33.3 + 33.3 + 33.4 may miss 100 by a rounding error, hence the approximate
// comparison. An empty list sums to 0 and fails.
bool ChancesMakeHundred(const List<float>& chances) {
    float sum = 0;
    for (float chance : chances)
        sum += chance;
    return Approximately(sum, 100.0f);
}

} // namespace RewardFramework
