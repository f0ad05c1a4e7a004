#pragma once
#include "base/Reflect.h"

#include <cstdint>
#include <string>

/// The kinds of line the chef says; the first six share their numbers with the customers' moods.
enum class CHEFAUDIOTYPE : std::int32_t {
    NONE = 0,
    GRUMPY = 1,
    ANGRY = 2,
    PISSEDOFF = 3,
    TRASH = 4,
    BURN = 5,
    FREEZEPATIENCE = 6,
    RESTOREPATIENCE = 7,
    SERVEALL = 8,
    LEVELWIN = 9,
    LEVELFAIL = 10,
    NEWRESTUNLOCK = 11,
    GOALSCREEN = 12,
};
ENUM_NAMES(CHEFAUDIOTYPE, NONE, GRUMPY, ANGRY, PISSEDOFF, TRASH, BURN, FREEZEPATIENCE, RESTOREPATIENCE, SERVEALL,
           LEVELWIN, LEVELFAIL, NEWRESTUNLOCK, GOALSCREEN)

/// One line of the chef: its spoken clip in English and in the second language, and its subtitle.
struct MultiLanguageAudio {
    std::string audioName; ///< a label for whoever authors the list
    CHEFAUDIOTYPE chefAudioType = CHEFAUDIOTYPE::NONE;
    std::string enlishAudio;
    std::string secondLanguageAudio;
    std::string localizedText; ///< localization key of the subtitle

    RECORD(MultiLanguageAudio, audioName, chefAudioType, enlishAudio, secondLanguageAudio, localizedText)
};
