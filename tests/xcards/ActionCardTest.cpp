/*
 * Plays the Game screen in a simulated app and checks the life of its action card: when it falls
 * due, how it pops up, shrinks, opens and closes, and which language it speaks. Time moves only as
 * the tests advance it, and the results are read from the card's own fields, the log, the recorded
 * sounds and the taps. A clock waits for a card, the card stays until tapped, and its closing
 * starts the next wait. Panels and tutorials laid over the screen stop that clock, so many tests
 * compare a logged gap with the time the next card really takes.
 */
#include "screens/xcards/ActionCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Engine.h"
#include "engine/SoundSource.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/kit/AudioManager.h"
#include "screens/kit/Bilingual.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/AppHarness.h"

namespace {

// GapOf cuts off exactly this prefix and reads the number behind it, so a change of the log
// wording must be made here too.
const std::string kGapLine = "Invoked at StartCountdown with ";
// Two frames of tolerance for comparing measured times with gaps and delays.
constexpr double kFrameSlack = 2 * kt::Engine::kFrame;

float GapOf(const std::string& line) { return std::stof(line.substr(kGapLine.size())); }

// Reading stops at the first piece that is not a whole number, and an empty text gives an empty
// list. NewestDraw takes the last entry, so it may be called only after a card has been drawn.
std::vector<int> ParseList(const std::string& text) {
    std::vector<int> out;
    std::istringstream in(text);
    int v;
    while (in >> v) out.push_back(v);
    return out;
}

// The deck index of the card now on show: the newest entry of the recent draws.
int NewestDraw(ActionCard* card) { return ParseList(card->DebugList()).back(); }

// Copies of the card template in the pop-up layer, closing ones included.
int CardViews(AppHarness& app) {
    // Counts direct children by name, so a card that is still playing its closing animation is
    // included until it is destroyed.
    kt::Element* overlay = app.Scene()->multiOverlay.get();
    int n = 0;
    for (int i = 0; i < overlay->ChildCount(); ++i) n += overlay->Child(i)->name == "ActionCard";
    return n;
}

class ActionCardTest : public ::testing::Test {
protected:
    // Each call replaces the whole app, so pointers taken from the one before are no longer valid.
    // The seed fixes the draws and gaps, and wizard is off by default because the tutorial keeps
    // the clock from starting.
    void Open(int playerNum = 0, uint64_t seed = 1, bool wizard = false) {
        game = std::make_unique<AppHarness>(AppHarness::Options{{{"Wizard", 's', wizard ? "True" : "False"}}, seed});
        game->Prefs()->playerNum = playerNum;
        game->Open("Game");
    }
    ActionCard* Card() { return game->Card(); }
    // The language the next texts are written in, without the switch that rewrites those on show.
    void SetLanguage(bool english) {
        game->Prefs()->english = english;
        SetLanguageInForce(game->engine, english ? Language::Eng : Language::BM);
    }
    // Runs until the next card pops up; returns the time it did.
    double UntilCard(double limit = 4000) {
        double start = game->Now();
        game->RunUntil([this] { return Card()->actionCardActive; }, limit);
        // A missed card is recorded as a failure but does not end the test, so the time returned
        // is then just the moment the limit ran out.
        EXPECT_TRUE(Card()->actionCardActive) << "no card within " << limit << " s of " << start;
        return game->Now();
    }
    // Opens the small card and closes it again, returning the time of closing.
    double OpenAndClose() {
        // The card shrinks by itself 1 s after popping up, so 1.5 s makes sure that the first tap
        // meets the small card. The time returned is that of the closing tap, when the next gap
        // begins, and not that of the card's disappearance.
        game->Advance(1.5);
        EXPECT_TRUE(game->Tap(Card()->mainButton->element)) << "open";
        game->Advance(1);
        EXPECT_TRUE(game->Tap(Card()->mainButton->element)) << "close";
        return game->Now();
    }
    std::unique_ptr<AppHarness> game;
};

TEST_F(ActionCardTest, TutorialOnSchedulesNothing) {
    Open(0, 1, /*wizard=*/true);
    // Three hours are far longer than any wait for a card, so a clock started by mistake would
    // show.
    game->Advance(3 * 3600);
    EXPECT_FALSE(Card()->IsInvoking());
    EXPECT_TRUE(game->Logs("AC activated").empty());
    EXPECT_FALSE(game->Ui()->actionCard);
}

TEST_F(ActionCardTest, TheGameScreensInformationPanelStopsTheClockAndItsClosingRestartsIt) {
    Open(0, 22);
    game->Advance(200);
    game->Scene()->OpenInfo();
    ASSERT_TRUE(game->Ui()->infoPanel);
    // Opening the panel has taken away the pending call, and the 900 s that follow show that
    // nothing brings it back.
    EXPECT_FALSE(Card()->IsInvoking());
    game->Advance(900);
    EXPECT_TRUE(game->Logs("AC activated").empty());

    game->Ui()->CloseInfoPanel();
    EXPECT_EQ(game->Logs("Restarted").size(), 1u);
    EXPECT_FALSE(game->Scene()->restarted);
    float gap = GapOf(game->Logs(kGapLine).back());
    // A clock restarted after an overlay waits 90 to 180 s, while one started by closing a card
    // waits 180 to 300 s. The ranges tell which of the two paths was taken.
    EXPECT_GE(gap, 90);
    EXPECT_LE(gap, 180);
    double closedAt = game->Now();
    EXPECT_NEAR(UntilCard() - closedAt, gap, kFrameSlack);
}

TEST_F(ActionCardTest, TheInformationPanelOverAShownCardLeavesTheClockToTheCard) {
    Open(0, 23);
    UntilCard();
    game->Advance(2);
    game->Scene()->OpenInfo();
    game->Advance(5);
    game->Ui()->CloseInfoPanel();
    // No clock was running when the panel opened, since a card on show waits for its tap, so
    // closing the panel has nothing to restart.
    EXPECT_TRUE(game->Logs("Restarted").empty());
    EXPECT_FALSE(Card()->IsInvoking());
    game->Advance(2);
    EXPECT_TRUE(Card()->actionCardActive);

    double closedAt = OpenAndClose();
    float gap = GapOf(game->Logs(kGapLine).back());
    EXPECT_GE(gap, 180);
    EXPECT_LE(gap, 300);
    EXPECT_NEAR(UntilCard() - closedAt, gap, kFrameSlack);
}

TEST_F(ActionCardTest, TheSmallCardHidesNoButtonOfTheGameScreen) {
    Open(0, 24);
    UntilCard();
    game->Advance(2);
    // Positions are read straight from the elements below, so the layout has to be current first.
    game->engine.UpdateLayout();
    kt::Rect card = Card()->mainButton->element->WorldRect();
    std::vector<kt::Button*> buttons;
    game->engine.ScreenRoot()->GetAllInChildren<kt::Button>(buttons);
    int checked = 0;
    for (kt::Button* b : buttons) {
        kt::Element* e = b->element;
        // Leaves out the card's own buttons and those that are hidden, as neither can be covered
        // by it.
        if (e->IsDescendantOf(Card()->actionCard.get()) || !e->ActiveInHierarchy()) continue;
        // Buttons of the wheel share one square and take only their own segment.
        kt::Image* shape = e->Get<kt::Image>();
        bool covered = false;
        // Tests a grid of 11 by 11 points over the card, edges included. With i = 5 the point lies
        // at half the card's width. The button's image decides what counts as a hit where there is
        // one, and its rectangle otherwise.
        for (int i = 0; i <= 10 && !covered; ++i)
            for (int j = 0; j <= 10 && !covered; ++j) {
                kt::Vec2 p(card.x + card.w * i / 10, card.y + card.h * j / 10);
                covered = shape ? shape->Hits(p) : e->WorldRect().Contains(p);
            }
        EXPECT_FALSE(covered) << e->Path();
        ++checked;
    }
    // Without this the test would pass if the loop found no button at all.
    EXPECT_GT(checked, 0);
}

TEST_F(ActionCardTest, CardDueDuringNewsWaitsForTheFirstRetryAfterIt) {
    struct Case {
        double newsEndsAfterDue;  // seconds after the card fell due
        int expectedRetries;
    };
    // The card tries again every 10 s. News ending 9.9 s after the due time is over by the first
    // retry at 10 s, news ending at 10.1 s has to wait for the one at 20 s, and 35 s leads to the
    // fourth at 40 s.
    for (Case c : {Case{0.5, 1}, Case{9.9, 1}, Case{10.1, 2}, Case{35, 4}}) {
        SCOPED_TRACE(c.newsEndsAfterDue);
        Open(0, 3);
        game->Scene()->wheel->situationAnimActive = true;
        // The log line marks the moment the card falls due. Its active flag would not do, because
        // it stays off while the news runs.
        game->RunUntil([this] { return !game->Logs("AC activated").empty(); }, 1000);
        double due = game->Now();
        EXPECT_FALSE(Card()->actionCard);
        game->Advance(c.newsEndsAfterDue);
        game->Scene()->wheel->situationAnimActive = false;
        double at = UntilCard();
        EXPECT_NEAR(at - due, 10.0 * c.expectedRetries, kFrameSlack);
        // Each attempt writes a line, the first one included, so four retries leave five. The
        // sound is heard once, with the attempt that succeeds.
        EXPECT_EQ(game->Logs("AC activated").size(), static_cast<size_t>(c.expectedRetries + 1));
        EXPECT_EQ(game->SoundTimes(game->Audio()->actionCard->cue).size(), 1u);
    }
}

TEST_F(ActionCardTest, RaisingACardPlaysItsSoundVibratesOnceAndDimsTheBackground) {
    Open(0, 2);
    UntilCard();
    EXPECT_EQ(game->SoundTimes(game->Audio()->actionCard->cue).size(), 1u);
    EXPECT_EQ(game->Texts("VIBRATE").size(), 1u);
    EXPECT_TRUE(Card()->actionCardActive);
    EXPECT_TRUE(Card()->cardMaximized);
    EXPECT_TRUE(game->Audio()->gameReduced);
    EXPECT_EQ(game->Ui()->actionCard.get(), Card()->actionCard.get());
    EXPECT_EQ(Card()->actionCard->Parent(), game->Scene()->multiOverlay.get());
    // One listener is the rule throughout: with two, a single tap would be handled twice.
    EXPECT_EQ(Card()->mainButton->ListenerCount(), 1u);
}

TEST_F(ActionCardTest, ACardShrinksAfterOneSecondThenOpensAndClosesOnTaps) {
    Open(0, 9);
    double raised = UntilCard();
    // The checks at 0.9 s and 1.1 s enclose the shrink, which comes 1 s after the card popped up.
    game->Advance(0.9);
    EXPECT_TRUE(Card()->cardMaximized);
    game->Advance(0.2);
    EXPECT_FALSE(Card()->cardMaximized);
    EXPECT_EQ(Card()->actionCard->Get<kt::Animator>()->Current(), "Minimize");
    EXPECT_LT(game->Now() - raised, 1.2);

    game->Advance(1);
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));
    EXPECT_TRUE(Card()->cardMaximized);
    EXPECT_EQ(Card()->actionCard->Get<kt::Animator>()->Current(), "Maximize");
    // The listener is swapped when the card changes its state, not added to the old one, so the
    // next tap only closes.
    EXPECT_EQ(Card()->mainButton->ListenerCount(), 1u);
    game->Advance(1);
    EXPECT_FALSE(Card()->frontCardImg->element->ActiveSelf());
    EXPECT_TRUE(Card()->currentActionText->element->ActiveInHierarchy());

    // Counted before the tap, so that the closing can be shown to add exactly one new gap.
    size_t gapsBefore = game->Logs(kGapLine).size();
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));
    // The closing tap changes the flags, locks the button and starts the next clock at once, while
    // the card itself is still there to play its animation.
    EXPECT_FALSE(Card()->actionCardActive);
    EXPECT_FALSE(Card()->cardMaximized);
    EXPECT_FALSE(Card()->mainButton->Interactable());
    EXPECT_EQ(Card()->actionCard->Get<kt::Animator>()->Current(), "Close");
    EXPECT_EQ(game->Logs(kGapLine).size(), gapsBefore + 1);
    EXPECT_TRUE(Card()->IsInvoking("ActivateActionCard"));

    // The card is destroyed between 0.65 s and 0.75 s after the tap, and the references to it and
    // its parts turn empty then.
    game->Advance(0.65);
    EXPECT_TRUE(Card()->actionCard);
    EXPECT_TRUE(game->Ui()->actionCard);
    game->Advance(0.1);
    EXPECT_FALSE(Card()->actionCard);
    EXPECT_FALSE(game->Ui()->actionCard);
    EXPECT_FALSE(Card()->mainButton);
}

