/*
 * Checks three small popups without a popup controller: a code confirmation, a quit warning and a
 * processing message. Each test builds the objects by hand, fills in the component's fields, runs
 * the step under test and compares the texts and active objects that result. Several inputs run
 * through one loop, with the expected text beside each.
 */
#include "game/ui/framework/popups/SmallPopups.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/popups/PopupUI.h"
#include "game/ui/framework/popups/WarningPopupController.h"

#include <gtest/gtest.h>

using Kelvane::Popup::ConfirmationPopup;

TEST(ConfirmationPopup, BoxesShowTheTypedCodeAndNoMore) {
    auto root = Object::Create("Confirm");
    auto popup = root->AddComponent<ConfirmationPopup>();
    popup->userInput = Object::Create("Input", root)->AddComponent<InputField>();
    popup->OkayButtonEnabled = Object::Create("On", root);
    popup->OkayButtonDisabled = Object::Create("Off", root);
    for (int i = 0; i < 5; ++i)
        popup->inputUI.push_back(Object::Create("Box", root)->AddComponent<Label>());
    // Joins the five boxes into one string with "_" for an empty box, so "80" reads as "80___".
    auto boxes = [&] {
        std::string shown;
        for (auto& box : popup->inputUI)
            shown += box->text.empty() ? "_" : box->text;
        return shown;
    };
    struct Case {
        const char* typed;
        const char* shown;
        bool okay;
    };
    // Four characters leave a box empty and okay off. Six fill the five boxes, and the last
    // character is not shown. The short code comes after the long one on purpose: boxes that kept
    // their old text would show up as "80629" instead of "80___".
    for (auto c : {Case{"8062", "8062_", false}, Case{"806291", "80629", true}, Case{"80", "80___", false}}) {
        popup->userInput->SetText(c.typed);
        popup->UpdateInputText();
        EXPECT_EQ(boxes(), c.shown) << c.typed;
        EXPECT_EQ(popup->OkayButtonEnabled->ActiveSelf(), c.okay) << c.typed;
        EXPECT_NE(popup->OkayButtonDisabled->ActiveSelf(), c.okay) << c.typed;
    }
    int failed = 0;
    popup->failureCallback = [&] { ++failed; };
    // The input still holds "80" from the last case, so validation fails. The failure callback
    // runs once, and both the boxes and the input are emptied for another try.
    popup->ValidateCombination();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(boxes(), "_____");
    EXPECT_EQ(popup->userInput->text, "");
}

namespace {

using com::tarvo::qel::ui::WarningPopupController;

/// The quit warning with its two layouts and three goal rows, inactive as the continue offer holds it.
struct Warning {
    Ref<Object> root = Object::Create("Warning");
    Ref<WarningPopupController> panel;
    Warning() {
        root->SetActive(false);
        panel = root->AddComponent<WarningPopupController>();
        panel->staticContent = Object::Create("Static", root);
        panel->dynamicContent = Object::Create("Dynamic", root);
        panel->localize = Object::Create("Text", root)->AddComponent<Label>();
        for (int i = 0; i < 3; ++i) {
            auto row = Object::Create("Goal", panel->dynamicContent);
            panel->goalList.push_back({row, Object::Create("Count", row)->AddComponent<Label>(),
                                       Object::Create("Icon", row)->AddComponent<Image>()});
        }
    }
    /// "-" for a hidden row, else its count.
    std::string Rows() const {
        std::string shown;
        // Each row adds a space after its text, so the expected strings end in one too: "- 7 - "
        // means that only the second row is shown.
        for (const auto& row : panel->goalList)
            shown += (row.goalParent_->ActiveSelf() ? row.goalCount->text : "-") + " ";
        return shown;
    }
};

} // namespace

TEST(WarningPopupController, ShowsTheProgressGoalsReachedOrTheStaticTextWhenThereAreNone) {
    struct Case {
        GOALTYPE goal, sub, tertiary;
        const char* rows;
        bool dynamic;
    };
    // The counts are 12, 7 and 3 in each case, so the number shows which row it came from. In the
    // first case COINS hides its row in spite of its count, and SERVECUSTOMERS shows 7. In the
    // last two no goal qualifies, so all rows are hidden and the static text takes over.
    for (auto c : {Case{GOALTYPE::COINS, GOALTYPE::SERVECUSTOMERS, GOALTYPE::NA, "- 7 - ", true},
                   Case{GOALTYPE::SERVEDISHES, GOALTYPE::HAPPYCUSTOMERS, GOALTYPE::SERVEDRINKS, "12 7 3 ", true},
                   Case{GOALTYPE::COINS, GOALTYPE::BURNEDITEMS, GOALTYPE::ANGRYCUSTOMERS, "- - - ", false},
                   Case{GOALTYPE::EVENTCURRENCY, GOALTYPE::NA, GOALTYPE::TRASH, "- - - ", false}}) {
        // Built anew for each case, so no row or layout left active by the case before can affect
        // the result.
        Warning warning;
        auto& data = warning.panel->_data;
        data.goalType = c.goal;
        data.goalFinalCount = 12;
        data.subGoalType = c.sub;
        data.subGoalFinalCount = 7;
        data.tertiaryGoalType = c.tertiary;
        data.tertiaryGoalFinalCount = 3;
        warning.panel->WarningPopupInt();
        SCOPED_TRACE(EnumName(c.goal));
        // The panel was built inactive, so it is the call above that brings it up.
        EXPECT_TRUE(warning.root->ActiveSelf());
        EXPECT_EQ(warning.Rows(), c.rows);
        EXPECT_EQ(warning.panel->dynamicContent->ActiveSelf(), c.dynamic);
        EXPECT_NE(warning.panel->staticContent->ActiveSelf(), c.dynamic);
        EXPECT_EQ(warning.panel->localize->text,
                  c.dynamic ? "WarningScreen_DynamicInfo" : "EventQuitWarningScreen_Info");
    }
}

TEST(ProcessingPopupController, ShowsItsOwnKeyUnlessTheSecondParameterNamesAnother) {
    struct Case {
        std::vector<std::any> params;
        const char* shown;
    };
    // Only the parameter at index 1 can replace the key: "Store_Restoring" in second place is
    // shown, while the same text alone at index 0 is ignored and "Store_Processing" stays.
    for (const auto& c : {Case{{}, "Store_Processing"}, Case{{std::string("a"), std::string("")}, "Store_Processing"},
                          Case{{std::string("a"), std::string("Store_Restoring")}, "Store_Restoring"},
                          Case{{std::string("Store_Restoring")}, "Store_Processing"}}) {
        auto root = Object::Create("Processing");
        root->SetActive(false);
        auto popup = root->AddComponent<Kelvane::Popup::Popup1Btn>();
        for (const auto& param : c.params)
            popup->popupParamsData->push_back(param);
        auto message = root->AddComponent<Kelvane::Popup::ProcessingPopupController>();
        message->messageLocalizeKey = "Store_Processing";
        message->messageText = Object::Create("Body", root)->AddComponent<Label>();
        // The text is set by the activation and the frame after it, so the parameters, the key and
        // the label all have to be in place before this line.
        root->SetActive(true);
        Engine::RunFrame(0.02f);
        EXPECT_EQ(message->messageText->text, c.shown);
    }
}
