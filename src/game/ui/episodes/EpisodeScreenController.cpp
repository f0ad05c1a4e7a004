/*
 * Fills the story book with pages: played and current episodes as unlocked pages, the next one or
 * two as locked ones, then coming-soon pages once the page count reaches the story's episode
 * count. Enabling the screen starts a routine that waits for the Book, rebuilds its content list,
 * and sets the book up after any pending screen switch. Page objects are pooled between openings,
 * and placing a page also appends it to the book, so the order of calls is the order of pages.
 * Closing leads to the narrative or the home screen, depending on a flag kept on UILink.
 */
#include "game/ui/episodes/EpisodeScreenController.h"

#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/localization/Localize.h"
#include "game/meta/story/StoryManager.h"
#include "game/meta/story/book/Book.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

REGISTER(UI::EpisodePrefabController)
REGISTER(UI::EpisodeScreenController)

namespace UI {

namespace {

// The number goes in as the parameter "value1" of the label's translation; a label without a
// Localize component keeps its text.
void TranslateWith(const Ref<Label>& label, int value) {
    if (!label) return;
    auto localize = label->object().GetComponent<Localize>();
    if (localize) localize->Translate(List<Parameters>{Parameters("value1", ToText(value))});
}

} // namespace

// ---- One page ----

void EpisodePrefabController::Init(const std::string& sprite, const std::string& titleKey, const std::string& bodyKey,
                                   float progress, int episodeNumber) {
    // An empty key keeps the text the page already has; locked pages are initialised with empty
    // keys.
    if (titleLoc && !titleKey.empty()) titleLoc->SetText(LocalizationManager::GetTranslation(titleKey, "Common_UI"));
    if (pageType == PageType::Unlocked) {
        // The exact comparison holds for earlier episodes because SetUnlokedPages passes a literal
        // 1 for them.
        bool finished = progress == 1.0f;
        if (completedText) completedText->SetActive(finished);
        // With fillMin 20 and fillMax 220, a progress of 0.5 gives a width of 120.
        float width = finished ? fillMax : fillMin + (fillMax - fillMin) * progress;
        if (fillFG)
            if (auto rect = fillFG->object().GetComponent<RectTransform>()) rect->sizeDelta = Vec2{width, fillHeight};
        if (finished) {
            if (diaryImage) diaryImage->SetActive(false);
            if (chestImage) chestImage->SetActive(false);
            if (narNextObj) narNextObj->SetActive(false);
        } else {
            if (chestImage) chestImage->SetActive(true);
            if (narNextObj) narNextObj->SetActive(true);
            auto link = GameLink::instance;
            auto story = StoryModule::StoryManager::instance.TryGet();
            auto ui = UILink::instance.TryGet();
            if (ui && ui->episode && link && story) {
                int e = link->GetEpisodeNumber(), c = link->GetConversationNumber(), s = link->GetStars();
                auto current = story->GetEpisode(e);
                // A conversation number outside the list gives 0 instead of reading past its end.
                // The label then reads stars owned over stars needed, such as "2/5".
                int needed =
                    c >= 0 && c < current.conversations.Count() ? current.conversations[c].starsForNextConv : 0;
                if (narNext) narNext->SetText(ToText(s) + "/" + ToText(needed));
                // The marker slides between its two ends with the progress to the next
                // conversation: from -100 to 100, a completion of 0.25 puts it at -50.
                if (narNextTrans)
                    narNextTrans->anchoredPosition =
                        Vec2{narNextMin + current.GetNextCompletion(c, s) * (narNextMax - narNextMin), narNextHeight};
            } else {
                QelDebug::LogError("Episode Screen Controller is null");
            }
        }
    }
    if (fillFG) fillFG->fillAmount = progress;
    if (pageType == PageType::Unlocked) {
        TranslateWith(episodeNo, episodeNumber);
        if (bodyLoc && !bodyKey.empty()) bodyLoc->SetText(LocalizationManager::GetTranslation(bodyKey, "Common_UI"));
        if (image && !sprite.empty()) image->SetSprite(sprite);
    } else if (pageType == PageType::Locked) {
        // A locked page names the episode before it: page 5 shows 4. setLockedPages passes 2 or
        // more, so the lowest number shown from there is 1.
        TranslateWith(body, episodeNumber < 1 ? 1 : episodeNumber - 1);
        TranslateWith(episodeNo, episodeNumber);
    }
}

void EpisodePrefabController::ImageFadeIN() {
    if (!container) return;
    container->alpha = 0;
    Tween::Fade(Ref<Component>(container), 1, fadeInTime);
}

// ---- The book ----

void EpisodeScreenController::OnEnable() {
    // Loaded from the library only while the list is empty, so later openings reuse it.
    if (totalEpisodes.episodes.empty()) totalEpisodes.episodes = StoryModule::StoryLibrary::Get().cuisineEpisodes;
    auto link = GameLink::instance;
    auto ui = UILink::instance.TryGet();
    if (ui && ui->ifDiaryExitToNarrative && link && !StoryModule::StoryManager::SavedInComingSoonEpisode()) {
        // The book opened on the way into a new episode: the next launch goes on with its first conversation. The
        // coming-soon episode has none to go on with.
        link->SetEpisodeNarrativeStatus(true);
        if (auto provider = DataProvider::instance.TryGet()) provider->SaveGame(GameDataEnum::NARRATIVE_DATA);
    }
    // Must be set before pages are built: Init fills in the star count of an unfinished page only
    // when this reference is there.
    if (ui) ui->episode = Ref<EpisodeScreenController>(this);
    if (link) link->DisableCameraInput();
    if (bookRoot) bookRoot->SetActive(true);
    StartRoutine(BuildWhenBookExists());
}

void EpisodeScreenController::OnDisable() {
    // Stops a build that is still waiting for the Book or for a screen switch from running on a
    // closed screen.
    StopAllRoutines();
    // Cleared only if it still points here, so another controller that has registered since keeps
    // its place.
    if (auto ui = UILink::instance.TryGet(); ui && ui->episode.TryGet() == this) ui->episode = {};
}

const StoryModule::Episode* EpisodeScreenController::GetEpisode(int index) {
    auto story = StoryModule::StoryManager::instance.TryGet();
    if (!story || story->EpisodeIds.empty() || totalEpisodes.GetTotalEpisodes() == 0) return nullptr;
    // An index past the end gives the last episode, limited by both lists: with 5 library episodes
    // and 3 ids, index 9 becomes 4, then 2.
    index = std::min(index, totalEpisodes.GetTotalEpisodes() - 1);
    index = std::clamp(index, 0, story->EpisodeIds.Count() - 1);
    const auto& id = story->EpisodeIds[index];
    if (!EpisodeDict.contains(id)) {
        const auto* found = totalEpisodes.GetEpisodeByName(id);
        // A failed lookup is stored as an empty entry too, so the library is searched once per id.
        EpisodeDict[id] = found ? std::optional<StoryModule::Episode>(*found) : std::nullopt;
    }
    auto& cached = EpisodeDict[id];
    return cached ? &*cached : nullptr;
}

Ref<EpisodePrefabController> EpisodeScreenController::Place(Ref<Object>& page, List<Ref<Object>>& pool, int index,
                                                            const Ref<Object>& prefab, bool& made) {
    // Stays true only for a page instantiated in this call; a reused page or a missing prefab
    // leaves it false.
    made = false;
    if (index < pool.Count() && pool[index]) {
        page = pool[index];
    } else {
        if (!prefab) return {};
        page = Instantiate(prefab, bookPoolContainer);
        pool.Add(page);
        made = true;
    }
    page->SetParent(bookPoolContainer, false);
    page->SetActive(false);
    // Appending here fixes the page's place in the book.
    if (auto book = StoryModule::Book::instance.TryGet()) book->content.Add(page);
    return page->GetComponent<EpisodePrefabController>();
}

void EpisodeScreenController::SetUnlokedPages(int e) {
    auto link = GameLink::instance;
    const auto* current = GetEpisode(e);
    // Completion of the current episode only; it stays 0 without episode data or a link.
    float progress = current && link ? current->GetCompletion(link->GetConversationNumber(), link->GetStars()) : 0;
    bool made = false;
    for (int i = 0; i < e; ++i) {
        auto page = Place(episode, UnlockedPages, i, episodePrefab, made);
        const auto* data = GetEpisode(i);
        if (page && data) page->Init(data->episodeCoverArt, data->titleKey, data->synopsisKey, 1, data->episodeNumber);
    }
    auto page = Place(episode, UnlockedPages, e, episodePrefab, made);
    auto story = StoryModule::StoryManager::instance.TryGet();
    // `made` now belongs to the current episode's page, since Place resets it on each call. A
    // reused page does not fade in and leaves episodeUnlock set.
    if (page && made && story && story->episodeUnlock) {
        page->ImageFadeIN();
        story->episodeUnlock = false;
    }
    if (page && current)
        page->Init(current->episodeCoverArt, current->titleKey, current->synopsisKey, progress, current->episodeNumber);
}

void EpisodeScreenController::setLockedPages(int e) {
    // Fills the last spread. With e = 2 there are 3 unlocked pages plus 1 locked, 4 in all; with e
    // = 3, 4 plus 2 make 6.
    int count = IsEven(e) ? 1 : 2;
    bool made = false;
    for (int i = 0; i < count; ++i) {
        auto page = Place(lockedEpisode, lockedPages, i, lockedEpisodePrefab, made);
        // e counts from 0 and page numbers from 1, so the first locked page is e + 2: for e = 3
        // the pages show 5 and 6.
        if (page) page->Init({}, {}, {}, 0, e + i + 2);
    }
}

void EpisodeScreenController::setComingSoonPages() {
    auto book = StoryModule::Book::instance.TryGet();
    auto story = StoryModule::StoryManager::instance.TryGet();
    // Runs after the locked pages, which count as well: for e = 4 the book holds 6 pages, enough
    // for a story of 6 episodes but not of 8.
    if (!ComingSoonPrefab || !book || !story || book->content.Count() < story->GetEpisodeCount()) return;
    int count = IsEven(book->content.Count()) ? 2 : 1;
    bool made = false;
    for (int i = 0; i < count; ++i)
        Place(ComingSoonEp, comingSoonPages, i, ComingSoonPrefab, made);
}

Routine EpisodeScreenController::BuildWhenBookExists() {
    co_await WaitWhile([] { return !StoryModule::Book::instance; });
    auto book = StoryModule::Book::instance.TryGet();
    if (!book) co_return;
    // Place only appends, so without this a reopened book would hold its pages twice.
    book->content.clear();
    // This opening may need fewer pages than the last: going from e = 3 to e = 4 drops from two
    // locked pages to one.
    for (auto& page : lockedPages)
        if (page) page->SetActive(false);
    for (auto& page : UnlockedPages)
        if (page) page->SetActive(false);
    auto link = GameLink::instance;
    int e = std::max(link ? link->GetEpisodeNumber() : 0, 0);
    SetUnlokedPages(e);
    setLockedPages(e);
    setComingSoonPages();
    episodeCount = e;
    // The pair starts on an even index: e = 4 and e = 5 both open pages 4 and 5.
    if (IsEven(e))
        book->initBookPages(e, e + 1);
    else
        book->initBookPages(e - 1, e);
    StartRoutine(OpenAfterSwitch());
    auto flow = VxScreenFlow::_sMyscreenFlow.TryGet();
    if (flow && !flow->homeScreenElement) flow->homeScreenElement = flow->resturantScreen;
}

Routine EpisodeScreenController::OpenAfterSwitch() {
    co_await WaitFrame();
    // Without a screen flow there is nothing to wait for, and the book opens after the single
    // frame above.
    co_await WaitWhile([] {
        auto flow = VxScreenFlow::_sMyscreenFlow.TryGet();
        return flow && flow->isSwitchPending();
    });
    OnBookOpen();
}

void EpisodeScreenController::OnBookOpen() {
    initializeBookSetup();
}

void EpisodeScreenController::initializeBookSetup() {
    // Canvases are brought up to date first, so the book's setup follows the layout of the pages
    // just placed.
    Canvas::UpdateAll();
    if (auto book = StoryModule::Book::instance.TryGet()) book->init();
}

void EpisodeScreenController::Close() {
    auto book = StoryModule::Book::instance.TryGet();
    // Refuses to close while the book is not interactable; nothing has been changed at this point.
    if (book && !book->UniversalInteractable) return;
    if (auto audio = AudioController::instance.TryGet(); audio && !episodeScreenAudio.empty())
        audio->PlaySFX(episodeScreenAudio, 1);
    if (auto link = GameLink::instance) link->EnableCameraInput(true);
    auto flow = VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow) return;
    auto ui = UILink::instance.TryGet();
    if (ui && ui->ifDiaryExitToNarrative) {
        // Cleared before switching, so the flag serves one exit and the next close goes to the
        // home screen unless it is set again.
        ui->ifDiaryExitToNarrative = false;
        auto story = StoryModule::StoryManager::instance.TryGet();
        flow->SwitchToScreen(story && story->IfComingSoonEpisode() ? flow->homeScreenElement
                                                                   : flow->narrativeScreenMainMenu);
        return;
    }
    flow->SwitchToScreen(flow->homeScreenElement);
}

} // namespace UI
