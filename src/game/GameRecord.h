#pragma once
// The game in progress as one record: what the Game screen needs to go on
// exactly where it was after the app was closed, and the game's history.
// Written as one line of JSON with a version number; read back as outside
// input, every field checked against the range the game can produce.
//
//   GameRecord record = keeper->Capture();
//   store.SetString(GameKeeper::kStoreKey, record.Write());
//   ...
//   std::string why;
//   if (!GameRecord::Read(store.GetString(GameKeeper::kStoreKey), record, why)) warn(why);
#include <array>
#include <string>
#include <vector>

struct HistoryEvent {
    enum class Kind { Condition, Start, XCard, Calculation, Pause, Resume };
    double time = 0;   // seconds of play when it happened
    Kind kind = Kind::Condition;
    int value = 0;     // the new condition, the new START value, the card drawn or the total (0 for a pause)
    int previous = 0;  // the START value before the change
};

struct GameRecord {
    static constexpr int kVersion = 1;
    static constexpr size_t kMaxHistory = 500;

    // The economy's clocks as times left, not as the gaps drawn; a negative
    // time means that step is not pending.
    struct Economy {
        int startValue = 1400;
        int currentCondition = 0;
        int previousCondition = 7;
        int countDown = 10;
        float salaryChangeGap = 0;
        float condChangeGap = 0;
        double conditionLeft = -1;
        double salaryLeft = -1;
        double countdownLeft = -1;
        double tickLeft = -1;  // the next second of a countdown under way
        double lockLeft = 0;   // the sound lock still held
    };

    struct XCards {
        // Stopped: nothing pending (an overlay stopped the clock, or a card is on show).
        enum class Clock { Stopped, FirstWait, Gap };
        float xCardGap = 0;
        Clock clock = Clock::Stopped;
        double left = -1;
        std::vector<int> recent;  // the draw memory, oldest first
        int shown = -1;           // the card on show, or -1
        bool opened = false;      // shown at full size, its instruction readable
    };

    double savedAt = 0;  // the phone's clock, seconds since 1970
    double played = 0;   // seconds of play so far
    int edition = 0;
    int players = 0;  // 0 when no count was chosen
    std::vector<std::string> tokens;  // token pictures in the order chosen
    Economy economy;
    XCards xcards;
    bool paused = false;  // the clocks stand still (absent from records of before the pause)
    bool calculation = false;
    int calculationTotal = 0;
    std::vector<std::array<int, 3>> calcTrack;
    // The end-game calculator: the players' cards with the values last
    // finished on them, the asset sheets opened so far, and the title deeds
    // claimed on them in the order they were claimed.
    struct EndGame {
        enum class Holding { Owned, Houses, Hotel, Mortgage };
        struct Card {
            std::string player;  // the card's colour name
            int cash = 0, property = 0, mortgage = 0;
        };
        struct Sheet {
            std::string player;
            bool shown = false;
            std::vector<int> notes;  // notes held, by row of the cash tab
        };
        struct Title {
            std::string owner;
            int index = 0;  // 1..28 on the title-deed tab
            Holding holding = Holding::Owned;
            int houses = 0;  // 1..4 with Houses
        };
        bool on = false;
        std::vector<Card> cards;
        std::vector<Sheet> sheets;
        std::vector<Title> titles;
    };
    EndGame endGame;
    std::vector<HistoryEvent> history;  // oldest first

    // One line of JSON; empty when a value cannot be written (a time that is
    // not a finite number).
    std::string Write() const;
    // Fills `out` from stored text. False, with the reason, when the text is
    // not a record of this version or any field is out of its range; `out`
    // is then left as it was.
    static bool Read(const std::string& text, GameRecord& out, std::string& why);
};
