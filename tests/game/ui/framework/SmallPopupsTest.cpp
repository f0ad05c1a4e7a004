#include "game/ui/framework/popups/SmallPopups.h"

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
    for (auto c : {Case{"8062", "8062_", false}, Case{"806291", "80629", true}, Case{"80", "80___", false}}) {
        popup->userInput->SetText(c.typed);
        popup->UpdateInputText();
        EXPECT_EQ(boxes(), c.shown) << c.typed;
        EXPECT_EQ(popup->OkayButtonEnabled->ActiveSelf(), c.okay) << c.typed;
        EXPECT_NE(popup->OkayButtonDisabled->ActiveSelf(), c.okay) << c.typed;
    }
    int failed = 0;
    popup->failureCallback = [&] { ++failed; };
    popup->ValidateCombination();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(boxes(), "_____");
    EXPECT_EQ(popup->userInput->text, "");
}