// Whenever the card is tapped as it pops up, it opens where it stands and
// stays open, at full size with its instruction, until the next tap; the
// first card's explanation does not come over it.
TEST_F(ActionCardTest, ACardTappedAsItPopsUpStaysOpenAtFullSizeUntilTheNextTap) {
    // All three moments lie before the shrink at 1 s. The tap must therefore win over the shrink
    // that is still pending.
    for (double after : {0.1, 0.5, 0.9}) {
        SCOPED_TRACE(after);
        Open(0, 4);
        UntilCard();
        game->Advance(after);
        ASSERT_TRUE(game->Tap(Card()->mainButton->element));
        // A card that is still large only turns over. Maximize is for one that has already shrunk.
        EXPECT_EQ(Card()->actionCard->Get<kt::Animator>()->Current(), "Turn");
        game->Advance(3);
        EXPECT_TRUE(Card()->cardMaximized);
        EXPECT_TRUE(Card()->actionCardActive);
        kt::Element* body = Card()->actionCard->Child(2);
        // The flag alone could say large while the animation had left the card small, so the scale
        // is checked as well.
        EXPECT_FLOAT_EQ(body->Layout().scale.x, 1);
        EXPECT_FLOAT_EQ(body->Layout().scale.y, 1);
        EXPECT_TRUE(Card()->currentActionText->element->ActiveInHierarchy()) << "the instruction is on show";
        EXPECT_FALSE(Card()->infoParent->ActiveSelf());
        game->Advance(60);
        EXPECT_TRUE(Card()->cardMaximized) << "nothing but a tap closes it";
        ASSERT_TRUE(game->Tap(Card()->mainButton->element));
        EXPECT_FALSE(Card()->actionCardActive);
        game->Advance(1);
        EXPECT_FALSE(game->Ui()->actionCard);
    }
}

