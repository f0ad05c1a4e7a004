/*
 * Runs the first-time customization: a chef's hint, a dice that proposes faces, a hand that nudges
 * an idle player, and the ending once the look is chosen. Start calls SetUp, Update then moves the
 * scene on, and the ready button leads through GoToReady, the character's move, Cheer and the name
 * popup to Close. Progress is a stored number: 0 while choosing, 1 once the look is confirmed, 2
 * or 3 when finished. Start sets nothing up above 1, and at 1 SetUp goes straight to GoToReady.
 */
#include "game/avatar/screens/OnboardManager.h"

#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/AvatarSkin.h"
#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/avatar/LocalDataManager.h"
#include "game/avatar/screens/PrimaryLayoutView.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <algorithm>
#include <cmath>

REGISTER(Customization::View::Layout::OnboardManager)

namespace Customization::View::Layout {

namespace {

constexpr const char* StateKey = "pc_onboardState";

// Gives -1 without a data provider. That is below 2, so the onboarding still runs, but it matches
// neither 0 nor 1, so the steps tied to those numbers are skipped.
int State() {
    auto provider = DataProvider::instance.TryGet();
    return provider ? provider->GetPlayer_PrefNew(StateKey) : -1;
}

void SetState(int value) {
    if (auto provider = DataProvider::instance.TryGet()) provider->SetPlayer_PrefNew(StateKey, value);
}

bool MarketUnlocked() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider || !provider->remoteDataHandler) return false;
    auto config = provider->remoteDataHandler->GetPlayerCustomizationConfigData();
    return config && provider->CheckUnlockWithLevelID(config->marketUnlockLevel);
}

/// The market was open before the onboarding and the existing-user hints are still to come.
bool MarketCondition() {
    auto provider = DataProvider::instance.TryGet();
    return MarketUnlocked() && provider && provider->GetPlayer_PrefNew("pc_UserExistNewItem") < 2;
}

void Click() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

float Distance(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

} // namespace

// Wraps round: with 3 faces the index goes 0, 1, 2, 0. A current index of -1 gives 0, and an empty
// list gives -1, which must not be used as an index.
int OnboardManager::NextIndex(int current, int count) {
    if (count <= 0) return -1;
    int next = current + 1;
    return next >= count ? 0 : next;
}

// Pairs each face with a random key and sorts by key: keys 9, 2, 5 for faces 0, 1, 2 give the
// order 1, 2, 0. The same seed gives the same order, and the input list is left alone.
std::vector<RandomCostumeList> OnboardManager::Shuffle(const std::vector<RandomCostumeList>& faces, unsigned seed) {
    std::mt19937 generator(seed);
    // Equal keys keep their order: the index breaks the tie.
    std::vector<std::pair<unsigned, std::size_t>> keyed;
    for (std::size_t i = 0; i < faces.size(); ++i)
        keyed.emplace_back(generator(), i);
    std::sort(keyed.begin(), keyed.end());
    std::vector<RandomCostumeList> order;
    for (const auto& [key, index] : keyed)
        order.push_back(faces[index]);
    return order;
}

void OnboardManager::OnEnable() {
    if (auto link = GameLink::instance.TryGet()) link->RestrauntMusic();
}

void OnboardManager::Start() {
    // Update does not check whether the onboarding started, so the hand is stopped before the
    // early return.
    stopHand = true;
    if (hand) hand->SetActive(false);
    if (State() > 1) return;
    started = true;
    if (auto link = GameLink::instance.TryGet()) link->HideNPCCustomers();
    SetUp();
}

void OnboardManager::SetUp() {
    stopHand = false;
    // Remembered before Update can move the hand to the dice, so that it can go back to its usual
    // place.
    if (hand) handPrevPosition = hand->transform().localPosition;
    for (const auto& object : objectToHide) {
        if (!object) {
            QelDebug::LogError("Customisation : OnBoardingHide Refernce is missing");
            continue;
        }
        object->SetActive(false);
    }
    for (const auto& entry : objectToChangePosition)
        if (entry.objReference) entry.objReference->transform().localPosition = entry.objPosition;
    if (character) character->transform().localPosition = characterPosition;
    // The first entry of the list has a second role: it is shown during the choice and hidden
    // again in GoToReady, so its place in the list matters.
    if (!objectToChangePosition.empty() && objectToChangePosition.front().objReference)
        objectToChangePosition.front().objReference->SetActive(true);
    if (character) character->SetActive(true);
    if (chef) chef->SetActive(true);
    // While this is set, the dice and the ready button do nothing; the first tap seen by Update
    // clears it.
    chefActive = true;
    setInfoText(CustomizationConstants::OnboardingLaunchInfoText);
    if (diceBg) diceBg->SetActive(true);
    if (ready) ready->SetActive(true);
    AnalyticsMediator::FireEvent(MarketUnlocked() ? "FTUE_Customization_Start_OldUser" : "FTUE_Customization_Start");
    if (State() == 1) {
        // The look was chosen in an earlier run: straight on to the cheer and the name.
        chefActive = false;
        if (chef) chef->SetActive(false);
        GoToReady();
    }
}

