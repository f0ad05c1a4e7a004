#pragma once
#include "base/Containers.h"
#include "game/kitchen/customers/CustomerTypeData.h"
#include "game/tutorials/triggers/TriggerList.h"
#include "game/ui/screens/Screens.h"

/// The context the trigger rules are evaluated against: the screens just entered and left, the open popup, the
/// customers of the running kitchen level and the leaderboard tier. Game progress is read live at every evaluation.
class TriggerData {
public:
    Screens ScreenOut() const { return _screenOut; }
    void ScreenOut(Screens value) { _screenOut = value; }
    Screens ScreenIn() const { return _screenIn; }
    void ScreenIn(Screens value) { _screenIn = value; }
    Popups PopupIn() const { return _popupIn; }
    void PopupIn(Popups value) { _popupIn = value; }
    Trigger::SpecialTriggerEvent CurrentSpecialTriggerEvent() const { return _currentSpecialTriggerEvent; }
    void CurrentSpecialTriggerEvent(Trigger::SpecialTriggerEvent value) { _currentSpecialTriggerEvent = value; }
    int CustomerStartNumber() const { return customerStartNumber; }
    void CustomerStartNumber(int value) { customerStartNumber = value; }
    int CustomerExitNumber() const { return customerExitNumber; }
    void CustomerExitNumber(int value) { customerExitNumber = value; }
    int CurrentCustomerNumber() const { return currentCustomerNumber; }
    void CurrentCustomerNumber(int value) { currentCustomerNumber = value; }
    CustomerType CustomerTypeVal() const { return customerType; }
    void CustomerTypeVal(CustomerType value) { customerType = value; }
    int LeaderboardTier() const { return leaderboardTier; }
    void LeaderboardTier(int value) { leaderboardTier = value; }

    // Game progress, read live; 0 without the game link.
    int WorldNumber() const;
    int CuisineNumber() const;
    int LevelNumber() const;
    int EpisodeNumber() const;
    int StoryNumber() const;
    int FameLevel() const;
    int CustomisationOnboarding() const;
    int IfStreakEventStarted() const;
    int IfStreakEventPrestarted() const;
    std::int64_t Coin() const;
    std::int64_t Gem() const;

    /// The patience level of a customer index; -1 when it has none.
    int GetCustomerPatienceLevel(int customerIndex) const;
    /// Stores the level at the customer's index, growing the list with -1 entries up to it.
    void SetCustomerPatienceLevel(int customerIndex, int patience);
    /// Forgets the customers of a level; screens, popup, type and tier stay.
    void ResetTriggerData();

    const List<int>& PatienceLevels() const { return customerPatienceLevel; }

private:
    Screens _screenOut = Screens::None;
    Screens _screenIn = Screens::None;
    Popups _popupIn = Popups::None;
    Trigger::SpecialTriggerEvent _currentSpecialTriggerEvent = Trigger::SpecialTriggerEvent::None;
    int customerStartNumber = -1;
    int customerExitNumber = -1;
    int currentCustomerNumber = 0;
    List<int> customerPatienceLevel;
    CustomerType customerType = CustomerType::NORMAL;
    int leaderboardTier = -1;
};