TEST_F(ActionCardTest, TheBackKeyClosesAnOpenCardOnly) {
    Open(0, 4);
    UntilCard();
    game->Advance(2);
    // The small card does not take the key, so the exit panel comes up instead. The second press
    // puts that panel away, which leaves the card free to be tapped.
    game->Back();
    EXPECT_TRUE(Card()->actionCardActive) << "a card left unopened stays";
    game->Advance(1);
    ASSERT_TRUE(game->Ui()->exitPanel) << "the key is the screen's";
    game->Back();
    game->Advance(1);
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));
    game->Advance(1);
    game->Back();
    EXPECT_FALSE(Card()->actionCardActive);
    EXPECT_TRUE(Card()->IsInvoking("ActivateActionCard"));
    game->Advance(1);
    EXPECT_FALSE(game->Ui()->actionCard);
    EXPECT_FALSE(game->Ui()->exitPanel) << "the key closed the card and nothing else";
}

TEST_F(ActionCardTest, CancellingInTheFirstSecondLeavesTheCardLargeAndWorking) {
    Open(0, 6);
    UntilCard();
    game->Advance(0.5);
    // This drops the pending shrink and with it the explanation, so the card stays large for as
    // long as it is left alone.
    Card()->CancelTimedCalls();
    game->Advance(120);
    EXPECT_TRUE(Card()->cardMaximized);
    EXPECT_TRUE(Card()->actionCardActive);
    EXPECT_FALSE(Card()->infoParent->ActiveSelf());

    // The card never shrank, so the first tap turns it and the second closes it. The next clock
    // starts although the earlier calls were cancelled.
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));
    EXPECT_TRUE(Card()->cardMaximized);
    EXPECT_EQ(Card()->actionCard->Get<kt::Animator>()->Current(), "Turn");
    game->Advance(1);
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));
    EXPECT_FALSE(Card()->actionCardActive);
    EXPECT_TRUE(Card()->IsInvoking("ActivateActionCard"));
}

