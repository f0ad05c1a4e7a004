#pragma once
// The story's helper lives with the story's records.
#include "game/meta/story/StoryData.h"
