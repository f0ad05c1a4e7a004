/*
 * Opens the language popup on a hand-built view with the localization fixture running, and follows
 * one selection from opening to confirming. Checking a row changes the popup's pending language,
 * the row colours and the OK button; the current language is read after LanguageSelected is called
 * and the fixture has settled. Localization is started before the view is built, since the popup
 * fills its rows from the languages on offer.
 */
#include "../../core/remote/Localization/LocalizationFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/ui/settings/LanguageSelectPopupController.h"

#include <gtest/gtest.h>

namespace {

/// The popup as its template builds it: a list with a toggle group, a row template, and OK with a canvas group.
struct LanguagePopup {
    Ref<Object> root = Object::Create("languageSelectPopup");
    Ref<Object> list = Object::Create("List", root);
    Ref<Button> ok = Object::Create("Ok", root)->AddComponent<Button>();
    Ref<LanguageSelectPopupController> popup;

    LanguagePopup() {
        // Inactive while it is being wired, so that the popup has its list, row template, group
        // and button set when it becomes active at the end.
        root->SetActive(false);
        ok->ObjectRef()->AddComponent<CanvasGroup>();
        auto templates = Object::Create("Templates", root);
        templates->SetActive(false);
        auto row = Object::Create("Row", templates);
        auto tab = row->AddComponent<LanguageTabController>();
        tab->toggle = row->AddComponent<Toggle>();
        tab->languageText = Object::Create("Name", row)->AddComponent<Label>();
        tab->checkBox = Object::Create("Box", row)->AddComponent<Image>();
        popup = root->AddComponent<LanguageSelectPopupController>();
        popup->languageStripeParent = list;
        popup->languageStripe = tab;
        popup->toggleGroup = list->AddComponent<ToggleGroup>();
        popup->selectButton = ok;
        root->SetActive(true);
    }
    ~LanguagePopup() { DestroyImmediate(root); }

    // Counts on the list holding nothing but rows; the toggle group is a component on the list,
    // not a child of it.
    Ref<LanguageTabController> Row(int i) const { return list->Children()[i]->GetComponent<LanguageTabController>(); }
    float OkAlpha() const { return ok->GetComponent<CanvasGroup>()->alpha; }
};

} // namespace

TEST(LanguageSelectPopup, ChecksTheCurrentLanguageAndOffersOkOnlyForAnother) {
    localization_test::Localization l;
    l.Start();
    LanguagePopup view;
    auto& popup = *view.popup;
    ASSERT_EQ(view.list->Children().Count(), 3);
    EXPECT_EQ(view.Row(0)->languageText->GetText(), "English (en)");
    EXPECT_EQ(view.Row(1)->languageText->GetText(), "Français (fr)") << "each language in its own name";
    EXPECT_EQ(view.Row(2)->languageText->GetText(), "Español (es)");

    // Looks at the unchecked rows too, so a row left on beside the newly checked one fails as
    // well.
    auto expectChecked = [&](int checked, const char* when) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(view.Row(i)->toggle->isOn, i == checked) << when << " row " << i;
            EXPECT_EQ(view.Row(i)->checkBox->color, i == checked ? popup.checkedColorCode : popup.uncheckedColorCode)
                << when << " row " << i;
        }
    };
    expectChecked(0, "opened");
    EXPECT_FALSE(view.ok->interactable);
    EXPECT_FLOAT_EQ(view.OkAlpha(), 0.7f);

    view.Row(1)->toggle->SetIsOn(true);
    expectChecked(1, "French");
    EXPECT_EQ(popup.checkedLanguage, "French");
    EXPECT_TRUE(view.ok->interactable);
    EXPECT_FLOAT_EQ(view.OkAlpha(), 1);

    // Back on the language in use there is nothing to change, so OK is disabled again.
    view.Row(0)->toggle->SetIsOn(true);
    expectChecked(0, "English again");
    EXPECT_FALSE(view.ok->interactable);

    view.Row(2)->toggle->SetIsOn(true);
    popup.LanguageSelected();
    l.Settle();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Spanish");
}
