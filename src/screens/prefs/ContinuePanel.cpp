/*
 * Builds two panels around one shared body. BuildGamePanel takes the record on offer from the
 * GameKeeper and lays out title, logo, tokens, players and time played; each public builder then
 * places its buttons by the height the body ended up with. "Yes" and "No" get no handler here,
 * while the other window's button calls the keeper directly. The record is read once, while
 * building, so a later change to the offer doesn't reach an open panel.
 */
#include "ContinuePanel.h"

#include <string>

#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../kit/Bilingual.h"
#include "../kit/TemplateKit.h"
#include "../shell/screens/ExitPanel.h"
#include "../shell/UIManager.h"
#include "GameKeeper.h"
#include "PrefsManager.h"

using kt::Element;
using kt::RectLayout;

namespace {

constexpr float kWidth = 1000;
constexpr float kTokenSize = 130;

std::string PlayedText(double seconds, Language language) {
    // Whole minutes, rounded down: 3725 seconds make 62 minutes, shown as 1, the hours text and "2
    // min"; 59 seconds show as "0 min".
    const long minutes = static_cast<long>(seconds / 60);
    std::string span = minutes >= 60 ? std::to_string(minutes / 60) + TextOf(TextId::ContinueHours, language) +
                                           std::to_string(minutes % 60) + " min"
                                     : std::to_string(minutes) + " min";
    return Filled(TextOf(TextId::ContinuePlayedFor, language), span);
}

std::string PlayersText(const GameRecord& game, Language language) {
    std::string start = TextOf(TextId::ContinueStart, language) + " RM" + std::to_string(game.economy.startValue);
    // With no player count to show, the START value stands alone, without the separating dot.
    if (game.players <= 0) return start;
    return std::to_string(game.players) + TextOf(TextId::ContinuePlayers, language) + "  \u00b7  " + start;
}

}  // namespace

namespace {

// The kept game's edition, players and START under a title; the caller adds the buttons.
Element* BuildGamePanel(Element* root, TextId title, float titleSize, float height) {
    kt::Engine& engine = root->engine;
    UIManager* ui = engine.Find<UIManager>();
    GameKeeper* keeper = engine.Find<GameKeeper>();
    const Language language = LanguageInForce(engine);
    // A copy of the offer; without a keeper a default record is used and the panel is still built.
    const GameRecord game = keeper ? keeper->offer : GameRecord();

    root->SetLayout(RectLayout::Fill());
    Bleeding(root->Add<kt::Image>("", palette::shade));
    const bool tokens = !game.tokens.empty();
    // The token row needs 160 more. The same 160 is added to `y` below, so the texts keep their
    // distance from the buttons: a body of 1170 becomes 1330.
    height += tokens ? 160 : 0;
    Element* body = AddBox(root, "Body", RectLayout::At(621, 1104, kWidth, height), palette::cream, 48)->element;
    Element* bar = AddBox(body, "BlackBar", RectLayout::At(kWidth / 2, 170, 920, 260), palette::navy, 32)->element;
    AddLabel(bar, "Question", RectLayout::Fill(20), title, titleSize, palette::white, true);

    const std::string logo = ui && game.edition < static_cast<int>(ui->kotaranLogo.size()) ? ui->kotaranLogo[game.edition]
                                                                                           : std::string();
    AddDecor(body, "Edition", RectLayout::At(kWidth / 2, 470, 480, 240), logo);
    float y = 650;
    if (tokens) {
        Element* row = AddGroup(body, "Tokens", RectLayout::At(kWidth / 2, y + 20, kWidth, kTokenSize));
        // Centres the row. Tokens stand 150 apart, so the first lies (n - 1) * 75 left of the
        // middle: three tokens are centred at 350, 500 and 650. The list isn't empty here, which
        // keeps the unsigned size() - 1 from wrapping round.
        const float first = kWidth / 2 - (game.tokens.size() - 1) * (kTokenSize + 20) / 2;
        for (size_t i = 0; i < game.tokens.size(); ++i)
            AddDecor(row, "Token" + std::to_string(i),
                     RectLayout::At(first + i * (kTokenSize + 20), kTokenSize / 2, kTokenSize, kTokenSize), game.tokens[i]);
        y += 160;
    }
    AddLabel(body, "Players", RectLayout::At(kWidth / 2, y, 920, 80), PlayersText(game, language), 56, palette::ink, true);
    AddLabel(body, "Played", RectLayout::At(kWidth / 2, y + 80, 920, 60), PlayedText(game.played, language), 44,
             palette::muted);
    return body;
}

}  // namespace

void BuildContinuePanel(Element* root) {
    Element* body = BuildGamePanel(root, TextId::ContinueQuestion, 80, 1170);
    // Read back from the body, since a token row makes it taller than the height asked for: 970
    // without tokens, 1130 with them.
    const float buttons = body->Layout().size.y - 200;
    // Going on is the answer a table expects; starting afresh drops the game.
    AddTextButton(body, "Yes", RectLayout::At(270, buttons, 380, 160), TextId::Yes, palette::teal,
                  palette::white, nullptr);
    AddTextButton(body, "No", RectLayout::At(730, buttons, 380, 160), TextId::No, palette::red,
                  palette::white, nullptr);
    AddLabel(body, "NoStartsAfresh", RectLayout::At(kWidth / 2, buttons + 120, 920, 60),
             TextId::ContinueNoStartsNew, 40, palette::muted);

    AddQuestionMotion(root);
}

void BuildOtherWindowPanel(Element* root) {
    GameKeeper* keeper = root->engine.Find<GameKeeper>();
    Element* body = BuildGamePanel(root, TextId::ContinueOtherWindow, 64, 1050);
    // The label sits inside the bar, not directly under the body, hence the deep search.
    if (Element* title = body->FindDeep("Question")) title->Get<kt::Text>()->SetWrap(true);
    const float button = body->Layout().size.y - 160;
    // The handler keeps the pointer found while building, so the keeper must outlive this button.
    AddTextButton(body, "LeaveGameElsewhere", RectLayout::At(kWidth / 2, button, 380, 160), TextId::ContinueOk, palette::teal,
                  palette::white, [keeper] {
                      if (keeper) keeper->LeaveGameElsewhere();
                  });
    AddQuestionMotion(root);
}