TEST_F(ActionCardTest, ExplanationPanelShowsWithTheFirstCardOfARunOnly) {
    Open(0, 8);
    ASSERT_TRUE(game->Prefs()->firstTimeActionCard);
    double raised = UntilCard();
    game->RunUntil([this] { return Card()->infoParent->ActiveSelf(); }, 10);
    // The panel follows the shrink by 1.2 s, which makes 1 + 1.2 = 2.2 s after the card popped up.
    EXPECT_NEAR(game->Now() - raised, 2.2, kFrameSlack);

    ASSERT_TRUE(game->Tap(Card()->infoParent->FindChild("Button")));
    EXPECT_FALSE(Card()->infoParent->ActiveSelf());
    // Closing the panel uses up the first-time flag but leaves the card on show, so the next card
    // comes without an explanation.
    EXPECT_FALSE(game->Prefs()->firstTimeActionCard);
    EXPECT_TRUE(Card()->actionCardActive);

    OpenAndClose();
    UntilCard();
    game->Advance(10);
    EXPECT_FALSE(Card()->infoParent->ActiveSelf());
}

TEST_F(ActionCardTest, ClosingTheCardHidesTheExplanationPanelAndClearsTheFlag) {
    Open(0, 12);
    UntilCard();
    // Just past the 2.2 s at which the panel appears.
    game->Advance(2.5);
    ASSERT_TRUE(Card()->infoParent->ActiveSelf());
    // The first tap opens the card and the second closes it. The panel's own button is never used,
    // yet the flag is cleared.
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));
    game->Advance(1);
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));
    EXPECT_FALSE(Card()->infoParent->ActiveSelf());
    EXPECT_FALSE(game->Prefs()->firstTimeActionCard);

    UntilCard();
    game->Advance(10);
    EXPECT_FALSE(Card()->infoParent->ActiveSelf());
}

