#pragma once
#include "game/avatar/CustomizationConstants.h"

#include <string>
#include <vector>

namespace Customization {

enum class AttachmentTypes {
    EYEWEAR = 0,
    HEADGEAR = 1,
    FACE = 2,
    HAIR = 3,
    APRON = 4,
    UPPERWEAR = 5,
    LOWERWEAR = 6,
    SHOES = 7,
    NOSE = 8,
    EYE = 9,
    NOTHING = 10,
    ARMS = 11,
    BODY = 12,
    LEGS = 13,
    EYEBROW = 14,
    LIPS = 15,
};

/// Which of the avatar's slots belong to each kind of attachment: the lists of the slot file, and the fixed face
/// lists that an empty item blanks and a colour tints.
struct AttachmentData {
    std::vector<std::string> EyeWears, HeadGears, Faces, Hairs, Aprons, Nose, Eye, Arms, Body, Legs, Eyebrows, Lips,
        Shoes, Upperwear, Lowerwear;
    bool isReady = false;

    const std::vector<std::string>& GetSlots(AttachmentTypes type) const;
    /// The fixed lookup: the stored lists for wear and the nose, fixed lists for the skin, hair, eyes, eyebrows and
    /// lips, none for costumes and backgrounds.
    std::vector<std::string> GetAttachmentSlotsFromCatSubCat(PC_SubCategoryEnum subCategory) const;
    bool isHairSlot(const std::string& slot) const;
    bool isFaceSlot(const std::string& slot) const;
    bool isEyeSlot(const std::string& slot) const;
    bool isEyeBrowSlot(const std::string& slot) const;
    bool isLipsSlot(const std::string& slot) const;
    static AttachmentTypes GetTypeFromCategoryMapping(const std::string& category);
    /// The kind of attachment whose file list gives an item's slots.
    static AttachmentTypes TypeOfSubCategory(PC_SubCategoryEnum subCategory);

    static const std::vector<std::string>& SkinSlots();
    static const std::vector<std::string>& HairSlots();
    static const std::vector<std::string>& EyeBallSlots();
    static const std::vector<std::string>& EyebrowSlots();
    static const std::vector<std::string>& LipSlots();
};

/// Holds the current attachment data.
class AttachmentDataService {
public:
    AttachmentData& Data() { return data; }
    const AttachmentData& Data() const { return data; }

private:
    AttachmentData data;
};

} // namespace Customization
