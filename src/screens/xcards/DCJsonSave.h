#pragma once
// Writes the deck of printed DECISION cards to "DecisionCards.json" in the
// app's private data folder, one JSON line per card. Nothing in the app runs
// it; the headless driver's "savecards" does, to make the packed copy that
// DCJsonLoad reads. Each run replaces the file with the same 27 lines.
#include <array>
#include <string>
#include <vector>

#include "../../engine/Component.h"

// A card as the writer makes it.
struct SaveDC {
    int cardIndex;
    std::string engLang;
    std::string bmLang;
    bool goodCard;
    // {"cardIndex":1,"engLang":"...","bmLang":"...","goodCard":true}
    std::string ToJson() const;
};

class DCJsonSave : public kt::Component {
public:
    static constexpr const char* kFileName = "DecisionCards.json";
    // The 27 cards in deck order.
    static const std::array<SaveDC, 27> deck;

    std::vector<std::string> contentAry;  // the file's lines after the last write
    std::vector<SaveDC> SaveList;

    // SaveList becomes the deck, then SaveToJson().
    void AddToList();
    // Replaces the file with SaveList's lines, joined by single line feeds.
    void SaveToJson();
};
