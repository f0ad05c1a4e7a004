#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/meta/story/StoryData.h"

#include <map>
#include <optional>
#include <string>

class CanvasGroup;
class Image;
class Label;
class Localize;
class RectTransform;

namespace UI {

enum class PageType : std::int32_t { Unlocked = 0, Locked = 1, comingSoon = 2 };
ENUM_NAMES(PageType, Unlocked, Locked, comingSoon)

/// One page of the episode book: a finished or current episode with its cover, title, synopsis and progress, a
/// locked episode naming the one to finish first, or a coming-soon page.
class EpisodePrefabController : public Component {
public:
    PageType pageType = PageType::Unlocked;
    Ref<Image> image;
    Ref<Label> title;
    Ref<Label> titleLoc;
    Ref<Label> episodeNo;
    Ref<Label> body;
    Ref<Label> bodyLoc;
    Ref<Object> diaryImage;
    Ref<Object> chestImage;
    Ref<Image> fillFG;
    float fillHeight = 40, fillMin = 0, fillMax = 600;
    Ref<Object> narNextObj;
    Ref<RectTransform> narNextTrans;
    Ref<Label> narNext;
    float narNextHeight = 0, narNextMin = 0, narNextMax = 600;
    Ref<Object> completedText;
    float fadeInTime = 2.5f;
    Ref<CanvasGroup> container;

    void Init(const std::string& sprite, const std::string& titleKey, const std::string& bodyKey, float progress,
              int episodeNumber);
    /// Fades the whole page in, for an episode just reached.
    void ImageFadeIN();

    AUTHORED(EpisodePrefabController, pageType, image, title, titleLoc, episodeNo, body, bodyLoc, diaryImage,
             chestImage, fillFG, fillHeight, fillMin, fillMax, narNextObj, narNextTrans, narNext, narNextHeight,
             narNextMin, narNextMax, completedText, fadeInTime, container)
};

/// The episode book: a page for every finished episode, the current one with its progress, one or two locked pages
/// and, at the end of the story, coming-soon pages, leafed through with the page-curl book.
class EpisodeScreenController : public Component {
public:
    Ref<Object> episodePrefab;
    Ref<Object> lockedEpisodePrefab;
    Ref<Object> ComingSoonPrefab;
    Ref<Object> bookRoot;
    Ref<Object> bookPoolContainer;
    std::string lockedEpisodeSprite;
    List<Ref<Object>> UnlockedPages, lockedPages, comingSoonPages;
    Ref<Object> episode, lockedEpisode, ComingSoonEp;
    int episodeCount = 0;
    std::string episodeScreenAudio;
    /// The episode assets of the book, the story's own.
    StoryModule::EpisodesList totalEpisodes;
    std::map<std::string, std::optional<StoryModule::Episode>> EpisodeDict;

    void Close();
    /// The book's episode at that index (the last one beyond the list); none when its asset is missing.
    const StoryModule::Episode* GetEpisode(int index);
    static bool IsEven(int value) { return value % 2 == 0; }
    void OnBookOpen();
    void initializeBookSetup();

    AUTHORED(EpisodeScreenController, episodePrefab, lockedEpisodePrefab, ComingSoonPrefab, bookRoot, bookPoolContainer,
             lockedEpisodeSprite, episodeScreenAudio)
    FIELD_MARKS(EpisodeScreenController, Required(episodePrefab), Required(lockedEpisodePrefab), Required(bookRoot),
                Required(bookPoolContainer))
    OPERATIONS(EpisodeScreenController, Close)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine BuildWhenBookExists();
    Routine OpenAfterSwitch();
    Ref<EpisodePrefabController> Place(Ref<Object>& page, List<Ref<Object>>& pool, int index, const Ref<Object>& prefab,
                                       bool& made);
    void SetUnlokedPages(int e);
    void setLockedPages(int e);
    void setComingSoonPages();
};

} // namespace UI
