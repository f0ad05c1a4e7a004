// The tutorial readers: the trigger list, the collection of tours, and a cuisine's kitchen tutorial with its foods
// looked up by food. The first byte picks the reader. A text that does not read throws what the game's loaders catch;
// one that reads keeps its values through its JSON.
#include "fuzz/FuzzTarget.h"
#include "fuzz/RoundTrip.h"

#include "game/tutorials/data/TutorialData.h"
#include "game/tutorials/triggers/TriggerList.h"
#include "game/tutorials/ui/TutorialStep.h"

#include <stdexcept>
#include <string>

FUZZ_TARGET(tutorials) {
    if (size < 1) return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (data[0] % 3) {
        case 0: {
            auto list = FromJson<Trigger::TriggerList>(text);
            fuzz::ExpectRoundTrip(list, "the trigger list");
            for (const auto& trigger : list.triggers)
                for (const auto& condition : trigger.conditions)
                    if (trigger.FindCondition(condition.conditionType) == nullptr) std::abort();
            break;
        }
        case 1: {
            TutorialCollection collection;
            FromJsonOverlay(collection, text);
            fuzz::ExpectRoundTrip(collection, "the tour collection");
            break;
        }
        default: {
            auto tutorial = TutorialData::FromJsonText(text);
            fuzz::ExpectRoundTrip(*tutorial, "the kitchen tutorial");
            for (const auto& info : tutorial->tutorialInfo)
                if (tutorial->FindTutorialInfo(info.tutorialName) == nullptr) std::abort();
            break;
        }
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the loaders log the text that does not read
    }
    return 0;
}
