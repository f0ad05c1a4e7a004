/*
 * Answers which rig slots belong to a part of the avatar, from two sources. Some lists are members
 * filled from the slot settings file; others are fixed in the code for skin, hair, eyeballs,
 * eyebrows and lips. GetSlots and the slot tests use the members, while
 * GetAttachmentSlotsFromCatSubCat mixes both, so the two routes can give different slots for the
 * same part. TypeOfSubCategory leads from a sub-category to the type that GetSlots takes.
 */
#include "game/avatar/AttachmentData.h"

#include <algorithm>

namespace Customization {
namespace {
// Compares the exact text, including case, and an empty list holds nothing; the slot tests below
// therefore answer false while their list is empty.
bool Has(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
} // namespace

// The reference leads to the member list itself, so it shows later changes and must not outlive
// this object.
const std::vector<std::string>& AttachmentData::GetSlots(AttachmentTypes type) const {
    switch (type) {
    case AttachmentTypes::HEADGEAR: return HeadGears;
    case AttachmentTypes::FACE: return Faces;
    case AttachmentTypes::HAIR: return Hairs;
    case AttachmentTypes::APRON: return Aprons;
    case AttachmentTypes::UPPERWEAR: return Upperwear;
    case AttachmentTypes::LOWERWEAR: return Lowerwear;
    case AttachmentTypes::SHOES: return Shoes;
    case AttachmentTypes::NOSE: return Nose;
    case AttachmentTypes::EYE: return Eye;
    case AttachmentTypes::ARMS: return Arms;
    case AttachmentTypes::BODY: return Body;
    case AttachmentTypes::LEGS: return Legs;
    case AttachmentTypes::EYEBROW: return Eyebrows;
    case AttachmentTypes::LIPS: return Lips;
    // EYEWEAR has no case of its own and arrives here, but so does NOTHING: a caller that may hold
    // NOTHING has to test for it first, or it receives the glasses slots.
    default: return EyeWears;
    }
}

// HeadShape becomes FACE, and GetSlots then gives the loaded face list. Arms, body and legs have
// no sub-category here, so those types are never returned.
AttachmentTypes AttachmentData::TypeOfSubCategory(PC_SubCategoryEnum subCategory) {
    using E = PC_SubCategoryEnum;
    switch (subCategory) {
    case E::HeadGear: return AttachmentTypes::HEADGEAR;
    case E::Apron: return AttachmentTypes::APRON;
    case E::Bottom: return AttachmentTypes::LOWERWEAR;
    case E::Shoes: return AttachmentTypes::SHOES;
    case E::Glasses: return AttachmentTypes::EYEWEAR;
    case E::HeadShape: return AttachmentTypes::FACE;
    case E::Hairstyle: return AttachmentTypes::HAIR;
    case E::Eye: return AttachmentTypes::EYE;
    case E::EyeBrows: return AttachmentTypes::EYEBROW;
    case E::Lips: return AttachmentTypes::LIPS;
    case E::Nose: return AttachmentTypes::NOSE;
    // Top is handled here together with every value not listed above, so the result is never
    // NOTHING.
    default: return AttachmentTypes::UPPERWEAR;
    }
}

// Returns a copy that the caller may change freely.
std::vector<std::string> AttachmentData::GetAttachmentSlotsFromCatSubCat(PC_SubCategoryEnum subCategory) const {
    using E = PC_SubCategoryEnum;
    switch (subCategory) {
    case E::HeadGear: return HeadGears;
    case E::Top: return Upperwear;
    case E::Apron: return Aprons;
    case E::Bottom: return Lowerwear;
    case E::Shoes: return Shoes;
    case E::Glasses: return EyeWears;
    case E::Nose: return Nose;
    // A head shape reaches far beyond the face: this list also holds the arms, torso, legs, feet
    // and palms. The loaded face list is not used here.
    case E::HeadShape: return SkinSlots();
    // From here on the fixed lists apply, so a change to the hair, eye, eyebrow or lip entries of
    // the settings file does not alter these results.
    case E::Hairstyle: return HairSlots();
    case E::Eye: return EyeBallSlots();
    case E::EyeBrows: return EyebrowSlots();
    case E::Lips: return LipSlots();
    // An unlisted sub-category gives no slots at all, whereas TypeOfSubCategory would treat it as
    // upper wear.
    default: return {};
    }
}

// Tests the loaded hair list, not HairSlots, so a name from the fixed list counts only if the
// settings file has it too. The face, eye, eyebrow and lip tests work the same way.
bool AttachmentData::isHairSlot(const std::string& slot) const {
    return Has(Hairs, slot);
}
bool AttachmentData::isFaceSlot(const std::string& slot) const {
    return Has(Faces, slot);
}
bool AttachmentData::isEyeSlot(const std::string& slot) const {
    return Has(Eye, slot);
}
bool AttachmentData::isEyeBrowSlot(const std::string& slot) const {
    return Has(Eyebrows, slot);
}
bool AttachmentData::isLipsSlot(const std::string& slot) const {
    return Has(Lips, slot);
}

// Knows just two lower-case names; "Hair" with a capital gives NOTHING.
AttachmentTypes AttachmentData::GetTypeFromCategoryMapping(const std::string& category) {
    if (category == "face") return AttachmentTypes::FACE;
    if (category == "hair") return AttachmentTypes::HAIR;
    return AttachmentTypes::NOTHING;
}

// Built at the first call and kept until the program ends, so the reference stays valid. The
// strings are slot names, not display text: correcting "SUPRISED" or changing the case of
// "Mob_Hand" would name a different slot.
const std::vector<std::string>& AttachmentData::SkinSlots() {
    // Palms 11 and 14 are not tinted.
    static const std::vector<std::string> slots = {"HEAD BASIC",      "UPPER ARM LEFT",
                                                   "LOWER ARM LEFT",  "UPPER ARM RIGHT",
                                                   "LOWER ARM RIGHT", "TORSO_01",
                                                   "UPPER LEG LEFT",  "LOWER LEG LEFT",
                                                   "LEFT FOOT",       "UPPER LEG RIGHT",
                                                   "LOWER LEG RIGHT", "RIGHT FOOT",
                                                   "NOSE BASIC",      "EYES BASIC",
                                                   "EYES HALF CLOSE", "EYES CLOSE",
                                                   "SAD EYES",        "SHOCKED EYES",
                                                   "SUPRISED EYES",   "THINKING EYES",
                                                   "WORRIED EYES",    "LAUGHING_ELATED EYES",
                                                   "HAPPY EYES",      "FIRM EYES",
                                                   "CURIOUS EYES",    "BASIC EYES",
                                                   "ATTITUDE EYES",   "ANGRY EYES",
                                                   "LEFT PALM",       "RIGHT PALM",
                                                   "Mob_Hand",        "PALM 1",
                                                   "PALM 2",          "PALM 3",
                                                   "PALM 4",          "PALM 5",
                                                   "PALM 6",          "PALM 7",
                                                   "PALM 8",          "PALM 9",
                                                   "PALM 10",         "PALM 12",
                                                   "PALM 13",         "PALM 15"};
    return slots;
}

// Upper and mixed case stand side by side here, so "Hair_F" has to be looked up exactly as
// written.
const std::vector<std::string>& AttachmentData::HairSlots() {
    static const std::vector<std::string> slots = {"HAIR BASIC FRONT", "HAIR BASIC BACK", "HAIR",   "HAIR 1 BACK",
                                                   "HAIR UP",          "Hair_F",          "Hair_F2"};
    return slots;
}

const std::vector<std::string>& AttachmentData::EyeBallSlots() {
    static const std::vector<std::string> slots = {"left eye ball", "right eye ball"};
    return slots;
}

// Has the same twelve expressions as LipSlots but in another order: index 1 is "ANGRY EYEBROWS"
// here and "SAD LIPS" there. Pair the two by expression name, not by position.
const std::vector<std::string>& AttachmentData::EyebrowSlots() {
    static const std::vector<std::string> slots = {"EYEBROWS BASIC",   "ANGRY EYEBROWS",           "SAD EYEBROWS",
                                                   "SHOCKED EYEBROWS", "SUPRISED EYEBROWS",        "THINKING EYEBROWS",
                                                   "WORRIED EYEBROWS", "LAUGHING_ELATED EYEBROWS", "HAPPY EYEBROWS",
                                                   "FIRM EYEBROWS",    "CURIOUS EYEBROWS",         "ATTITUDE EYEBROWS"};
    return slots;
}

const std::vector<std::string>& AttachmentData::LipSlots() {
    static const std::vector<std::string> slots = {
        "LIPS BASIC",           "SAD LIPS",   "SHOCKED LIPS", "SUPRISED LIPS", "THINKING LIPS", "WORRIED LIPS",
        "LAUGHING_ELATED LIPS", "HAPPY LIPS", "FIRM LIPS",    "CURIOUS LIPS",  "ATTITUDE LIPS", "ANGRY LIPS"};
    return slots;
}

} // namespace Customization
