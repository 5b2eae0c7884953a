#pragma once
// The host's invitation for another phone, from OPTIONS on the Game screen:
// the link that opens the game on the other phone, with the offer in its
// fragment, and how many phones watch. The back key or its cross closes it.
#include <string>

#include "../../engine/Component.h"
#include "../../engine/Object.h"
#include "../../engine/Text.h"

namespace kt {
class Element;
}

class InvitePanel : public kt::Component {
public:
    kt::Ref<kt::Text> link;
    kt::Ref<kt::Text> watching;

    void Start() override;
    void CloseInvite();
    // The link for an offer code: the fragment that the other phone's app reads.
    static std::string JoinLink(const std::string& offerCode);

private:
    void ShowWatching();
};

void BuildInvitePanel(kt::Element* root);
