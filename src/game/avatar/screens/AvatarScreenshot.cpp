/*
 * Takes a photo of the avatar, shows it in a panel, and saves or shares it as a JPEG.
 * ClickScreenShot prepares the scene and starts TakeScreenShot, which draws the screen, cuts out
 * the area between two markers and keeps the pixels in photo. SaveRoutine and ShareRoutine both
 * export those pixels through WritePhoto, with the frame sprites laid over a copy. The flags
 * capturing, saving and sharing keep each routine from running twice at once, and CloseScreenShot
 * brings the normal screen back.
 */
#include "game/avatar/screens/AvatarScreenshot.h"

#include "base/Text.h"
#include "base/time/WallClock.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/animation/tween/Tween.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/screens/PrimaryLayoutView.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/widgets/TarvoUtilities.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "platform/device/Device.h"
#include "platform/files/FileStore.h"

#include <algorithm>
#include <cmath>

REGISTER(Customization::View::Layout::AvatarScreenshot)

namespace Customization::View::Layout {

namespace {

// The slash is part of the value because the album or file name is appended directly.
constexpr const char* GalleryFolder = "Gallery/";

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void Sound(const std::string& clip) {
    if (auto audio = AudioController::instance.TryGet(); audio && !clip.empty()) audio->PlaySFX(clip, 1);
}

/// A marker's place in screen pixels (origin lower left).
Vec2 ScreenPoint(const Ref<Object>& marker) {
    auto rect = marker->GetComponent<RectTransform>();
    // A marker without a RectTransform counts as the point 0, 0; one outside a canvas gives its
    // world centre unconverted.
    Vec2 world = rect ? rect->WorldCenter() : Vec2{};
    auto canvas = marker->GetComponentInParent<Canvas>();
    auto root = canvas ? canvas->RootCanvas() : Ref<Canvas>();
    return root ? root->WorldToScreen(world) : world;
}

/// A picture drawn at another size, each pixel taken from the nearest one.
render::Image Resized(const render::Image& image, int width, int height) {
    // Keeps the scaling below from dividing by zero or reading a pixel of an empty picture.
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0) return {};
    render::Image out{width, height, {}};
    out.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    // Integer division picks the source pixel: going from 4 columns to 2, columns 0 and 1 read
    // source columns 0 and 2. The result stays below the source size, so no read runs past the
    // edge.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::copy_n(image.At(x * image.width / width, y * image.height / height), 4, out.At(x, y));
    return out;
}

/// The pixels of a sprite of the atlases at the size it is drawn at on this screen (its authored size times the
/// canvas scale), rows from the top; empty when it is not a picture of a file.
std::optional<render::Image> SpritePixels(const std::string& name, float scale) {
    Display* display = Display::Current();
    const render::Sprite* sprite = display ? display->Sprites().TryFind(name) : nullptr;
    auto page = sprite ? std::dynamic_pointer_cast<const render::FileTexture>(sprite->texture) : nullptr;
    if (!page) return std::nullopt;
    // The texture's own pixels, which the sprite's corners are measured in.
    render::Image whole = render::FileTexture::ReadKept(page->Path(), page->Region());
    // Image rows run from the top: v grows downwards, the sprite's top is at uvMax.y.
    int x0 = static_cast<int>(std::lround(std::min(sprite->uvMin.x, sprite->uvMax.x) * whole.width));
    int x1 = static_cast<int>(std::lround(std::max(sprite->uvMin.x, sprite->uvMax.x) * whole.width));
    int y0 = static_cast<int>(std::lround(std::min(sprite->uvMin.y, sprite->uvMax.y) * whole.height));
    int y1 = static_cast<int>(std::lround(std::max(sprite->uvMin.y, sprite->uvMax.y) * whole.height));
    // Rounded corners are held inside the picture before the rows are copied. For example, u from
    // 0.25 to 0.5 on a page 256 wide gives columns 64 to 128, a cut 64 wide.
    x0 = std::clamp(x0, 0, whole.width), x1 = std::clamp(x1, 0, whole.width);
    y0 = std::clamp(y0, 0, whole.height), y1 = std::clamp(y1, 0, whole.height);
    render::Image cut{x1 - x0, y1 - y0, {}};
    cut.pixels.resize(static_cast<std::size_t>(cut.width) * cut.height * 4);
    for (int y = 0; y < cut.height; ++y)
        std::copy_n(whole.At(x0, y0 + y), static_cast<std::size_t>(cut.width) * 4, cut.At(0, y));
    // A sprite of authored width 300 at a canvas scale of 1.5 comes out 450 pixels wide.
    return Resized(cut, static_cast<int>(std::lround(sprite->size.x * scale)),
                   static_cast<int>(std::lround(sprite->size.y * scale)));
}

} // namespace

