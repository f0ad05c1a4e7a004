// The rarity word of a costume card: each rarity reads its own key of the common texts.
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "game/avatar/screens/AvatarSkin_UI.h"
#include "game/avatar/screens/CustomizableAvatarView.h"
#include "game/core/remote/localization/LocalizationState.h"

#include <gtest/gtest.h>

namespace {

using namespace Customization::View::Layout;

TEST(CostumeRarity, EachRarityShowsItsOwnKey) {
    // An empty common set answers every key with the key itself, so the label shows which key was asked.
    auto& library = LocalizationState::Get().localizeLibrary;
    auto saved = library;
    library = {LocalizeLiraryData("Common_UI", {})};
    auto view = Object::Create("View")->AddComponent<CustomizableAvatarView>();
    auto card = Object::Create("Card")->AddComponent<AvatarSkin_UI>();
    card->rarityType = Object::Create("Rarity")->AddComponent<Label>();
    const std::pair<const char*, const char*> cases[] = {{"Exclusive", "costume_rarity1_qel"},
                                                         {"Special", "costume_rarity3_qel"},
                                                         {"Regular", "costume_rarity2_qel"},
                                                         {"Legendary", "costume_rarity2_qel"},
                                                         {"", "costume_rarity2_qel"}};
    for (const auto& [rarity, key] : cases) {
        view->SetRarityValue(rarity, card, "Cust_SET_BAKER_qel");
        EXPECT_EQ(card->rarityType->text, key) << rarity;
    }
    library = saved;
}

} // namespace
