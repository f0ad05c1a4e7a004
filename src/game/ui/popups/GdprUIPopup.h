#pragma once
#include "engine/scene/Object.h"
#include "game/core/remote/records/RServiceRecords.h"

#include <string>

class Label;

/// The consent panel's two links: the terms-of-service and the privacy-policy pages, opened in the system browser.
class GdprUIPopup : public Component {
public:
    void OnClickTermsOfService();
    void OnClickPrivacyPolicy();

    std::string termsofService;
    std::string privacyPolicy;
    Ref<Label> textBody;
    /// The remote consent record; the links are the panel's own.
    Shared<GameRemoteData::RGdprData> mGdprData;

private:
    static void Open(const std::string& url);

    AUTHORED(GdprUIPopup, termsofService, privacyPolicy, textBody)
    OPERATIONS(GdprUIPopup, OnClickTermsOfService, OnClickPrivacyPolicy)
};
