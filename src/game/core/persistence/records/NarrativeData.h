/*
 * Plain saved state with no logic: a fresh record holds the defaults below, and progress is
 * whatever its users write into the fields.
 */
#pragma once
#include "base/Containers.h"
#include "game/core/persistence/SaveableObject.h"

/// Story progress, kept by the story's narrative handler.
class NarrativeData : public SaveableObject {
public:
    SAVE_PART_KEY(NARRATIVE_DATA)

    int currentEpisodeNumber = -1;
    int currentConversationNumber = 0;
    int currentStars = 0;
    int previouslyGivenStar = 0;
    bool isNarrativeStarted = false;
    bool isEpisodeNarrativeStarted = false;
    List<int> storedEpisodeRewards;

    // A new field has to be listed here too, since records are walked through this list.
    RECORD(NarrativeData, currentEpisodeNumber, currentConversationNumber, currentStars, previouslyGivenStar,
           isNarrativeStarted, isEpisodeNarrativeStarted, storedEpisodeRewards)
};
