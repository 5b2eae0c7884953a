/*
 * Adds the empty, named child elements under which the Game screen's colour buttons, news and
 * emojis can be placed.
 */
#include "GameScreenParts.h"

#include "../platform/Element.h"

WheelParts BuildColorWheel(kt::Element* parent) {
    WheelParts parts;
    parts.colorButtonsParent = parent->AddChild("colorButtonsParent");
    return parts;
}

kt::Element* BuildNewsLayer(kt::Element* parent) { return parent->AddChild("newsUpdate"); }

kt::Element* BuildEmojiParent(kt::Element* parent) { return parent->AddChild("emojiParent"); }
