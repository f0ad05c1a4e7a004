#pragma once
#include "base/Containers.h"
#include "engine/ui/Label.h"

#include <string>

struct LinkTag {
    std::string tag;
    std::string link;
    RECORD(LinkTag, tag, link)
};

/// Turns the web addresses of a label into short, underlined links; a tap opens the address listed for the link's
/// tag, and only a listed one.
class ClickableText : public Component {
public:
    Ref<Label> textMessage;
    List<LinkTag> ListOfUrl;

    /// Replaces every web address of the text by its link.
    void CheckLinks();
    /// The rich-text link of an address, shown whole up to 28 characters, else shortened.
    static std::string ShortLink(const std::string& link);
    /// The address listed for the tag; empty when none is.
    std::string GetTheLinkFromIndex(const std::string& tag) const;
    /// A tap on the link with this id.
    void OnLinkClicked(const std::string& tag);

protected:
    void Start() override;

    AUTHORED(ClickableText, textMessage, ListOfUrl)
};
