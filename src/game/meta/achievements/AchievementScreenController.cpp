/*
 * Fills the achievement screen and runs its card list, opening animation and gem effects. OnEnable
 * takes the manager and calls InitFillData, which pairs saved variables with list entries by
 * position, gives them unique title keys and sorts them into _achievementCardList. The pooled
 * scroll view then calls OnScrollItemRefresh for its rows, which hands the card data to the
 * AchievementCard. Vertical scrolling is shared state: the opening animation and running card
 * slides both hold it off. OnDisable drops the rows and the callbacks.
 */
#include "game/meta/achievements/AchievementScreenController.h"

#include "base/Random.h"
#include "base/Text.h"
#include "engine/animation/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/meta/achievements/AchievementCard.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/tutorials/ui/TutorialReference.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/presentation/GenericUtilities.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <algorithm>

REGISTER(AchievementSystem::AchievementScreenController)

namespace AchievementSystem {

namespace {

// The two index dictionaries hold list positions as text; this reads one back, and text that is no
// number becomes -1.
int IndexOf(const std::string& text) {
    int value = 0;
    return TryParseInt(text, value) ? value : -1;
}

} // namespace

bool AchievementScreenController::CheatsOn() {
    return DevSettings::instance && DevSettings::Current().ifDailyChallengeCheatOn;
}

void AchievementScreenController::OnEnable() {
    achIconData = AchievementIconData::Load();
    // AchievementSystemManager::SameCuisineComplete closes this screen through the link set here.
    if (auto link = UILink::instance.TryGet()) link->achievement = Ref<AchievementScreenController>(this);
    // Must be set before InitFillData, which leaves the list empty when there is no manager.
    manager = AchievementSystemManager::instance;
    InitFillData();
    if (auto link = GameLink::instance.TryGet()) link->DisableCameraInput();
}

void AchievementScreenController::OnDisable() {
    UnRegisterCoinEffectCallbacks();
    if (auto link = GameLink::instance.TryGet()) link->EnableCameraInput(true);
    achIconData.reset();
    // The cards are built afresh whenever the screen shows; a hidden screen keeps none.
    scrollPooler.ClearRows();
}

void AchievementScreenController::Close() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) flow->GoBack();
}

void AchievementScreenController::EnableAchievementCheats() {
    bool on = CheatsOn();
    for (auto& button : cheatButtons)
        if (button) button->SetActive(on);
}

void AchievementScreenController::DebugLogAchievement(const std::string& text) const {
    QelDebug::Log("#ACHV - " + text);
}

