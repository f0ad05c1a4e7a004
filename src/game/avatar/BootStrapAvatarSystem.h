#pragma once
#include "base/Handle.h"
#include "game/avatar/AvatarItem.h"

#include <functional>
#include <string>
#include <vector>

class GamePrefHandler;

namespace Customization::Data {
class LocalDataManager;
}

namespace Customization::Controller {

/// The avatar's non-visual core: what the player wears and how the face and hair are tinted, kept as two in-save
/// preferences so that they travel with the cloud save.
class BootStrapAvatarSystem {
public:
    static inline const std::string AvatarDataPref = "pc_avatarData";
    static inline const std::string AvatarColorDataPref = "pc_avatarColorData";
    static inline const std::string DefaultHairName = "F_H_R_2";

    /// The one instance, on the save's preferences (or the one a test put in its place).
    static BootStrapAvatarSystem& Instance();
    static inline BootStrapAvatarSystem* replacement = nullptr;
    /// Works on these preferences; `save` writes them to storage (nothing when empty).
    BootStrapAvatarSystem(std::function<GamePrefHandler*()> prefs, std::function<void()> save);

    /// The worn items, read again from the save; an empty or unreadable one gives the defaults, written at once.
    std::vector<AvatarItem> GetAppliedCostumeDetails();
    /// The stored text of the worn items.
    std::string GetApplieditemList();
    /// Sets the first item of the sub-category, or appends one. Memory only: SaveDressesData writes it.
    void AddAppliedAvatarItemOrReplace(PC_SubCategoryEnum subCategoryEnum, const std::string& name,
                                       const std::string& assetBundleVersion);
    /// Writes both lists; an empty item list writes nothing, an empty colour list writes no colours.
    void SaveDressesData();
    /// The applied colours, read again from the save; an empty preference gives the defaults.
    std::vector<ColorItem> GetAppliedColorDetails();
    void AddAppliedAvatarColor(PC_SubCategoryEnum subCategoryEnum, float red, float green, float blue, float alpha);
    /// The name worn in the sub-category now (no re-read), or "" with an error logged.
    static std::string GetAppliedCostumeNameBasedOnEnum(PC_SubCategoryEnum subCategoryEnum);

    void ReadAppliedDressesData(const std::string& stored);
    void ResetAppliedCostumesData();
    void ReadAppliedColorsData(const std::string& stored);
    void ResetAppliedAvatarColor();
    /// Forgets the lists in memory (a logout or a new save).
    void ResetData();

    const std::vector<AvatarItem>& appliedCostumeDetails() const { return applied; }
    const std::vector<ColorItem>& appliedColorDetails() const { return colors; }

    /// The save's preferences, or nullptr before a save is loaded.
    GamePrefHandler* PrefHandler() const { return Prefs(); }

    /// The device's records that the first read after a start or a reset mirrors the worn look into (none: no
    /// mirroring).
    Data::LocalDataManager* localRecords = nullptr;
    /// The worn items and colours still to be mirrored into the local records.
    bool isCheckLocalData = true;
    bool isCheckLocalColorData = true;
    /// The background worn when the local records know of none.
    static inline const std::string DefaultBackground = "bluebackground";

private:
    GamePrefHandler* Prefs() const;

    std::function<GamePrefHandler*()> prefs;
    std::function<void()> save;
    std::vector<AvatarItem> applied;
    std::vector<ColorItem> colors;
};

} // namespace Customization::Controller
