/*
 * Fills the profile popup from the saved game. OnEnable hides the customization avatar and, on its
 * first run, picks the picture and calls Fill, which joins completion and leaderboard records in
 * Rows, instantiates a details view for each row and sums the rows in Totals. A details view then
 * asks DataProvider for the fame of its own restaurant. FameFills, Rows and Totals are static and
 * touch no scene object; labels and objects are written through helpers that skip unset
 * references.
 */
#include "game/avatar/screens/PlayerCoustomizationProfileManager.h"

#include "base/Text.h"
#include "engine/draw/Display.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/avatar/screens/PrimaryLayoutView.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/records/ProgressionData.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/LoginService.h"
#include "game/online/social/FacebookMain.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "platform/files/FileStore.h"

#include <algorithm>
#include <functional>

REGISTER(Customization::View::Layout::PlayerCustomisationResturantDetailsView)
REGISTER(Customization::View::Layout::PlayerCoustomizationProfileManager)

namespace Customization::View::Layout {

namespace {
void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}
} // namespace

// For level 3 with fame 50 of 200 and five indicators the fills are 1, 1, 0.25, 0, 0. Level 0
// matches neither branch of the loop, so the indicators stay empty.
std::vector<float> PlayerCustomisationResturantDetailsView::FameFills(int fameLevel, int fame, int requiredFame,
                                                                      int count) {
    // A negative count gives an empty list instead of a huge size after the cast.
    std::vector<float> fills(static_cast<std::size_t>(std::max(count, 0)), 0.0f);
    for (int k = 0; k < count; ++k) {
        if (k < fameLevel - 1) {
            fills[k] = 1.0f;
        } else if (k == fameLevel - 1) {
            // No fame data asks for nothing yet; past the last threshold there is nothing left to ask for.
            if (requiredFame == 0)
                fills[k] = 0.0f;
            else if (requiredFame < 0)
                fills[k] = 1.0f;
            else
                fills[k] = std::clamp(static_cast<float>(fame) / static_cast<float>(requiredFame), 0.0f, 1.0f);
        }
    }
    return fills;
}

void PlayerCustomisationResturantDetailsView::SetResturantData(int worldId, int cuisineId, int levelId,
                                                               int smilesData) {
    // These zeros stand when there is no provider or economy: the fame row is then drawn empty,
    // while the labels and the icon are still set.
    int fame = 0, level = 0, required = 0;
    if (auto provider = DataProvider::instance.TryGet(); provider && provider->economy) {
        fame = provider->GetFame(worldId, cuisineId);
        level = provider->GetFameLevel(worldId, cuisineId);
        required = provider->GetFameRequiredForNextLevel(worldId, cuisineId);
    }
    Write(completedLevels, ToText(levelId));
    Write(smilesCount, ToText(smilesData));
    auto fills = FameFills(level, fame, required, fameFillIndicator.Count());
    for (int k = 0; k < fameFillIndicator.Count(); ++k) {
        if (fameFillIndicator[k]) fameFillIndicator[k]->fillAmount = fills[k];
        // A tick marks a level already passed, so level 3 ticks indicators 0 and 1. The tick list
        // may be shorter than the indicator list, hence its own bound.
        if (k < fameFillTick.Count()) Show(fameFillTick[k], k < level - 1);
    }
    // World 1, cuisine 2 gives index 6: name key 6 and icon entry 7. An index outside a list
    // leaves that label or icon as it was.
    int index = RestaurantIndex(worldId, cuisineId);
    if (index >= 0 && index < resturantNameLocalisationKey.Count())
        Write(resturantName, LocalizationManager::GetTranslation(resturantNameLocalisationKey[index], "Common_UI"));
    const auto& icons = cuisineIconData.cuisineIconsData;
    if (icon && index + 1 >= 1 && index + 1 < icons.Count()) icon->SetSprite(icons[index + 1].spriteData.itemIcon);
}

std::vector<PlayerCoustomizationProfileManager::Row>
PlayerCoustomizationProfileManager::Rows(const List<CompletionData>& completion,
                                         const List<SaveSpace::LeaderboardStatus>& leaderboard,
                                         const std::function<std::string(int, int)>& cuisineId) {
    std::vector<Row> rows;
    for (const auto& record : completion) {
        Row row{record.world, record.cuisine, record.level, 0};
        std::string id = cuisineId ? cuisineId(record.world, record.cuisine) : std::string();
        // The first leaderboard record with the id wins. A restaurant without one still gets its
        // row, with 0 smiles.
        for (const auto& status : leaderboard)
            if (status.cuisineID == id) {
                row.smiles = status.lastSavedPatience;
                break;
            }
        rows.push_back(row);
    }
    return rows;
}

// Returns smiles first, then stars. Rows with levels 12, -1 and 5 give 17 stars: a negative level
// adds nothing, but the smiles of that row still count.
std::pair<int, int> PlayerCoustomizationProfileManager::Totals(const std::vector<Row>& rows) {
    int smiles = 0, stars = 0;
    for (const auto& row : rows) {
        smiles += row.smiles;
        if (row.level >= 0) stars += row.level;
    }
    return {smiles, stars};
}