void AvatarScreenshot::PutPhoto(render::SpriteLibrary& sprites, std::shared_ptr<const render::Texture> photo,
                                std::string& shown) {
    // The screen is made anew each time it opens, and its photos stay drawn by name until they are forgotten: the
    // count runs on over every screen, so that a photo never takes the name of one still known.
    static int photosTaken = 0;
    std::string name = "avatar/photo/" + std::to_string(++photosTaken);
    auto sprite = render::Sprite::WholeTexture(std::move(photo), name);
    sprite.pivot = {0.5f, 0.5f};
    sprites.Add(std::move(sprite));
    // At this point shown still holds the previous name, so the old photo is removed and the new
    // one stays. Moving the new name in first would remove the photo just added.
    ForgetPhoto(sprites, shown);
    shown = std::move(name);
}

void AvatarScreenshot::ForgetPhoto(render::SpriteLibrary& sprites, std::string& shown) {
    if (!shown.empty()) sprites.Remove(shown);
    // Clearing the name makes a second call harmless, as an empty name removes nothing.
    shown.clear();
}

std::string AvatarScreenshot::GalleryFileName(std::int64_t localTicks) {
    // Integer division drops the last four digits: 638000000012345 ticks give QEL_63800000001.jpg.
    // Two photos within the same 10000 ticks therefore get the same name.
    return "QEL_" + std::to_string(localTicks / 10000) + ".jpg";
}

void AvatarScreenshot::MergeOverlay(render::Image& photo, const render::Image& overlay) {
    // Both are placed at their lower-left corners; rows are stored from the top.
    int width = std::min(photo.width, overlay.width);
    int height = std::min(photo.height, overlay.height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Here y counts up from the bottom. With a photo 100 rows high and an overlay of 40, y
            // = 0 copies overlay row 39 to photo row 99, so the lower edges meet.
            const std::uint8_t* from = overlay.At(x, overlay.height - 1 - y);
            // Only fully transparent pixels let the photo through; every other one replaces the
            // photo's pixel outright, without blending.
            if (from[3] == 0) continue;
            std::copy_n(from, 4, photo.At(x, photo.height - 1 - y));
        }
}

void AvatarScreenshot::Start() {
    Show(ScreenShotPanel, false);
    Show(ButtonsPanel, false);
    Show(buttonShareLoading, false);
    Show(buttonSaveLoading, false);
    if (flashObject) flashObject->ObjectRef()->SetActive(false);
}

void AvatarScreenshot::OnDestroy() {
    // The sprite library belongs to the display, not to this screen, so the photo has to be taken
    // out of it here while a display still exists.
    if (Display* display = Display::Current()) ForgetPhoto(display->Sprites(), photoSprite);
}

void AvatarScreenshot::ClickScreenShot() {
    // Stays set until TakeScreenShot finishes or gives up. A click in between would read
    // currentTopTab after it had become -1 and lose the tab to return to.
    if (capturing) return;
    capturing = true;
    Sound(screenShotSFX);
    AnalyticsMediator::FireCustomisationPictureEvent();
    // The photo shows what the avatar wears, not an item it tries.
    if (layout) layout->ShowWornLook();
    PlayAnimation("Idle_UI");
    if (auto tooltips = TooltipManager::instance.TryGet()) tooltips->HideTooltipImplicitly();
    if (layout) layout->ShowToolTip(false);
    StartRoutine(TakeScreenShot());
    if (layout) {
        // Remembered for CloseScreenShot, which reopens this tab; -1 stands for no tab.
        tabButtonData = layout->currentTopTab;
        layout->currentTopTab = -1;
    }
}