void AchievementScreenController::InitFillData() {
    EnableAchievementCheats();
    // Everything from an earlier showing goes first; otherwise the duplicate checks below would
    // reject entries as already present.
    lstOfDictIndex = {};
    lstOfDictRawDataIndex = {};
    _PercList = {};
    _achievementCardList.clear();
    if (gemText && GameLink::instance) gemText->SetText(ToText(GameLink::instance->GetGem()));
    if (!manager || !manager->_acSaveData) return;
    auto& vars = manager->_acSaveData->acVars;
    auto& entries = manager->ActiveAchievement();
    // Variable i belongs to entry i; if the two lists differ in length, only the positions that
    // both have are shown.
    int count = std::min(vars.Count(), entries.Count());
    for (int i = 0; i < count; ++i)
        DebugLogAchievement(entries[i].name + "    " +
                            LocalizationManager::GetTranslation(entries[i].name, "Common_UI"));

    // Keys: each card is keyed by its title as the player reads it.
    List<std::string> keys(count);
    for (int i = 0; i < count; ++i) {
        try {
            auto& entry = entries[i];
            auto& var = vars[i];
            std::string key = LocalizationManager::GetTranslation(entry.name, "Common_UI");
            // With either of these texts as the title, several entries would share one key. The
            // name plus a random number takes its place, so such a key differs from one filling to
            // the next.
            if (key == "Loading..." || key == "#VALUE!") key = entry.name + "_" + ToText(Random::Range(0.f, 10000.f));
            if (key.empty()) QelDebug::LogWarning("Achievement System : Empty key detected : " + entry.name);
            // Two titles that read alike in a language both keep their cards: the second is told apart by its
            // name.
            if (lstOfDictIndex.Contains(key)) {
                QelDebug::LogWarning("Achievement System : Duplicate key detected : " + entry.name + "   " + key);
                key += "_" + entry.name;
            }
            // Still taken after the name was added: the entry is skipped. Its slot in keys stays
            // empty, and add later drops it for that.
            if (lstOfDictIndex.Contains(key)) {
                QelDebug::LogWarning("Achievement System : Duplicate key detected : " + entry.name + "   " + key);
                continue;
            }
            // A repeated name can get here with a key of its own, thanks to the suffix above, so
            // names need their own check. Only the first entry of a name gets a card.
            if (lstOfDictRawDataIndex.Contains(entry.name)) {
                QelDebug::LogWarning("################# Achievement System : Duplicate key detected : " + entry.name);
                continue;
            }
            lstOfDictIndex.Add(key, ToText(i));
            entry.LocalizedText = key;
            var.LocalizedText = key;
            // The share done in percent, kept by name for the second pass: a count of 5 with a
            // target of 20 gives 25. The target is raised to at least 1 to avoid dividing by zero.
            _PercList.Set(entry.name, var.count < 1 ? 0.f
                                                    : static_cast<float>(var.count) /
                                                          static_cast<float>(std::max(1, var.target)) * 100.f);
            lstOfDictRawDataIndex.Add(entry.name, ToText(i));
            // Set last, so an exception anywhere above leaves the key empty and the entry without
            // a card, while the loop goes on.
            keys[i] = key;
        } catch (const std::exception& error) {
            QelDebug::LogError(std::string("Exception : ") + error.what());
        }
    }

    // The passes: each achievement enters at most one.
    auto byKey = [&] {
        List<int> order;
        for (int i = 0; i < count; ++i)
            order.Add(i);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return keys[a] < keys[b] || (keys[a] == keys[b] && a < b); });
        return order;
    };
    // The log lines of each pass: an empty name or key, a key without its index, a name without its index.
    struct PassLines {
        const char* empty;
        const char* missingKey;
        const char* missingName;
        const char* error;
    };
    static const PassLines lines[] = {
        {"#1# Achievement System :  Ignoring Empty Key : ", "#1# Achievement System :  Ignoring missing key : ",
         "#1# Achievement System : lstOfDictRawDataIndex  Ignoring ", "#1# Exception : "},
        {"#2# Achievement System :  Ignoring Empty Key : ", "#2# Exception : ",
         "#2# Achievement System : lstOfDictRawDataIndex  Ignoring ", "#2# Exception : "},
        {"#3# Achievement System :  Ignoring Empty Key : ", "#3# Achievement System :  Ignoring ",
         "#3# Achievement System : lstOfDictRawDataIndex  Ignoring ", "#3# Exception : "},
        {"#4# Achievement System :  Ignoring Empty Key : ", "#4# Achievement System :  Ignoring ",
         "#4# Achievement System : lstOfDictRawDataIndex  Ignoring ", "#4#  Exception : "},
        {"#5# Achievement System :  Ignoring Empty Key : ", "#5# Achievement System :  Ignoring ",
         "#5# Achievement System : lstOfDictRawDataIndex  Ignoring ", "#5# Exception : "},
    };
    // Appends one card unless the entry lost its key or index during the key loop. The pass
    // number, 1 to 5, picks the log texts, and an exception costs only this card.
    auto add = [&](int pass, int i, AchievementStatus status) {
        const auto& entry = entries[i];
        const auto& line = lines[pass - 1];
        try {
            if (entry.name.empty() || keys[i].empty()) {
                QelDebug::Log(std::string(line.empty) + entry.name);
                return;
            }
            if (!lstOfDictIndex.Contains(keys[i])) {
                QelDebug::Log(std::string(line.missingKey) + entry.name);
                return;
            }
            if (!lstOfDictRawDataIndex.Contains(entry.name)) {
                QelDebug::Log(std::string(line.missingName) + entry.name);
                return;
            }
            // For an entry that passed the key loop both numbers come back as i, one looked up by
            // title key and one by name.
            _achievementCardList.Add(
                {IndexOf(lstOfDictIndex[keys[i]]), IndexOf(lstOfDictRawDataIndex[entry.name]), status});
        } catch (const std::exception& error) {
            QelDebug::LogError(std::string(line.error) + error.what());
        }
    };
    auto unlocked = [&](int i) { return manager->filterAchievement(i); };
    auto ordered = byKey();
    for (int i : ordered)
        if (vars[i].status == AchievementStatus::ReadyToClaim && unlocked(i))
            add(1, i, AchievementStatus::ReadyToClaim);
    {
        // By share done, higher first; of equal shares the later achievement first.
        List<int> order;
        for (int i = 0; i < count; ++i)
            order.Add(i);
        auto perc = [&](int i) {
            const float* p = _PercList.Find(entries[i].name);
            return p ? *p : 0.f;
        };
        // Shares of 75 at index 2 and 40 at indexes 0 and 5 give the order 2, 5, 0; the index
        // decides between the equal two.
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return perc(a) > perc(b) || (perc(a) == perc(b) && a > b); });
        for (int i : order)
            if (vars[i].status == AchievementStatus::Active && unlocked(i) && vars[i].count >= 1)
                add(2, i, AchievementStatus::Active);
    }
    // The first round takes entries whose numberOfStartsActivated is 0, the second those above 0,
    // each in key order.
    for (int withStars = 0; withStars < 2; ++withStars)
        for (int i : ordered)
            if (vars[i].status == AchievementStatus::Active && unlocked(i) && vars[i].count == 0 &&
                (vars[i].numberOfStartsActivated > 0) == (withStars == 1))
                add(3, i, AchievementStatus::Active);
    // Taken before the locked and claimed cards are added, so it marks the last card above them: 3
    // ready and 4 active ones give 6. It is -1 when there are none, which GetLockSlotIndex turns
    // into 0.
    lockItemIndex = _achievementCardList.Count() - 1;
    for (int i : ordered)
        if (vars[i].status == AchievementStatus::Active && !unlocked(i)) add(4, i, AchievementStatus::Active);
    for (int i : ordered)
        if (vars[i].status == AchievementStatus::Claimed) add(5, i, AchievementStatus::Claimed);

    if (scrollPooler.scrollrect && scrollPooler.rowTemplate) {
        auto self = Ref<AchievementScreenController>(this);
        scrollPooler.InitilizeScroll(
            _achievementCardList.Count(),
            [self](int d, const Ref<RectTransform>& item) {
                if (self) self->OnScrollItemRefresh(d, item);
            },
            [self] {
                // Off while the cards' opening animation runs, which switches it on at its end. A screen shown
                // again after that animation shows its cards at once and scrolls at once.
                if (self) self->EnableDisableScrollRect(self->isScreenInitDone);
            });
    }
    if (auto refs = object().GetComponent<AddTutorialReferences>()) refs->AddRefs();
}

