/*
 * Answers the questions that trigger rules ask about game progress and about the customers of a
 * level. Progress is fetched from the `GameLink` or `ChefStreakManager` singleton at each call and
 * nothing is cached, so two calls can differ. Patience levels are kept here, in a list indexed by
 * customer, where -1 stands for no level.
 */
#include "game/tutorials/triggers/TriggerData.h"

#include "game/meta/streak/ChefStreakManager.h"
#include "game/ui/framework/links/GameLink.h"

namespace {

// Without a link it returns 0, which a rule can't tell from a real 0.
template <class F>
int FromLink(F read) {
    auto link = GameLink::instance.TryGet();
    return link ? read(*link) : 0;
}

} // namespace

int TriggerData::WorldNumber() const {
    return FromLink([](GameLink& l) { return l.GetWorldNumber(); });
}
int TriggerData::CuisineNumber() const {
    return FromLink([](GameLink& l) { return l.GetCuisineNumber(); });
}
int TriggerData::LevelNumber() const {
    return FromLink([](GameLink& l) { return l.GetLevel(); });
}
int TriggerData::EpisodeNumber() const {
    return FromLink([](GameLink& l) { return l.GetEpisodeNumber(); });
}
int TriggerData::StoryNumber() const {
    return FromLink([](GameLink& l) { return l.GetConversationNumber(); });
}
int TriggerData::FameLevel() const {
    return FromLink([](GameLink& l) { return l.GetFame(); });
}
int TriggerData::CustomisationOnboarding() const {
    return FromLink([](GameLink& l) { return l.GetOnBoardPlayed(); });
}
int TriggerData::IfStreakEventStarted() const {
    auto streak = ChefStreakManager::_instance.TryGet();
    return streak && streak->mCurrentState == ChefStreakState::START ? 1 : 0;
}
int TriggerData::IfStreakEventPrestarted() const {
    auto streak = ChefStreakManager::_instance.TryGet();
    return streak && streak->mCurrentState == ChefStreakState::PRESTART ? 1 : 0;
}
std::int64_t TriggerData::Coin() const {
    return FromLink([](GameLink& l) { return l.GetCoin(); });
}
std::int64_t TriggerData::Gem() const {
    return FromLink([](GameLink& l) { return l.GetGem(); });
}

int TriggerData::GetCustomerPatienceLevel(int customerIndex) const {
    if (customerIndex < 0 || customerIndex >= static_cast<int>(customerPatienceLevel.size())) return -1;
    return customerPatienceLevel[customerIndex];
}

// The customer becomes the current one even when the index is negative, and then nothing is
// stored. With an empty list, index 2 and patience 3 give -1, -1, 3.
void TriggerData::SetCustomerPatienceLevel(int customerIndex, int patience) {
    currentCustomerNumber = customerIndex;
    if (customerIndex < 0) return;
    while (static_cast<int>(customerPatienceLevel.size()) <= customerIndex)
        customerPatienceLevel.Add(-1);
    customerPatienceLevel[customerIndex] = patience;
}

// `currentCustomerNumber` also stays, but its lookup gives -1 until a new level is stored for it.
void TriggerData::ResetTriggerData() {
    customerPatienceLevel.clear();
    customerStartNumber = -1;
    customerExitNumber = -1;
}
