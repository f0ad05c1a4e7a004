/*
 * Builds the no-internet popup by hand for several parameter lists and checks which title and
 * message it shows. The first parameter can replace the title and the second the message;
 * otherwise the controller's own keys apply.
 */
#include "engine/ui/Label.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/online/backend/NoInternetConnectionController.h"
#include "game/ui/framework/popups/PopupUI.h"

#include <any>
#include <gtest/gtest.h>

using com::tarvo::qel::server::core::NoInternetConnectionController;

// A text missing from the sets shows its key, so the labels name the keys in use.
TEST(NoInternetPopup, ParametersThatAreNonEmptyTextsReplaceTheTitleAndThenTheMessageKey) {
    struct Case {
        std::vector<std::any> parameters;
        const char* title;
        const char* message;
    };
    // Position decides, not the count of usable texts: in the last case the number 3 is no text,
    // so the title keeps its key, yet the second entry still replaces the message.
    const Case cases[] = {
        {{}, "Title_Key", "Message_Key"},
        {{std::string("Other_Title")}, "Other_Title", "Message_Key"},
        {{std::string(""), std::string("Other_Message")}, "Title_Key", "Other_Message"},
        {{3, std::string("Other_Message")}, "Title_Key", "Other_Message"},
    };
    foundation_test::Services services;
    for (const auto& c : cases) {
        auto popup = Object::Create("noInternetPopup");
        // Held inactive so that the parameters, labels and keys are all in place before the
        // controller starts.
        popup->SetActive(false);
        auto title = Object::Create("Title", popup)->AddComponent<Label>();
        auto message = Object::Create("Message", popup)->AddComponent<Label>();
        auto ui = popup->AddComponent<Kelvane::Popup::Popup1Btn>();
        for (const auto& p : c.parameters)
            ui->popupParamsData->Add(p);
        auto controller = popup->AddComponent<NoInternetConnectionController>();
        controller->titleText = title;
        controller->messageText = message;
        controller->titleLocalizeKey = "Title_Key";
        controller->messageLocalizeKey = "Message_Key";
        popup->SetActive(true);
        services.RunFrames(2);
        EXPECT_EQ(title->GetText(), c.title);
        EXPECT_EQ(message->GetText(), c.message);
        DestroyImmediate(popup);
    }
}
