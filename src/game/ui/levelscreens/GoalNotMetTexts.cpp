/*
 * Picks the explanation key for a failed goal, finds the required count that goes with it, and
 * puts numbers into translated texts. The steps share one convention: -1 stands for "no number",
 * so a count from RequiredCountOf can go straight into GetTranslation and on to Format.
 */
#include "game/ui/levelscreens/GoalNotMetTexts.h"

#include "base/Text.h"
#include "game/core/remote/localization/LocalizationManager.h"

#include <array>
#include <utility>

namespace {

struct DialogueRow {
    GOALTYPE type;
    const char* key;
    bool withNumber;
};

// Rows with `false` are texts that take no number; the caller then passes -1 in place of the
// required count.
constexpr std::array DialogueRows{
    DialogueRow{GOALTYPE::COINS, "Not_Enough_Coins_Earned_GoalNotMetPopup", true},
    DialogueRow{GOALTYPE::PATIENCE, "Not_Enough_Patience_Earned_GoalNotMetPopup", true},
    DialogueRow{GOALTYPE::SERVECUSTOMERS, "Not_Enough_Customers_Served_GoalNotMetPopup", true},
    DialogueRow{GOALTYPE::SERVEDISHES, "Not_Enough_Dishes_Served_GoalNotMetPopup", true},
    DialogueRow{GOALTYPE::ANGRYCUSTOMERS, "Angry_Customer_GoalNotMetPopup", false},
    DialogueRow{GOALTYPE::HAPPYCUSTOMERS, "Not_Enough_Happy_Customers_Served_GoalNotMetPopup", true},
    DialogueRow{GOALTYPE::CUSTOMERSEXITED, "Customer_Exit_GoalNotMetPopup", false},
    DialogueRow{GOALTYPE::TRASH, "No_Trash_GoalNotMetPopup", false},
    DialogueRow{GOALTYPE::BURNEDITEMS, "No_Burned_Item_GoalNotMetPopup", false},
    DialogueRow{GOALTYPE::SERVESNACKS, "Not_Enough_Snacks_Served_GoalNotMetPopup", true},
    DialogueRow{GOALTYPE::SERVEDRINKS, "Not_Enough_Drinks_Served_GoalNotMetPopup", true},
};

bool Replace(std::string& text, const std::string& marker, const std::string& value) {
    bool any = false;
    // The search goes on behind the inserted value, so a value that itself contained the marker
    // would not be replaced again without end.
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
        any = true;
    }
    return any;
}

} // namespace

GoalNotMetTexts::Dialogue GoalNotMetTexts::DialogueFor(GOALTYPE type) {
    for (const auto& row : DialogueRows)
        if (row.type == type) return {row.key, row.withNumber};
    // A type without a row gives an empty key, which callers must test before translating.
    return {};
}

int GoalNotMetTexts::RequiredCountOf(const LevelNotCompletedData& data, GOALFAILTYPE failType) {
    switch (failType) {
    case GOALFAILTYPE::PRIMARY: return data.goalRequiredCount;
    case GOALFAILTYPE::SECONDARY: return data.subGoalRequiredCount;
    case GOALFAILTYPE::TERTIARY: return data.tertiaryGoalRequiredCount;
    case GOALFAILTYPE::NA: break;
    }
    return -1;
}

std::string GoalNotMetTexts::Format(const std::string& text, int first, int second) {
    std::string result = text;
    if (text.find("{1}") != std::string::npos) {
        // A text with both markers is filled completely or not at all: "{0} of {1}" with 5 and -1
        // comes back unchanged, while 5 and 8 give "5 of 8".
        if (second == -1) return text;
        Replace(result, "{0}", ToText(first));
        Replace(result, "{1}", ToText(second));
        return result;
    }
    if (text.find("{0}") != std::string::npos && first != -1) Replace(result, "{0}", ToText(first));
    return result;
}

std::string GoalNotMetTexts::GetTranslation(const std::string& key, int first, int second) {
    return Format(LocalizationManager::GetTranslation(key, "Common_UI"), first, second);
}
