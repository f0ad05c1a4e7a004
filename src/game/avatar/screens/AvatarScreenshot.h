#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Image;
class Label;
class CanvasGroup;

namespace render {
struct Image;
class SpriteLibrary;
class Texture;
} // namespace render

namespace Customization::View::Layout {

class PrimaryLayoutView;

/// The customization screen's camera: a photo of the avatar in its worn look, shown on the photo panel, which the
/// player saves into the gallery (the album "QEL" of the data folder's "Gallery") or shares. This machine has no
/// share sheet: sharing writes the picture beside the gallery, puts the message and the link on the clipboard and
/// tells the player where the picture is. Both exports are JPEG files with the frame burnt in.
class AvatarScreenshot : public Component {
public:
    static constexpr int JpegQuality = 75;
    static constexpr const char* Album = "QEL";
    static constexpr const char* ShareFileName = "pantrova_ShareImg.jpg";
    static constexpr const char* ShareSubject = "Pantrova";
    static constexpr const char* ShareText = "Here is my new chef outfit in Pantrova!";

    Ref<Image> finalImage;
    Ref<Object> PlayerCharacter, ScreenShotPanel, ButtonsPanel;
    std::vector<Ref<Object>> objectToHide;
    Ref<Object> buttonShare, buttonShareLoading, buttonSave, buttonSaveLoading;
    std::string screenShotSFX, photoRotateEffect;
    Ref<PrimaryLayoutView> layout;
    /// The frame pictures burnt into each export, in this order.
    std::vector<std::string> MergeSprite;
    Ref<CanvasGroup> flashObject;
    /// Two markers each, lower-left and upper-right corner of the photo: the whole avatar, and the face while the
    /// face tab is open.
    std::vector<Ref<Object>> normalObjects, closeObjects;
    /// Where the panel says what became of the picture.
    Ref<Label> notice;
    std::vector<std::string> listOfAppsToShowInSharingAndroid;

    /// "QEL_" and the milliseconds of the local clock's ticks (since the first day of year 1), ".jpg".
    static std::string GalleryFileName(std::int64_t localTicks);
    /// Puts a photo among the run-time sprites under a name no photo of any screen had before and forgets the photo
    /// `shown` names (this screen's last); `shown` becomes the new name.
    static void PutPhoto(render::SpriteLibrary& sprites, std::shared_ptr<const render::Texture> photo,
                         std::string& shown);
    /// Forgets the photo `shown` names, which then names none.
    static void ForgetPhoto(render::SpriteLibrary& sprites, std::string& shown);
    /// Burns an overlay into a photo, both placed at their lower-left corners: each overlay pixel that is not fully
    /// transparent takes the place of the photo's; the part of the overlay outside the photo is left out.
    static void MergeOverlay(render::Image& photo, const render::Image& overlay);

    void ClickScreenShot();
    void SaveScreenShot();
    void ShareScreenShot();
    void CloseScreenShot();
    void FadeIn(float duration);
    void FadeOut(float duration);
    void PlayAnimation(const std::string& animationName);

    AUTHORED(AvatarScreenshot, finalImage, PlayerCharacter, ScreenShotPanel, ButtonsPanel, objectToHide, buttonShare,
             buttonShareLoading, buttonSave, buttonSaveLoading, screenShotSFX, photoRotateEffect, layout, MergeSprite,
             flashObject, normalObjects, closeObjects, notice, listOfAppsToShowInSharingAndroid)
    OPERATIONS(AvatarScreenshot, ClickScreenShot, SaveScreenShot, ShareScreenShot, CloseScreenShot)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine TakeScreenShot();
    Routine SaveRoutine();
    Routine ShareRoutine();
    void Fade(float target, float duration, std::function<void()> done);
    /// The photo with the frames burnt in, as JPEG bytes; empty when there is no photo.
    std::string ExportBytes();
    /// Writes the exported photo to `path` in the data folder; its full path, or empty when there was no photo.
    std::string WritePhoto(const std::string& path);
    void Notify(const std::string& key);

    std::shared_ptr<render::Image> photo;
    /// The sprite of the photo on the panel; empty before the first.
    std::string photoSprite;
    int tabButtonData = -1;
    bool capturing = false, saving = false, sharing = false;
};

} // namespace Customization::View::Layout