Routine AvatarScreenshot::TakeScreenShot() {
    co_await WaitEndOfFrame();
    co_await WaitRealSeconds(0.1f);
    // The close-up markers are used only on the "Face" tab and only when both exist; otherwise the
    // normal pair frames the photo.
    bool face = layout && layout->currentTabName == "Face" && closeObjects.size() >= 2;
    const auto& markers = face ? closeObjects : normalObjects;
    // Hidden before the screen is drawn, so that these objects do not appear in the photo.
    for (const auto& object : objectToHide)
        Show(object, false);
    Display* display = Display::Current();
    if (markers.size() < 2 || !markers[0] || !markers[1] || !display) {
        QelDebug::LogError("Customisation : the photo has no frame markers");
        // Every early exit has to release the flag, or no further photo could be taken.
        capturing = false;
        co_return;
    }
    Canvas::UpdateAll();
    Vec2 from = ScreenPoint(markers[0]);
    Vec2 to = ScreenPoint(markers[1]);
    int screenWidth = static_cast<int>(Screen::Width()), screenHeight = static_cast<int>(Screen::Height());
    render::Image screen = display->DrawToImage(screenWidth, screenHeight);
    // The first marker is the lower-left corner and the second the upper-right. Markers at 100,
    // 200 and 700, 1000 on a 1080 by 1920 screen give a photo 600 wide and 800 high. Markers in
    // the wrong order give a negative size, which is clamped to 0 and rejected below.
    int x0 = std::clamp(static_cast<int>(from.x), 0, screen.width);
    int y0 = std::clamp(static_cast<int>(from.y), 0, screen.height);
    int width = std::clamp(static_cast<int>(to.x - from.x), 0, screen.width - x0);
    int height = std::clamp(static_cast<int>(to.y - from.y), 0, screen.height - y0);
    if (width <= 0 || height <= 0) {
        QelDebug::LogError("Customisation : the photo's frame markers hold no picture");
        capturing = false;
        co_return;
    }
    auto shot = std::make_shared<render::Image>();
    shot->width = width;
    shot->height = height;
    shot->pixels.resize(static_cast<std::size_t>(width) * height * 4);
    // Screen points count from the bottom, the rows of the pictures from the top.
    for (int row = 0; row < height; ++row) {
        // The photo's top row, counted from the top of the screen. With a screen 1920 high, y0 =
        // 200 and height 800 this is 920, so the rows copied are 920 to 1719.
        int screenRow = screen.height - (y0 + height);
        std::copy_n(screen.At(x0, screenRow + row), static_cast<std::size_t>(width) * 4, shot->At(0, row));
    }
    // Every fourth byte from index 3 is a pixel's alpha. It is made opaque, whatever the drawing
    // left there.
    for (std::size_t i = 3; i < shot->pixels.size(); i += 4)
        shot->pixels[i] = 255;
    // The pixels are kept for ExportBytes, while the texture made from them below only serves the
    // display.
    photo = shot;
    PutPhoto(display->Sprites(), std::make_shared<render::Texture>(*shot), photoSprite);
    if (finalImage) finalImage->SetSprite(photoSprite);
    co_await WaitEndOfFrame();
    Show(PlayerCharacter, false);
    Sound(photoRotateEffect);
    if (notice) notice->SetText("");
    Show(ScreenShotPanel, true);
    Show(ButtonsPanel, true);
    // Released last, once the photo is in place and its panel is open.
    capturing = false;
}

void AvatarScreenshot::FadeIn(float duration) {
    Fade(1, duration, {});
}

void AvatarScreenshot::FadeOut(float duration) {
    Fade(0, duration, {});
}

void AvatarScreenshot::Fade(float target, float duration, std::function<void()> done) {
    if (!flashObject) {
        // The callback runs even without a flash object, so a caller waiting for the end of the
        // fade is not left hanging.
        if (done) done();
        return;
    }
    // The tween captures this reference instead of the component, and checks it on each step
    // because the group may be destroyed before the fade ends.
    Ref<CanvasGroup> flash = flashObject;
    auto tween = Tween::To<float>(
        *flashObject, [flash] { return flash ? flash->alpha : 0.0f; },
        [flash](float v) {
            if (flash) flash->alpha = v;
        },
        target, duration);
    // Runs on unscaled time, to match the real-time waits in SaveRoutine.
    tween.SetUnscaled();
    if (done) tween.OnComplete(std::move(done));
}

void AvatarScreenshot::PlayAnimation(const std::string& animationName) {
    if (!PlayerCharacter) return;
    if (auto graphic = PlayerCharacter->GetComponent<SkeletonGraphic>()) graphic->SetAnimation(0, animationName, true);
}

std::string AvatarScreenshot::ExportBytes() {
    if (!photo) return {};
    // The frame is merged into a copy, so saving and then sharing both start from the plain photo.
    render::Image merged = *photo;
    auto canvas = ObjectRef()->GetComponentInParent<Canvas>();
    auto root = canvas ? canvas->RootCanvas() : Ref<Canvas>();
    // Frame sprites are sized by the canvas scale because the photo is in screen pixels.
    float canvasScale = root ? root->ScaleFactor() : 1.0f;
    // Later sprites cover earlier ones. One that is not found is skipped, and one that throws is
    // logged, so the photo is still exported without it.
    for (const auto& name : MergeSprite) {
        try {
            if (auto overlay = SpritePixels(name, canvasScale)) MergeOverlay(merged, *overlay);
        } catch (const std::exception& failure) {
            QelDebug::LogError(std::string("Customisation : the photo frame does not read: ") + failure.what());
        }
    }
    return merged.EncodeJpeg(JpegQuality);
}

