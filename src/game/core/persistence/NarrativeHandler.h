#pragma once
#include "base/Containers.h"
#include "game/core/persistence/records/NarrativeData.h"

/// The story's save part as the facade holds it: the position in the story and the stars toward the next
/// conversation.
class NarrativeHandler {
public:
    explicit NarrativeHandler(Shared<NarrativeData> data) : data(std::move(data)) {}

    int CurrentEpisodeNumber() const { return data->currentEpisodeNumber; }
    void CurrentEpisodeNumber(int value) { data->currentEpisodeNumber = value; }
    int CurrentConversationNumber() const { return data->currentConversationNumber; }
    void CurrentConversationNumber(int value) { data->currentConversationNumber = value; }
    int CurrentStars() const { return data->currentStars; }
    void CurrentStars(int value) { data->currentStars = value; }
    Shared<NarrativeData> GetNarrativeData() const { return data; }

private:
    Shared<NarrativeData> data;
};
