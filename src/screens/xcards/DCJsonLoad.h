#pragma once
// Reads the DECISION cards from the packed "DecisionCards.json" (one JSON line
// per card, as DCJsonSave writes it) when it is created, and sorts them into
// the good and the bad cards, each in deck order. A text that does not hold
// exactly 27 readable lines is reported ("Something wrong in
// DecisionCards.json ...") and leaves both lists empty. Nothing in the app
// makes one: the tests and the fuzzer check the packed file with it.
#include <string>
#include <vector>

#include "../../engine/Component.h"

// A card as the reader fills it: keys in any order, a missing key leaves its
// field as it is, other keys are ignored.
struct LoadDC {
    int cardIndex = 0;
    std::string engLang;
    std::string bmLang;
    bool goodCard = false;
    // False (with the reason) when the line is not a JSON object or a key
    // holds a value of the wrong kind.
    bool FromJson(const std::string& line, std::string& error);
};

class DCJsonLoad : public kt::Component {
public:
    static constexpr int kCardCount = 27;
    static constexpr const char* kResource = "DecisionCards.json";

    DCJsonLoad();

    std::vector<LoadDC> LoadList;  // kCardCount slots, empty until read
    std::vector<LoadDC> GoodCards;
    std::vector<LoadDC> BadCards;
    std::vector<std::string> decisionCard;  // the texts of the packed resources; the first is read
    std::vector<std::string> content;       // its lines

    void Awake() override { FullList(); }
    void FullList();
    // False when the text is broken; LoadList then keeps its empty slots.
    bool LoadFromJson();
    void SortList();

private:
    void Fail(const std::string& what);
};