TEST_F(ActionCardTest, ACardClosedBeforeItsPanelIsDueNeverShowsThePanel) {
    Open(0, 13);
    UntilCard();
    game->Advance(0.3);
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));  // opens
    game->Advance(0.8);                                   // the shrink runs, the panel is due 1.2 s later
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));  // closes
    // Holds the panel on its own, to be checked both while the card closes and after it is gone.
    // The closing tap falls 1.1 s after the card popped up, so the card is destroyed before the
    // panel's time at 2.2 s.
    kt::Ref<kt::Element> panel = Card()->infoParent;
    game->Advance(0.6);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->ActiveSelf());
    game->Advance(2);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(game->Prefs()->firstTimeActionCard);
    // A call left over for the destroyed panel must not leave a warning either.
    EXPECT_TRUE(game->Texts("WARN").empty());
}

TEST_F(ActionCardTest, RecentDrawsAreListedOldestFirstAndKeepTen) {
    Open(0, 30);
    EXPECT_EQ(Card()->DebugList(), "");
    std::vector<int> drawn;
    // Thirteen rounds go beyond the ten entries kept. In the last one the expected list starts at
    // index 13 - 10 = 3, so the first three draws have dropped out.
    for (int round = 0; round < 13; ++round) {
        UntilCard();
        drawn.push_back(NewestDraw(Card()));
        std::string expected;
        size_t from = drawn.size() > 10 ? drawn.size() - 10 : 0;
        for (size_t i = from; i < drawn.size(); ++i) {
            // The list puts a space before every number, the first one too.
            expected += ' ';
            expected += std::to_string(drawn[i]);
        }
        EXPECT_EQ(Card()->DebugList(), expected);
        OpenAndClose();
    }
}

