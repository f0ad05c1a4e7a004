/*
 * Records which tutorials the player has finished, as names in a shared save record. The enum
 * overloads turn the value into its name and meet the string overloads at the same two private
 * helpers, so both forms read and write one list. Marking a tutorial changes the record in memory
 * and does not save it.
 */
#pragma once
#include "base/Handle.h"
#include "base/Reflect.h"
#include "game/core/persistence/records/TutorialData.h"

#include <cstdint>
#include <string>

// Since names are stored, renaming an enumerator detaches it from entries already saved.
enum class TUTORIALID : std::int32_t {
    TRASH_TUTORIAL = 0,
    COIN_TUTORIAL = 1,
    COMBO_BAR1 = 2,
    COMBO_BAR2 = 3,
    COMBO_BAR3 = 4,
    NORMAL = 5,
    FRESHFOODONLY = 6,
    LOYAL = 7,
    ORDERFORGETTING = 8,
    FOODIE = 9,
    INDECISIVE = 10,
    SPECIAL = 11,
    PICKY_CUSTOMER = 12,
    VIP = 13,
    ID4 = 14,
    STORAGE_TRAY_TUTORIAL = 15,
};
// Repeats the enumerators by hand, so a new one has to be added in both places.
ENUM_NAMES(TUTORIALID, TRASH_TUTORIAL, COIN_TUTORIAL, COMBO_BAR1, COMBO_BAR2, COMBO_BAR3, NORMAL, FRESHFOODONLY, LOYAL,
           ORDERFORGETTING, FOODIE, INDECISIVE, SPECIAL, PICKY_CUSTOMER, VIP, ID4, STORAGE_TRAY_TUTORIAL)

namespace SaveSpace {

/// The completed-tutorial list: a `TUTORIALID` counts by its name; an id is listed once.
class TutorialDataHandler {
public:
    explicit TutorialDataHandler(Shared<TutorialData> record) : tutData(record) {}

    bool IsTutorialCompleted(TUTORIALID id) const { return GetCompleted(EnumName(id)); }
    bool IsTutorialCompleted(const std::string& id) const { return GetCompleted(id); }
    void SetTutorialCompleted(TUTORIALID id) { SetCompleted(EnumName(id)); }
    void SetTutorialCompleted(const std::string& id) { SetCompleted(id); }
    Shared<TutorialData> GetTutorialSaveData() const { return tutData; }

private:
    bool GetCompleted(const std::string& id) const { return tutData->completedTutorials.Contains(id); }
    void SetCompleted(const std::string& id) {
        // Marking the same tutorial twice leaves one entry, because the second call finds the
        // name.
        if (!GetCompleted(id)) tutData->completedTutorials.Add(id);
    }

    Shared<TutorialData> tutData;
};

} // namespace SaveSpace