void PlayerCoustomizationProfileManager::OnEnable() {
    // The avatar of the customization screen would draw over the popup.
    if (auto* screen = PrimaryLayoutView::current) screen->HideCustomizationCharacter();
    // Fill adds rows without removing earlier ones, so a second run would list each restaurant
    // twice. Hiding the avatar stands above this test because it is needed at each opening.
    if (filled) return;
    filled = true;
    ShowPicture();
    if (auto audio = AudioController::instance.TryGet(); audio && !entryClip.empty()) audio->PlaySFX(entryClip, 1);
    Fill();
}

void PlayerCoustomizationProfileManager::ShowPicture() {
    using com::tarvo::qel::server::core::CloudSaveController;
    using com::tarvo::qel::server::login::LoginType;
    bool shown = false;
    if (CloudSaveController::LastLoginType() == LoginType::Facebook && GameServices::IsInstalled()) {
        // The picture is read from the stored file, not fetched here. A missing or empty file
        // leaves `shown` false, and the avatar takes its place.
        auto bytes = GameServices::Files().Read(FacebookMain::FB_PROFILEPIC());
        if (bytes && !bytes->empty()) {
            try {
                auto image = render::Image::Decode(*bytes, FacebookMain::FB_PROFILEPIC());
                // The name is a hash of the file's bytes: the same picture reuses the sprite
                // already registered, and a changed one gets a new name instead of showing the old
                // sprite.
                std::string name = "social/profile/" + std::to_string(std::hash<std::string>{}(*bytes));
                if (Display* display = Display::Current(); display && !display->Sprites().TryFind(name)) {
                    auto sprite = render::Sprite::WholeTexture(std::make_shared<render::Texture>(image), name);
                    sprite.pivot = {0.5f, 0.5f};
                    display->Sprites().Add(std::move(sprite));
                }
                if (userProfilePic) userProfilePic->SetSprite(name);
                // Set last, so a picture that fails to decode leaves it false and the popup falls
                // back to the avatar.
                shown = static_cast<bool>(userProfilePic);
            } catch (const std::exception& failure) {
                QelDebug::LogError(std::string("Profile picture does not read: ") + failure.what());
            }
        }
    }
    if (userProfilePic) userProfilePic->ObjectRef()->SetActive(shown);
    Show(userSelectedAvatar, !shown);
}

void PlayerCoustomizationProfileManager::Fill() {
    auto provider = DataProvider::instance.TryGet();
    // Both handlers are needed: one holds the completion records, the other the leaderboard
    // records. Without them the labels keep their text.
    if (!provider || !provider->progressionHandler || !provider->uiSaveDataHandler) return;
    auto progression = provider->progressionHandler->GetProgressionData();
    auto ui = provider->uiSaveDataHandler->GetUiSaveData();
    if (!progression || !ui) return;
    auto rows = Rows(progression->completionData, ui->leaderboardStatuses, [provider](int world, int cuisine) {
        return provider->ConvertCuisineNumberToCuisineID(world, cuisine);
    });
    for (const auto& row : rows) {
        QelDebug::Log("Smilies :" + ToText(row.smiles));
        if (!rowTemplate || !resturantScrollViewParent) continue;
        auto object = Instantiate(rowTemplate, resturantScrollViewParent);
        // The copy is switched on explicitly, so the template itself can stay inactive in the
        // scene.
        object->SetActive(true);
        if (auto view = object->GetComponent<PlayerCustomisationResturantDetailsView>())
            view->SetResturantData(row.world, row.cuisine, row.level, row.smiles);
    }
    // The totals come from the rows' data, not from the objects built, so they are right even when
    // the template or the parent is unset.
    auto [smiles, stars] = Totals(rows);
    Write(smiliesCountText, ToText(smiles));
    Write(starsCountText, ToText(stars));
    Write(playerNameText, provider->GetPlayerName());
}

void PlayerCoustomizationProfileManager::OpenSaveNamePopup() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance();
    if (!popups || !popups->playerCustomisationNameSave) return;
    // The callback runs when the popup closes, which can be after the profile has gone, so it
    // tests this reference before it touches the label.
    Ref<PlayerCoustomizationProfileManager> self(this);
    popups->ShowPopup(popups->playerCustomisationNameSave, [self](int) {
        if (!self) return;
        if (auto provider = DataProvider::instance.TryGet()) Write(self->playerNameText, provider->GetPlayerName());
    });
}

// The counterpart of the hiding in OnEnable. Nothing in this class calls it, so closing the
// profile has to trigger it as an operation.
void PlayerCoustomizationProfileManager::ShowCharacter() {
    if (auto* screen = PrimaryLayoutView::current) screen->ShowCustomizationCharacter();
}

} // namespace Customization::View::Layout