TEST_F(ActionCardTest, ANewGameVisitStartsWithAnEmptyMemory) {
    Open(0, 14);
    for (int round = 0; round < 3; ++round) {
        UntilCard();
        OpenAndClose();
    }
    ASSERT_NE(Card()->DebugList(), "");
    // Loads the screen again within the same app, unlike the fixture's Open, so anything kept
    // outside the screen would carry over.
    game->Open("Game");
    EXPECT_EQ(Card()->DebugList(), "");
    EXPECT_FALSE(Card()->actionCardActive);
    EXPECT_FLOAT_EQ(Card()->xCardGap, 300);
}

TEST_F(ActionCardTest, LeavingTheGameWithACardOnShowEmptiesTheReference) {
    Open(0, 15);
    UntilCard();
    // The card is neither closed nor tapped first; leaving the screen alone has to empty both
    // references.
    game->Open("Game");
    EXPECT_FALSE(game->Ui()->actionCard);
    EXPECT_FALSE(Card()->actionCard);
}

// The fixed wording expected on a card in one language, with the log line that its drawing writes.
struct LanguageCase {
    bool english;
    const char* log;
    const char* title;
    const char* orText;
    const char* infoTitle;
    const char* closeInfo;
    const char* openCard;
};

const LanguageCase kLanguages[] = {
    {true, "Attaching all English", "\u2022   X CARD   \u2022", "OR", " X CARD", "CLOSE INFO", "OPEN X CARD"},
    {false, "Attaching all BM", "\u2022   KAD X   \u2022", "ATAU", "KAD X", "TUTUP INFO", "BUKA KAD X"},
};

TEST_F(ActionCardTest, TextsFollowTheLanguageAtTheMomentOfTheDraw) {
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.log);
        Open(0, 16);
        // Set after the screen has opened and before the card is drawn, so the texts must be
        // chosen at the draw.
        SetLanguage(c.english);
        UntilCard();
        EXPECT_EQ(game->Logs(c.log).size(), 1u);
        EXPECT_EQ(Card()->titleText->Get(), c.title);
        EXPECT_EQ(Card()->orText->Get(), c.orText);
        EXPECT_EQ(Card()->infoTitle->Get(), c.infoTitle);
        EXPECT_EQ(Card()->closeInfo->Get(), c.closeInfo);
        EXPECT_EQ(Card()->openCard->Get(), c.openCard);
        // These depend on the card drawn, so they are only checked for not being empty.
        for (kt::Text* t : {Card()->currentActionText.get(), Card()->reminderTextA.get(), Card()->reminderTextB.get()})
            EXPECT_FALSE(t->Get().empty());
    }
}

TEST_F(ActionCardTest, SameDrawReadsTheSameInstructionInEitherLanguage) {
    // Seeded alike, both runs draw the same index; the two texts differ by language only.
    std::string texts[2];
    int index[2];
    for (int lang = 0; lang < 2; ++lang) {
        Open(0, 17);
        SetLanguage(lang == 0);
        UntilCard();
        texts[lang] = Card()->currentActionText->Get();
        index[lang] = NewestDraw(Card());
    }
    // Without equal indexes, differing texts would prove nothing about the language.
    EXPECT_EQ(index[0], index[1]);
    EXPECT_NE(texts[0], texts[1]);
}

