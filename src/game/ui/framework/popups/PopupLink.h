#pragma once
#include <string>

/// What the common popups hand to the controllers of their templates, which read it when they open.
class PopupLink {
public:
    /// Set when Clear dropped every open popup.
    static inline bool allPopupClosed = false;
    static inline std::string assetDownloadFailedRemainingString;
    static inline std::string assetDownloadProgressText;
    static inline float assetDownloadCurrentProgression = 0;
    static inline std::string _cuisineInfoTitleText;
    static inline std::string _cuisineInfoText;
    static inline std::string _currentPopupCuisineID;
    static inline bool _showDownloadButton = false;
    static inline std::string _cuisineInfoSizeText;
    static inline bool _showConsentButton = false;
    // TODO(popup-link): the trigger-driven, offer and community popups and camera input that follows open popups.
};
