#pragma once
// The parts of the Game screen that belong to the colour wheel and the news.
// The Game screen's builder calls these and keeps the results in SceneLoader.
namespace kt {
class Element;
}

struct WheelParts {
    kt::Element* colorButtonsParent = nullptr;  // ten colour buttons, then one unpainted last child
    kt::Element* colorButton10 = nullptr;
    kt::Element* bigWhiteCircle = nullptr;
};

WheelParts BuildColorWheel(kt::Element* parent);
// newsUpdate: child 0 the English news screens, child 1 the BM ones (13 each).
kt::Element* BuildNewsLayer(kt::Element* parent);
// emojiParent: seven faces by condition; child 1 of each is its verdict label.
kt::Element* BuildEmojiParent(kt::Element* parent);
