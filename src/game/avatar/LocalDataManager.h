#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Customization::Data {

/// What a local record says about an item; stored as its number.
enum class LDataType { SHOP_ITEM = 0, WEAR_ITEM = 1, TRY_ITEM = 2, TRY_ITEM_IDONLY = 3, COLOR_ITEM = 4 };

/// One thing the player did with a customization item on this device.
struct LDataItem {
    std::string itemName;
    LDataType type = LDataType::SHOP_ITEM;
    std::string subCategoryName;
    /// The sub-categories a worn or tried item blocks; none is written as null.
    std::optional<std::vector<std::string>> restrictionNames = std::vector<std::string>{};
    float colorRed = 0, colorGreen = 0, colorBlue = 0;
};

/// The device's own customization records, independent of the server: bought, worn, tried and tinted items. Kept
/// in the file "ldm" of the customization cache folder, read once when the manager is made and rewritten whole after
/// every change.
class LocalDataManager {
public:
    static inline const std::string fileName = "ldm";

    /// The one manager; it reads the records file the first time it is asked for.
    static LocalDataManager& Instance();

    /// Replaces the records with the file's, when there is one; a file that does not read leaves an empty list.
    void LoadData();
    void SaveData();
    /// Forgets the records in memory; the file stays.
    void ResetLocalData();
    /// Deletes the records file.
    void DeleteFile();

    bool IsWearItemDataEmpty() const { return data.empty(); }
    /// Records a purchase on this device (a second one appends again).
    void AddBuyItem(const std::string& itemid);
    /// Sets the worn item of the sub-category, also as its tried item; a top that blocks "Bottom wear" empties
    /// the bottom-wear slot ("null").
    void AddWearItem(const std::string& itemName, const std::string& subCategoryName,
                     const std::optional<std::vector<std::string>>& restrictionID);
    void AddTryItem(const std::string& itemName, const std::string& subcat,
                    const std::optional<std::vector<std::string>>& restrictionID);
    /// Marks the item seen once; the file is rewritten either way.
    void AddTryItemIDOnly(const std::string& itemName);
    /// Sets the sub-category's colour; the alpha is not kept.
    void AddColorItem(const std::string& subcat, float color_r, float color_g, float color_b, float color_a);

    /// The live records (a change to one is saved with the next save), or nullptr.
    LDataItem* FindWearItemExist(const std::string& subcat);
    LDataItem* FindTryItemExist(const std::string& subcat);
    LDataItem* FindColorItemExist(const std::string& subcat);
    LDataItem* FindTryItemExistIdOnly(const std::string& itemid);
    bool isTried(const std::string& itemid) const;
    bool IsBought(const std::string& itemid) const;

    std::vector<LDataItem> data;

    /// The records as the file holds them, and back; a text that does not read throws.
    static std::string Write(const std::vector<LDataItem>& items);
    static std::vector<LDataItem> Read(const std::string& text);
};

} // namespace Customization::Data
