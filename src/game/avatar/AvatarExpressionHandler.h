#pragma once
#include "base/Handle.h"

#include <functional>
#include <optional>
#include <string>

class GamePrefHandler;

namespace Customization {

class AvatarSkin;
class AvatarSkinUI;

/// The drawing family of the avatar's eyes, eyebrows and mouth; stored by name.
enum class ExpressionTypeCountry { BASIC = 0, CHINESE = 1, AFRICAN = 2 };
enum class ExpressionTypeFace { EYE = 0, EYEBROW = 1, LIP = 2 };

/// Puts the pictures of one expression family into every state slot of a face part (sad, shocked, happy...) of the
/// avatar rig's template skin, so that every avatar shows them, and keeps the three families in the save.
class AvatarExpressionHandler {
public:
    static inline const std::string EyesPref = "pc_Applied_Eyes";
    static inline const std::string EyeBrowPref = "pc_Applied_EyeBrow";
    static inline const std::string LipPref = "pc_Applied_Lip";

    /// Works on these preferences (the save's unless set); `save` writes them to storage.
    AvatarExpressionHandler(std::function<GamePrefHandler*()> prefs = {}, std::function<void()> save = {});

    /// Without an identifier restores the three stored families; with one applies that family to the face part of
    /// the sub-category ("Eye Style", "Eyebrow", "Mouth").
    void ApplySavedOrDefaultTypeExpression(const std::optional<std::string>& identifier, const std::string& subCatName);
    void AddExpressionForSkeletonAnimation(const Ref<AvatarSkin>& avatar, const std::optional<std::string>& identifier,
                                           const std::string& subCatName);
    void AddExpressionForSkeletonGraphic(const Ref<AvatarSkinUI>& avatar, const std::optional<std::string>& identifier,
                                         const std::string& subCatName);
    /// An identifier of a known family (any letter case) for a face part's sub-category: recorded, applied, saved.
    void CheckForExpression(const std::string& id, const std::string& subCat);
    void ApplyFaceExpression(ExpressionTypeCountry family, ExpressionTypeFace face);
    void AddExpressionForInGame(const std::string& slotName, const std::string& sprite);
    void SaveData();

    /// The content key of a state slot's picture in a family.
    static std::string ExpressionPath(ExpressionTypeCountry family, ExpressionTypeFace face, const std::string& slot);
    static std::string Name(ExpressionTypeCountry family);

    ExpressionTypeCountry FetchAppliedEyeType() const { return _appliedEyeType; }
    ExpressionTypeCountry FetchAppliedEyeBrowType() const { return _appliedEyeBrowType; }
    ExpressionTypeCountry FetchAppliedLipType() const { return _appliedLipType; }

    Ref<AvatarSkin> target;
    /// The canvas avatar: its "custom skin" receives the pictures, shown at its next RepackNow.
    Ref<AvatarSkinUI> targetUI;

private:
    GamePrefHandler* Prefs() const;

    std::function<GamePrefHandler*()> prefs;
    std::function<void()> save;
    ExpressionTypeCountry _appliedEyeType = ExpressionTypeCountry::BASIC;
    ExpressionTypeCountry _appliedEyeBrowType = ExpressionTypeCountry::BASIC;
    ExpressionTypeCountry _appliedLipType = ExpressionTypeCountry::BASIC;
};

} // namespace Customization