TEST_F(ActionCardTest, ACardDrawnInEnglishStaysEnglishAfterASwitch) {
    Open(0, 19);
    UntilCard();
    std::string drawnText = Card()->currentActionText->Get();
    std::string reminder = Card()->reminderTextA->Get();
    // Only the language in force changes here, and the card on show is not told to rewrite itself.
    // It must keep its texts through the turn, and the next card takes the new language.
    SetLanguage(false);
    game->Advance(3);
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));
    game->Advance(1);
    EXPECT_EQ(Card()->currentActionText->Get(), drawnText);
    EXPECT_EQ(Card()->titleText->Get(), "\u2022   X CARD   \u2022");
    EXPECT_EQ(Card()->reminderTextA->Get(), reminder);
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));

    UntilCard();
    EXPECT_EQ(game->Logs("Attaching all BM").size(), 1u);
    EXPECT_EQ(Card()->titleText->Get(), "\u2022   KAD X   \u2022");
}

TEST_F(ActionCardTest, ALanguageSwitchWritesTheOpenCardAgainInTheNewLanguage) {
    // A language to switch to, with words of the other one that must not remain anywhere on the
    // card.
    struct Words {
        Language language;
        std::vector<std::string> ofTheOther;
    };
    // The order matters: the card is drawn in English, and each pass of the loop switches once,
    // first to BM and then back.
    const Words switches[] = {
        {Language::BM, {"X CARD", "OR", "CLOSE", "OPEN", "When an", "TAP TO", "Close the"}},
        {Language::Eng, {"KAD X", "ATAU", "TUTUP", "BUKA", "Apabila", "KETIK", "Tutup"}},
    };
    Open(0, 19);
    UntilCard();
    game->Advance(3);
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));
    game->Advance(1);
    // Remembered before the switches, which must translate the same card and not draw another.
    const int drawn = NewestDraw(Card());
    for (const Words& w : switches) {
        game->Prefs()->SwitchLanguage();
        EXPECT_EQ(Card()->currentActionText->Get(), ActionCard::CardText(drawn, w.language));
        for (const std::string& shown : WordsUnder(Card()->actionCard.get()))
            for (const std::string& word : w.ofTheOther)
                EXPECT_EQ(shown.find(word), std::string::npos) << "\"" << shown << "\" still shows " << word;
    }
}

TEST_F(ActionCardTest, WhileTheCardCannotBeOperatedTapsDoNothing) {
    Open(0, 20);
    UntilCard();
    game->Advance(2);
    // Toggles the card off, and the second call toggles it on again. Both the button and the front
    // image follow.
    game->Scene()->ToggleActionCard();
    EXPECT_FALSE(Card()->mainButton->enabled);
    EXPECT_FALSE(Card()->frontCardImg->enabled);
    // Touches the spot on the screen without expecting the button to take it, unlike the asserted
    // taps.
    game->TapAt(game->TapPoint(Card()->mainButton->element));
    EXPECT_FALSE(Card()->cardMaximized);
    game->Scene()->ToggleActionCard();
    EXPECT_TRUE(Card()->mainButton->enabled);
    EXPECT_TRUE(Card()->frontCardImg->enabled);
    ASSERT_TRUE(game->Tap(Card()->mainButton->element));
    EXPECT_TRUE(Card()->cardMaximized);
}

TEST_F(ActionCardTest, RestartingTheClockReplacesThePendingCard) {
    for (double restartAt : {100.0, 400.0}) {  // during the initial wait and during a gap
        SCOPED_TRACE(restartAt);
        Open(0, 24);
        game->Advance(restartAt);
        // Called twice in a row, so the second call has to replace the first as well as the clock
        // that was already running. The gap that counts is the one logged last.
        Card()->StartCountdown();
        Card()->StartCountdown();
        float gap = GapOf(game->Logs(kGapLine).back());
        double restartedAt = game->Now();
        EXPECT_NEAR(UntilCard() - restartedAt, gap, kFrameSlack);
        // 900 s is three times the longest gap of 300 s, so a call left over from an earlier clock
        // would have come up by then.
        game->Advance(900);  // the card waits for its tap; no other comes meanwhile
        EXPECT_EQ(game->Logs("AC activated").size(), 1u);
        EXPECT_EQ(CardViews(*game), 1);
    }
}

