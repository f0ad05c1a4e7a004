/*
 * Dresses the avatar's eyes, eyebrows and mouth in one of three picture families and keeps the
 * choice in the preferences. A request enters through ApplySavedOrDefaultTypeExpression;
 * CheckForExpression turns its texts into a family and a face part, and ApplyFaceExpression loads
 * a picture per slot and hands it to whichever targets are set. The three applied fields are the
 * shared state: SaveData writes them all after an application. A new handler should therefore
 * restore the stored families before it applies a single one, since its fields start at BASIC.
 */
#include "game/avatar/AvatarExpressionHandler.h"
#include "game/avatar/AvatarSkinUI.h"

#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarSkin.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/GamePrefHandler.h"

#include <cctype>

namespace Customization {
namespace C = CustomizationConstants;

AvatarExpressionHandler::AvatarExpressionHandler(std::function<GamePrefHandler*()> prefsValue,
                                                 std::function<void()> saveValue)
    : prefs(std::move(prefsValue)), save(std::move(saveValue)) {}

// A supplied function wins over the save's preferences, even when it returns null. The result is
// null too when there is no provider or it has no preferences, and the callers then skip reading
// or saving.
GamePrefHandler* AvatarExpressionHandler::Prefs() const {
    if (prefs) return prefs();
    auto provider = DataProvider::instance;
    return provider && provider->prefHandler ? &provider->prefHandler.Get() : nullptr;
}

// These names are what SaveData stores and what CheckForExpression reads back, so a change here
// needs the same change there.
std::string AvatarExpressionHandler::Name(ExpressionTypeCountry family) {
    switch (family) {
    case ExpressionTypeCountry::CHINESE: return "CHINESE";
    case ExpressionTypeCountry::AFRICAN: return "AFRICAN";
    default: return "BASIC";
    }
}

std::string AvatarExpressionHandler::ExpressionPath(ExpressionTypeCountry family, ExpressionTypeFace face,
                                                    const std::string& slot) {
    const std::string& folder = family == ExpressionTypeCountry::CHINESE   ? C::Expression_chinese
                                : family == ExpressionTypeCountry::AFRICAN ? C::Expression_african
                                                                           : C::Expression_basic;
    const std::string& part = face == ExpressionTypeFace::EYE       ? C::Expression_Eye
                              : face == ExpressionTypeFace::EYEBROW ? C::Expression_Eyebrow
                                                                    : C::Expression_Lip;
    // "Expression/2_Chinese/" gives "Expression" and "2_Chinese", with the version between them.
    auto cut = folder.find('/');
    // In "Expression/2_Chinese/" the first slash is at 10 and the next at 20, so the second part
    // starts at 11 and is 20 - 10 - 1 = 9 characters long, without the closing slash.
    std::string p1 = folder.substr(0, cut);
    std::string p2 = folder.substr(cut + 1, folder.find('/', cut + 1) - cut - 1);
    return C::AssetBundleSpriteBasePath + p1 + "/" + C::DefaultAssetBundleVersionData + "/" + p2 + "/" + part + "/" +
           slot + ".png";
}

void AvatarExpressionHandler::ApplySavedOrDefaultTypeExpression(const std::optional<std::string>& identifier,
                                                                const std::string& subCatName) {
    if (identifier) {
        CheckForExpression(*identifier, subCatName);
        return;
    }
    // All three stored families are read before any is applied: each application saves all three.
    GamePrefHandler* p = Prefs();
    if (!p) return;
    // Suppose CHINESE eyes and AFRICAN eyebrows are stored and the handler is new. Applying the
    // eyes writes BASIC for the eyebrows, but the copy read here still says AFRICAN, and the
    // second call puts it back. An empty text matches no family and is passed over.
    std::string eyes = p->GetString(EyesPref), eyebrows = p->GetString(EyeBrowPref), lips = p->GetString(LipPref);
    CheckForExpression(eyes, "Eye Style");
    CheckForExpression(eyebrows, "Eyebrow");
    CheckForExpression(lips, "Mouth");
}

void AvatarExpressionHandler::AddExpressionForSkeletonAnimation(const Ref<AvatarSkin>& avatar,
                                                                const std::optional<std::string>& identifier,
                                                                const std::string& subCatName) {
    target = avatar;
    ApplySavedOrDefaultTypeExpression(identifier, subCatName);
}

void AvatarExpressionHandler::AddExpressionForSkeletonGraphic(const Ref<AvatarSkinUI>& avatar,
                                                              const std::optional<std::string>& identifier,
                                                              const std::string& subCatName) {
    targetUI = avatar;
    ApplySavedOrDefaultTypeExpression(identifier, subCatName);
}

// An unknown family or sub-category returns before anything is recorded, drawn or saved. The
// family field is set before ApplyFaceExpression because that call ends by saving the fields.
void AvatarExpressionHandler::CheckForExpression(const std::string& id, const std::string& subCat) {
    std::string upper = id;
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold.
    for (auto& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ExpressionTypeCountry family;
    if (upper == "BASIC")
        family = ExpressionTypeCountry::BASIC;
    else if (upper == "CHINESE")
        family = ExpressionTypeCountry::CHINESE;
    else if (upper == "AFRICAN")
        family = ExpressionTypeCountry::AFRICAN;
    else
        return;
    ExpressionTypeFace face;
    if (subCat == "Eye Style") {
        face = ExpressionTypeFace::EYE;
        _appliedEyeType = family;
    } else if (subCat == "Eyebrow") {
        face = ExpressionTypeFace::EYEBROW;
        _appliedEyeBrowType = family;
    } else if (subCat == "Mouth") {
        face = ExpressionTypeFace::LIP;
        _appliedLipType = family;
    } else {
        return;
    }
    ApplyFaceExpression(family, face);
}

// Saves even when there is no slot list or no picture loads, so the choice outlives missing
// content. It does not record the family itself: a direct call draws this one but saves those
// recorded earlier.
void AvatarExpressionHandler::ApplyFaceExpression(ExpressionTypeCountry family, ExpressionTypeFace face) {
    auto& assets = AssetBundleDataHandler::Instance();
    const ExpressionRoot* list = face == ExpressionTypeFace::EYE       ? assets.GetEyeExpression()
                                 : face == ExpressionTypeFace::EYEBROW ? assets.GetEyeBrowExpression()
                                                                       : assets.GetLipExpression();
    // The pictures are in the build: each face part is dressed at once, and one part's application never cuts
    // another short.
    if (list)
        for (const auto& entry : list->expression) {
            std::string sprite = assets.LoadSprite(ExpressionPath(family, face, entry.slotName));
            // A slot whose picture does not load keeps what it had.
            if (!sprite.empty()) AddExpressionForInGame(entry.slotName, sprite);
        }
    SaveData();
}

void AvatarExpressionHandler::AddExpressionForInGame(const std::string& slotName, const std::string& sprite) {
    // The index is looked up once and serves both avatars; a negative one means the slot is
    // unknown, and neither is changed.
    int index = AssetBundleDataHandler::Instance().GetCachedSlotIndex(slotName);
    if (index < 0) return;
    if (target) target->EquipExpression(slotName, index, sprite);
    if (targetUI) targetUI->Replace_Expression(slotName, index, sprite);
}

void AvatarExpressionHandler::SaveData() {
    GamePrefHandler* p = Prefs();
    if (!p) return;
    p->SetString(EyesPref, Name(_appliedEyeType));
    p->SetString(EyeBrowPref, Name(_appliedEyeBrowType));
    p->SetString(LipPref, Name(_appliedLipType));
    // A supplied save function replaces the provider's write to storage. With neither, the names
    // stay in the preferences object and are not written out here.
    if (save)
        save();
    else if (auto provider = DataProvider::instance)
        provider->SaveGame(GameDataEnum::PREF_STORAGE);
}

} // namespace Customization
