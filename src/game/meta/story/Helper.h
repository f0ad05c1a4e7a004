#pragma once

namespace StoryModule {

/// The story module's helper. For now it holds the count of levels lost since launch: each lost level raises it,
/// and the level-failed screen reads it to suggest the upgrade shop every so many losses.
// TODO(story): the helper's fallback data and the label tables of the conversation import.
class Helper {
public:
    static inline int levelFailedCount = 0;

    static int GetLevelFailedCount() { return levelFailedCount; }
    static void IncrementLevelFailedCount() { ++levelFailedCount; }
};

} // namespace StoryModule