void OnboardManager::setInfoText(const std::string& key) {
    if (chefText) chefText->SetText(LocalizationManager::GetTranslation(key, "Common_UI"));
}

void OnboardManager::Update() {
    if (characterMoving && character) {
        auto& t = character->transform();
        if (Distance(t.localPosition, characterPositionAfterReady) > 0.1f) {
            // Each frame closes a share of the remaining gap, about 0.117 at 60 frames a second (7
            // / 60), so the move slows down near its end. The cap at 1 keeps a frame longer than
            // 1/7 second from overshooting.
            float step = std::min(1.0f, 7 * Time::DeltaTime());
            t.localPosition += (characterPositionAfterReady - t.localPosition) * step;
            t.localScale += (characterScaleAfterReady - t.localScale) * step;
            if (mat) mat->transform().localScale += (Vec3{1, 1, 1} - mat->transform().localScale) * step;
        } else {
            // Cleared before Cheer starts, or the next frame would start it again.
            characterMoving = false;
            StartRoutine(Cheer());
        }
    }
    if (stopHand) return;
    // Ten counted seconds without a tap bring up the hand. On the nose tab it goes to the dice
    // instead of its usual place.
    if (!chefActive && !handActive) {
        timer += Time::DeltaTime();
        if (timer >= 1) {
            timer = 0;
            handShowCounter += 1;
        }
        if (handShowCounter >= 10 && hand) {
            bool nose = layoutView && layoutView->currentTopTab >= 0 &&
                        layoutView->currentTopTab < static_cast<int>(layoutView->_allTopButtons.size()) &&
                        layoutView->_allTopButtons[layoutView->currentTopTab].subCategory == "Nose";
            hand->transform().localPosition = nose ? DicePosition : handPrevPosition;
            hand->SetActive(true);
            handActive = true;
        }
    }
    // The first release dismisses the chef and shows the hand at once. Later ones hide the hand
    // and start the count over.
    if (Input::GetMouseButtonUp(0)) {
        if (chefActive) {
            chefActive = false;
            if (chef) chef->SetActive(false);
            if (hand) hand->SetActive(true);
            handActive = true;
        } else {
            if (hand) hand->SetActive(false);
            handActive = false;
            timer = 0;
            handShowCounter = 0;
        }
    }
}

// The colour goes to three places that have to agree: the applied look, the local data and the
// avatar on screen. Changing one alone would let the shown face differ from the recorded one.
void OnboardManager::ColourPart(PC_SubCategoryEnum sub, const Color& color) {
    Controller::BootStrapAvatarSystem::Instance().AddAppliedAvatarColor(sub, color.r, color.g, color.b, color.a);
    Data::LocalDataManager::Instance().AddColorItem(CustomizationConstants::CategoryNamesBasedOnSubCategoryType(sub),
                                                    color.r, color.g, color.b, color.a);
    if (avatar) avatar->SetColorBasedOnSlot({sub, color});
}

void OnboardManager::OnDiceClick() {
    if (chefActive) return;
    if (rndCostumeList.empty()) {
        QelDebug::LogError("Face Template Missing");
        return;
    }
    Click();
    if (diceSkeletonAnim) {
        diceSkeletonAnim->SetAnimation(0, "Play", true);
        StartRoutine(DiceToIdle());
    }
    // Shuffled once and then walked in order, so a full round shows each entry before one comes
    // back.
    if (tempCostumeList.empty()) tempCostumeList = Shuffle(rndCostumeList, std::random_device{}());
    CostumeIndex = NextIndex(CostumeIndex, static_cast<int>(tempCostumeList.size()));
    const RandomCostumeList& face = tempCostumeList[CostumeIndex];
    ColourPart(PC_SubCategoryEnum::HeadShape, face.faceColor);
    ColourPart(PC_SubCategoryEnum::Hairstyle, face.hairColor);
    ColourPart(PC_SubCategoryEnum::Eye, face.eyesColor);
    ColourPart(PC_SubCategoryEnum::EyeBrows, face.eyeBrowsColor);
    ColourPart(PC_SubCategoryEnum::Lips, face.lipColor);
    std::string open;
    if (layoutView && layoutView->currentTopTab >= 0 &&
        layoutView->currentTopTab < static_cast<int>(layoutView->_allTopButtons.size()))
        open = layoutView->_allTopButtons[layoutView->currentTopTab].subCategory;
    // The colours above change for five parts at a time, but a new shape goes on just for the open
    // tab: with "Nose" open, the face's noseId. A tab name not listed here gives an empty item,
    // and nothing is put on.
    std::string item = open == "Head Shape"   ? face.faceId
                       : open == "Hair style" ? face.hairId
                       : open == "Eye Style"  ? face.eyesId
                       : open == "Eyebrow"    ? face.eyeBrowsId
                       : open == "Mouth"      ? face.lipId
                       : open == "Nose"       ? face.noseId
                                              : std::string();
    PC_SubCategoryEnum sub;
    if (!item.empty() && layoutView && CustomizationConstants::SubCategoryFromName(open, sub))
        layoutView->PutOn(sub, item, CustomizationConstants::DefaultAssetBundleVersionData);
    Controller::BootStrapAvatarSystem::Instance().SaveDressesData();
    if (layoutView) layoutView->RefreshSwatches();
}