TEST_F(ActionCardTest, NoSecondCardWhileOneIsOnShowOrClosing) {
    Open(0, 25);
    UntilCard();
    kt::Element* first = Card()->actionCard.get();
    // Calls the timed method directly, as a stray clock would, while the first card is still up.
    // Neither a second view nor a new reference may result.
    Card()->ActivateActionCard();
    EXPECT_EQ(CardViews(*game), 1);
    EXPECT_EQ(Card()->actionCard.get(), first);

    OpenAndClose();
    Card()->ActivateActionCard();
    EXPECT_EQ(CardViews(*game), 1) << "the closing card is still there";
    game->Advance(1);
    EXPECT_EQ(CardViews(*game), 0);
    EXPECT_TRUE(Card()->IsInvoking("ActivateActionCard")) << "the close started the next gap";
}

TEST_F(ActionCardTest, TheOperationsOfACardThatIsGoneDoNothing) {
    Open(0, 26);
    UntilCard();
    game->Advance(2);
    // The end-game calculator takes a card off the screen while it is active.
    Card()->CancelTimedCalls();
    game->engine.Destroy(Card()->actionCard.get());
    // Gives the engine a moment to carry out the removal, after which the references to the card's
    // parts are empty.
    game->Advance(0.1);
    ASSERT_FALSE(Card()->mainButton);
    Card()->MaximizeActionCard();
    Card()->OpenReminder();
    Card()->CloseReminder();
    // Closing normally starts the next clock, but with no card there it must not.
    Card()->CloseActionCard();
    EXPECT_FALSE(Card()->IsInvoking());
}

TEST_F(ActionCardTest, AReplayStartedOnTheClosingPanelLeavesOneClockAndOneCard) {
    // OPTIONS closes (restarting the clock), then its replay is tapped while it fades out.
    Open(0, 7);
    game->Advance(2);
    ASSERT_TRUE(game->Tap("OpenInfo"));
    ASSERT_TRUE(game->Tap("exitButton"));
    ASSERT_TRUE(game->Tap("ActivateScreenWizard"));
    for (int step = 0; step < 2; ++step) {
        game->Advance(2);
        ASSERT_TRUE(game->Tap("NextWizard"));
    }
    game->Advance(2);
    // Closing the panel had restarted the clock, so the replay has to stop it again.
    EXPECT_FALSE(Card()->IsInvoking("ActivateActionCard")) << "no clock runs under the replay";
    ASSERT_TRUE(game->Tap("screenWizExit"));
    // The last gap logged is the one from the end of the replay, again in the 90 to 180 s range of
    // a restart after an overlay.
    float gap = GapOf(game->Logs(kGapLine).back());
    EXPECT_GE(gap, 90);
    EXPECT_LE(gap, 180);
    double endedAt = game->Now();
    EXPECT_NEAR(UntilCard() - endedAt, gap, kFrameSlack);
    // The card is left untouched for 600 s, longer than any gap, so a second clock would have
    // shown itself in the log or as another view.
    game->Advance(600);
    EXPECT_EQ(game->Logs("AC activated").size(), 1u);
    EXPECT_EQ(CardViews(*game), 1);
    OpenAndClose();
    game->Advance(1);
    EXPECT_EQ(CardViews(*game), 0);
    EXPECT_TRUE(Card()->IsInvoking("ActivateActionCard"));
}

TEST_F(ActionCardTest, AnOverlayRestartsOnlyAClockThatWasRunningWhenItOpened) {
    // The first-run tutorial on Game starts no clock; OPTIONS opened and closed over it must not either.
    Open(0, 27, /*wizard=*/true);
    game->Advance(5);
    game->Scene()->OpenInfo();
    game->Ui()->CloseInfoPanel();
    EXPECT_TRUE(game->Logs("Restarted").empty());
    EXPECT_FALSE(Card()->IsInvoking());
    // An hour without a card shows that nothing was left pending unseen.
    game->Advance(3600);
    EXPECT_TRUE(game->Logs("AC activated").empty());
}

}  // namespace