void AchievementScreenController::OnScrollItemRefresh(int displayIndex, const Ref<RectTransform>& item) {
    if (displayIndex < 0 || displayIndex >= _achievementCardList.Count() || !item) return;
    auto card = item->object().GetComponent<AchievementCard>();
    if (!card) return;
    // With cardsToAnimateCount at 5 the display indexes 0 to 5 animate, six cards in all. Once the
    // opening is done, rows that come in by scrolling show at once.
    bool animate = displayIndex <= cardsToAnimateCount && !isScreenInitDone;
    if (animate) PerformCardEnableAnim(displayIndex, card);
    GenerateAchievementCard(_achievementCardList[displayIndex], !animate, card, displayIndex);
}

void AchievementScreenController::GenerateAchievementCard(const AchievementCardData& data, bool showAtOnce,
                                                          const Ref<AchievementCard>& card, int displayIndex) {
    card->Init(data.index, data.rawDataIndex, data.status, Ref<AchievementScreenController>(this), displayIndex,
               showAtOnce);
}

void AchievementScreenController::PerformCardEnableAnim(int displayIndex, const Ref<AchievementCard>& card) {
    auto self = Ref<AchievementScreenController>(this);
    // The cards open one after another: index 0 after 0.2 seconds, index 5 after 1.2. The card
    // whose index equals cardsToAnimateCount also ends the opening and gives scrolling back.
    Tween::Delay(static_cast<float>(displayIndex + 1) * 0.2f, [self, card, displayIndex] {
        if (card) card->PerformAchievementCardEnableAnimation(0);
        if (self && displayIndex == self->cardsToAnimateCount) self->OnCompleteScreenInit();
    }).SetUnscaled();
}