Routine OnboardManager::DiceToIdle() {
    co_await WaitSeconds(0.6f);
    if (diceSkeletonAnim) diceSkeletonAnim->SetAnimation(0, "Idle", true);
}

void OnboardManager::ClickedReady() {
    if (chefActive) return;
    Click();
    if (layoutView) layoutView->ShowWornLook();
    Controller::BootStrapAvatarSystem::Instance().SaveDressesData();
    // Set before the save below, so that a player who quits before naming resumes at the cheer.
    // The check for 0 keeps a later step from being set back.
    if (State() == 0) SetState(1);
    if (auto link = GameLink::instance.TryGet()) link->SetNarrativeStatus(true);
    if (auto provider = DataProvider::instance.TryGet())
        provider->SaveGameAsyncList({GameDataEnum::PLAYER_DATA, GameDataEnum::PREF_STORAGE});
    GoToReady();
    AnalyticsMediator::FireEvent(MarketUnlocked() ? "FTUE_Customization_Complete_OldUser"
                                                  : "FTUE_Customization_Complete");
}

// Shared by the ready button and a resumed run. It clears away the choosing controls, then hands
// over to Update, which moves the character, grows the mat from zero and starts Cheer on arrival.
void OnboardManager::GoToReady() {
    stopHand = true;
    if (chef) chef->SetActive(false);
    if (hand) hand->SetActive(false);
    handActive = false;
    if (!objectToChangePosition.empty() && objectToChangePosition.front().objReference)
        objectToChangePosition.front().objReference->SetActive(false);
    if (ready) ready->SetActive(false);
    if (diceBg) diceBg->SetActive(false);
    if (mat) {
        mat->transform().localScale = Vec3{0, 0, 1};
        mat->SetActive(true);
    }
    characterMoving = true;
}

Routine OnboardManager::Cheer() {
    if (auto audio = AudioController::instance.TryGet(); audio && !playerHappySfx.empty())
        audio->PlaySFX(playerHappySfx, 1);
    if (auto renderer = avatar ? avatar->GetComponent<SkeletonGraphic>() : Ref<SkeletonGraphic>()) {
        auto entry = renderer->SetAnimation(0, CustomizationConstants::AnimNameHappy, false);
        if (entry) co_await WaitUntil([entry] { return entry->completions >= 1; });
        renderer->SetAnimation(0, CustomizationConstants::Player_Idle, true);
    }
    AnalyticsMediator::FireEvent("Enter_name_popup");
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    // Without the popup its callback would never come, so the closing starts directly.
    if (!popups || !popups->playerCustomisationNameSave) {
        StartRoutine(Close());
        co_return;
    }
    // The callback checks this reference first, because the object may be gone by the time the
    // popup reports back. The name is read inside it, after the player has had the chance to enter
    // one.
    Ref<OnboardManager> self(this);
    popups->ShowPopup(popups->playerCustomisationNameSave, [self](int) {
        if (!self) return;
        if (auto link = GameLink::instance.TryGet())
            if (auto player = link->GetPlayerData()) AnalyticsMediator::FirePlayerNameEvent(player->playerName);
        self->StartRoutine(self->Close());
    });
}

Routine OnboardManager::Close() {
    co_await WaitEndOfFrame();
    CustomizationConstants::IsOnBoardingPaying = false;
    bool market = MarketCondition();
    // Reads the state before it changes below. With the market condition unmet and state 1, Leave
    // gets false, the state becomes 2 and the narrative screen opens; with the condition met,
    // Leave gets true and the state becomes 3.
    if (layoutView) layoutView->Leave(market || State() != 1);
    if (market) {
        SetState(3);
    } else if (State() == 1) {
        SetState(2);
        if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet(); flow && flow->narrativeScreenMainMenu)
            flow->SwitchToScreen(flow->narrativeScreenMainMenu);
    }
    // Comes last, so that the new state is part of what is saved.
    if (auto provider = DataProvider::instance.TryGet())
        provider->SaveGameAsyncList({GameDataEnum::PLAYER_DATA, GameDataEnum::PREF_STORAGE});
}

} // namespace Customization::View::Layout
