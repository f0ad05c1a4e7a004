#include "game/core/remote/localization/Localize.h"
#include "LocalizationFixture.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "game/core/remote/localization/LocalizationState.h"

#include <gtest/gtest.h>

using localization_test::Localization;

TEST(LocalizeLabel, TranslatesAtStartAgainAfterASwitchAndWithNewParameters) {
    Localization l;
    l.Start();
    auto object = Object::Create("Greeting");
    auto label = object->AddComponent<Label>();
    auto localize = object->AddComponent<Localize>();
    localize->localizeKey = "Hello";
    localize->parametersList = {{"name", "Ana"}};
    auto missing = Object::Create("Missing")->AddComponent<Label>();
    auto missingLocalize = missing->object().AddComponent<Localize>();
    missingLocalize->localizeKey = "Nope";
    l.RunFrames(1);
    EXPECT_EQ(label->GetText(), "Hello Ana");
    EXPECT_EQ(missing->GetText(), "Nope") << "a missing text shows its key";

    LocalizationManager::OnLanguageChanged("Spanish", nullptr);
    l.Settle();
    EXPECT_EQ(label->GetText(), "Hola Ana");
    localize->Translate(List<Parameters>{{"name", "Luis"}});
    EXPECT_EQ(label->GetText(), "Hola Luis");
    localize->Translate("Play");
    EXPECT_EQ(label->GetText(), "Jugar");

    Destroy(object);
    l.RunFrames(1);
    LocalizationManager::OnLanguageChanged("English", nullptr);
    EXPECT_EQ(missing->GetText(), "Nope");
}

TEST(LocalizeLabel, HasItsTextInTheFrameItIsShown) {
    Localization l;
    l.Start();
    auto object = Object::Create("Continue");
    object->SetActive(false);
    auto label = object->AddComponent<Label>();
    auto localize = object->AddComponent<Localize>();
    localize->localizeKey = "Play";
    l.RunFrames(1);
    // Shown late in a frame, as a button at the end of an animation: its Start comes only with the next frame,
    // and the frame about to be drawn must not show it empty.
    object->SetActive(true);
    EXPECT_EQ(label->GetText(), "Play");
}

TEST(LocalizeLabel, ListensOnceFromItsFirstShowingUntilDestroyed) {
    Localization l;
    l.Start();
    auto& changed = LocalizationState::Get().onLocalizedDataModified;
    const int before = changed.Count();
    // A label of a screen kept hidden for reuse: built hidden, shown and hidden again at every visit.
    auto object = Object::Create("Title");
    object->SetActive(false);
    auto label = object->AddComponent<Label>();
    object->AddComponent<Localize>()->localizeKey = "Play";
    l.RunFrames(1);
    EXPECT_EQ(changed.Count(), before) << "a label never shown does not listen yet";
    for (int visit = 0; visit < 3; ++visit) {
        object->SetActive(true);
        l.RunFrames(1);
        object->SetActive(false);
        l.RunFrames(1);
        EXPECT_EQ(changed.Count(), before + 1) << "visit " << visit;
    }
    // Hidden through a change of language, it shows the new one when its screen opens again.
    LocalizationManager::OnLanguageChanged("Spanish", nullptr);
    l.Settle();
    object->SetActive(true);
    EXPECT_EQ(label->GetText(), "Jugar");

    Destroy(object);
    l.RunFrames(1);
    EXPECT_EQ(changed.Count(), before);
}