void AchievementScreenController::OnCompleteScreenInit() {
    isScreenInitDone = true;
    if (scrollPooler.scrollrect) scrollPooler.scrollrect->vertical = true;
}

void AchievementScreenController::EnableDisableScrollRect(bool on) {
    // While a card slides the call changes nothing; the end of the last slide calls again with
    // true.
    if (onGoingSwipeTween != 0 || !scrollPooler.scrollrect) return;
    scrollPooler.scrollrect->vertical = on;
}

// Counts running slides so that they may overlap: after two starts, the first end leaves the count
// at 1 and scrolling off, and the second brings it to 0 and switches scrolling on. An end without
// a start cannot take the count below 0.
void AchievementScreenController::AchievementCardTweenStatus(bool started) {
    if (started)
        onGoingSwipeTween += 1;
    else
        onGoingSwipeTween = std::max(0, onGoingSwipeTween - 1);
    if (started) {
        // Switched off while the slide runs, whatever other slides do.
        if (scrollPooler.scrollrect) scrollPooler.scrollrect->vertical = false;
    } else {
        EnableDisableScrollRect(true);
    }
}

int AchievementScreenController::GetAchvLastIndex() const {
    return _achievementCardList.Count() - 1;
}

int AchievementScreenController::GetLockSlotIndex() const {
    // Keeps the slot inside the list. The inner max matters for an empty list, where the last
    // index is -1 and std::clamp would get an upper bound below its lower one.
    return std::clamp(lockItemIndex, 0, std::max(0, GetAchvLastIndex()));
}

// Moves one card and shifts those between, rather than exchanging two: from 1 to 3 turns A B C D
// into A C D B. An index outside the list changes nothing.
void AchievementScreenController::SwapTheDataSlots(int from, int to) {
    if (from < 0 || from >= _achievementCardList.Count() || to < 0 || to >= _achievementCardList.Count()) return;
    auto card = _achievementCardList[from];
    _achievementCardList.RemoveAt(from);
    _achievementCardList.Insert(to, card);
}

void AchievementScreenController::RefreshAchievementUIList(int displayIndex) {
    if (scrollPooler.itemPoolerList.empty()) return;
    // Rows above the pool's top index are not refreshed: displayIndex 2 with topIndex 4 starts at
    // 4.
    scrollPooler.RefreshListFromCurrentIndexToBottom(std::max(displayIndex, scrollPooler.topIndex));
}

void AchievementScreenController::PlayFlyVFX(Vec3 origin) {
    gemVFX.originPos = origin;
    if (gemVFX.destinationObj) gemVFX.destinationPos = gemVFX.destinationObj->transform().Position();
    gemVFX.CalcPath();
    auto self = Ref<AchievementScreenController>(this);
    gemVFX.callback = [self] {
        if (self) self->OnGemsUpdatedCallback();
    };
    gemVFX.Play(false);
}

// Counts the label up to the current gem total. It runs when a flight ends and, while registered,
// on the provider's gem update.
void AchievementScreenController::OnGemsUpdatedCallback() {
    if (!gemText || !GameLink::instance) return;
    std::string trail = AudioController::instance ? AudioController::instance->gemVfxTrailAudio : std::string();
    GenericUtilities::ShowIncrementEffect(gemText, GameLink::instance->GetGem(), 0.5f, false, {}, trail, 0);
}

void AchievementScreenController::RegisterCoinEffectCallbacks() {
    auto provider = DataProvider::instance.TryGet();
    // The flag keeps the listener from being added twice. It stays off when there is no provider,
    // so a later call can still register.
    if (!provider || gemCallbacksOn) return;
    provider->gemsUpdatedCallback.Add(this, &AchievementScreenController::OnGemsUpdatedCallback);
    gemCallbacksOn = true;
}

void AchievementScreenController::UnRegisterCoinEffectCallbacks() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !gemCallbacksOn) return;
    provider->gemsUpdatedCallback.Remove(this, &AchievementScreenController::OnGemsUpdatedCallback);
    gemCallbacksOn = false;
}

} // namespace AchievementSystem