void AvatarScreenshot::Notify(const std::string& key) {
    // Says what became of the photo, never where on the device its file lies.
    if (!notice) return;
    notice->SetText(LocalizationManager::GetTranslation(key, "Common_UI"));
}

void AvatarScreenshot::SaveScreenShot() {
    // Without a photo there is nothing to write. The flag is cleared by SaveRoutine once the
    // buttons are back.
    if (saving || !photo) return;
    saving = true;
    StartRoutine(SaveRoutine());
}

Routine AvatarScreenshot::SaveRoutine() {
    Show(buttonSave, false);
    Show(buttonSaveLoading, true);
    if (flashObject) {
        // Starts transparent before being switched on, so the flash rises from 0.
        flashObject->alpha = 0;
        flashObject->ObjectRef()->SetActive(true);
    }
    FadeIn(0.05f);
    // Each wait is longer than its fade, 0.15 against 0.05 seconds and 0.17 against 0.15, so the
    // two tweens never pull at the alpha together and the flash is gone before it is switched off.
    co_await WaitRealSeconds(0.15f);
    FadeOut(0.15f);
    co_await WaitRealSeconds(0.17f);
    if (flashObject) flashObject->ObjectRef()->SetActive(false);
    co_await WaitEndOfFrame();
    // The gallery of this machine is the album's folder in the data folder; it asks for no permission.
    QelDebug::Log("Permission1 result: Granted");
    std::string fileName = GalleryFileName(GameServices::Clock().Now().Ticks());
    std::string path = std::string(GalleryFolder) + Album + "/" + fileName;
    bool saved = false;
    std::string fullPath;
    // A failed write is caught here so that the lines below still run; otherwise the save button
    // would stay hidden and saving would stay set.
    try {
        fullPath = WritePhoto(path);
        saved = !fullPath.empty();
    } catch (const std::exception& failure) {
        QelDebug::LogError(std::string("Customisation : the photo was not saved: ") + failure.what());
    }
    QelDebug::Log(std::string("Media1 save result: ") + (saved ? "True" : "False") + " " + fullPath);
    if (saved) Notify("Customization_Photo_SavedNotice_qel");
    Show(buttonSave, true);
    Show(buttonSaveLoading, false);
    saving = false;
    co_await WaitEndOfFrame();
}

void AvatarScreenshot::ShareScreenShot() {
    if (sharing || !photo) return;
    sharing = true;
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    StartRoutine(ShareRoutine());
}

Routine AvatarScreenshot::ShareRoutine() {
    Show(buttonShare, false);
    Show(buttonShareLoading, true);
    co_await WaitEndOfFrame();
    std::string path = std::string(GalleryFolder) + ShareFileName;
    // Becomes "Completed" only after the file is written and the clipboard is filled. If either
    // step fails, the log says "Failed" and no notice appears.
    std::string result = "Failed";
    std::string fullPath;
    try {
        fullPath = WritePhoto(path);
        if (!fullPath.empty()) {
            // No share sheet here: the message and the link go onto the clipboard, to paste beside the picture.
            GameServices::Clipboard().SetText(std::string(ShareText) + " " +
                                              Tarvo::TarvoUtilities::GetCommonPlatformDownloadUrl());
            result = "Completed";
        }
    } catch (const std::exception& failure) {
        QelDebug::LogError(std::string("Customisation : the photo was not shared: ") + failure.what());
    }
    QelDebug::Log("Share result: " + result + ", selected app: ");
    if (result == "Completed") Notify("Customization_Photo_SharedNotice_qel");
    Show(buttonShare, true);
    Show(buttonShareLoading, false);
    co_await WaitEndOfFrame();
    sharing = false;
}

std::string AvatarScreenshot::WritePhoto(const std::string& path) {
    std::string bytes = ExportBytes();
    // An empty result means that nothing was written, and both callers take it as failure. Errors
    // from the file store are passed on to their catch blocks.
    if (bytes.empty()) return {};
    GameServices::Files().Write(path, bytes);
    return GameServices::Files().FullPath(path);
}

void AvatarScreenshot::CloseScreenShot() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
    Show(PlayerCharacter, true);
    Show(ScreenShotPanel, false);
    Show(ButtonsPanel, false);
    // Shows every listed object, including any that was already hidden before the photo.
    for (const auto& object : objectToHide)
        Show(object, true);
    if (layout) layout->ShowToolTip(true);
    if (layout && tabButtonData >= 0) layout->OnTopTabClicked(tabButtonData);
    // Forgotten after use, so closing again does not select the tab a second time.
    tabButtonData = -1;
}

} // namespace Customization::View::Layout
