/*
 * Rewrites a label's text once at start so that web addresses become rich-text links, then listens
 * for taps on that label. The whole address is both the link's id and the source of its shortened
 * wording. A tap hands the id to a lookup in ListOfUrl, and the device opens the address found
 * there.
 */
#include "game/core/foundation/widgets/ClickableText.h"

#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/Console.h"
#include "platform/device/Device.h"

#include <regex>

REGISTER(ClickableText)

void ClickableText::Start() {
    CheckLinks();
    if (textMessage) textMessage->linkClicked.Add(*this, [this](const std::string& id) { OnLinkClicked(id); });
}

void ClickableText::CheckLinks() {
    if (!textMessage) return;
    static const std::regex address(R"((http://|https://|www\.)[A-Za-z0-9./:]+\.[A-Za-z0-9?;~&#=\-_./]{2,})",
                                    std::regex::icase);
    const std::string& text = textMessage->GetText();
    std::string result;
    auto last = text.cbegin();
    // The text between two matches is copied unchanged and the short link takes the place of the
    // match; last marks where the previous match ended.
    for (std::sregex_iterator it(text.begin(), text.end(), address), end; it != end; ++it) {
        result.append(last, text.cbegin() + it->position());
        result += ShortLink(it->str());
        last = text.cbegin() + it->position() + it->length();
    }
    result.append(last, text.cend());
    textMessage->SetText(result);
}

std::string ClickableText::ShortLink(const std::string& link) {
    // An address of 40 characters is shown as its first 9, three dots and its last 16, which makes
    // 28 again.
    std::string shown = link.size() > 28 ? link.substr(0, 9) + "..." + link.substr(link.size() - 16) : link;
    return Format("<#7f7fe5><u><link=\"{0}\">{1}</link></u></color>", link, shown);
}

std::string ClickableText::GetTheLinkFromIndex(const std::string& tag) const {
    for (const auto& entry : ListOfUrl)
        if (entry.tag == tag) return entry.link;
    return {};
}

void ClickableText::OnLinkClicked(const std::string& tag) {
    if (tag.empty()) return;
    std::string address = GetTheLinkFromIndex(tag);
    ConsoleLog(Format("Open link {0}", address));
    if (!address.empty()) GameServices::Device().OpenUrl(address);
}
