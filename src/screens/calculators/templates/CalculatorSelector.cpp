/*
 * Builds the hidden menu that covers the game, with three choices, a close button and a second
 * panel that asks before the end-game calculator opens. Its buttons all end in a call on the
 * SceneLoader, which also receives the three caption labels, empty at this point, and the question
 * panel. The end-game choice only calls AskEndGame; it is YES on the question panel that calls
 * OpenEndGameCalculator. The question is a child of the selector, so it can show only while the
 * selector itself is active.
 */
#include "CalculatorSelector.h"

#include "../../../engine/Animator.h"
#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../shell/SceneLoader.h"
#include "../../kit/Bilingual.h"
#include "../../kit/BackCloses.h"
#include "../../kit/TemplateKit.h"

using kt::Element;
using kt::RectLayout;

namespace {

// A wide button with an icon on its left and a label of two lines.
kt::Text* AddChoice(Element* body, const std::string& name, float cy, kt::Color32 fill, const std::string& icon,
                    std::function<void()> handler) {
    // Only the centre height differs between choices. At 250, 600 and 950 the 300-tall buttons
    // cover 100 to 400, 450 to 750 and 800 to 1100 of the 1200-tall body, which leaves gaps of 50.
    Element* button = AddBox(body, name, RectLayout::At(450, cy, 780, 300), fill, 60)->element;
    button->Add<kt::Button>(std::move(handler));
    AddDecor(button, "Icon", RectLayout::At(130, 150, 140, 140), icon);
    // Starts empty; the label is returned so that the caller can keep it and have its text filled
    // in later.
    kt::Text* label = AddLabel(button, "Label", RectLayout::At(480, 150, 540, 260), "", 64, palette::white, true);
    label->SetLineSpacing(1.05f);
    return label;
}

// In place of the selector's body: the calculator ends the game for good, so
// it asks first. NO is the safe answer, in the colour of going on.
Element* AddEndGameQuestion(Element* selector, SceneLoader* scene) {
    // Built as a sibling of the body, not inside it, so that the body can be hidden while the
    // question shows.
    Element* question = AddGroup(selector, "endGameQuestion", RectLayout::Fill());
    // Below the small X card on the right, which stays on show.
    Element* card = AddBox(question, "Card", RectLayout::At(621, 1400, 980, 820), palette::cream, 48)->element;
    Element* bar = AddBox(card, "QuestionBar", RectLayout::At(490, 130, 900, 200), palette::navy, 32)->element;
    ShowText(AddLabel(bar, "QuestionText", RectLayout::Fill(20), "", 76, palette::white, true)->element,
             TextId::EndGameQuestion);
    kt::Text* detail = AddLabel(card, "Detail", RectLayout::At(490, 385, 880, 260), "", 54, palette::ink, true);
    detail->SetLineSpacing(1.1f);
    ShowText(detail->element, TextId::EndGameQuestionDetail);
    // Both answers share size and height. With centres at 255 and 725 and a width of 380 they
    // cover 65 to 445 and 535 to 915 of the 980-wide card, so the side margins are equal.
    auto answer = [card](const char* name, float cx, kt::Color32 fill, TextId caption, std::function<void()> handler) {
        kt::Button* b = AddTextButton(card, name, RectLayout::At(cx, 660, 380, 160), "", fill, palette::white,
                                      std::move(handler));
        ShowText(b->element->FindChild("Label"), caption);
    };
    answer("OpenEndGameCalculator", 255, palette::red, TextId::Yes, [scene] { scene->OpenEndGameCalculator(); });
    answer("KeepPlaying", 725, palette::teal, TextId::No, [scene] { scene->KeepPlaying(); });
    // Going back counts as NO, so leaving the question this way never opens the end-game
    // calculator.
    CloseOnBack(question, [scene] { scene->KeepPlaying(); });
    auto* anim = question->Add<kt::Animator>();
    // The empty name animates the question itself and "Card" its child, so renaming the card above
    // means changing this track too. The fade ends at 0.2 s, before the scale settles at 0.3 s.
    anim->AddClip("Open", 0.3f)
        .AddTrack("", kt::Prop::Opacity, {{0, 0}, {0.2f, 1}})
        .AddTrack("Card", kt::Prop::Scale, {{0, 0.85f, kt::Ease::OutBack}, {0.3f, 1}});
    anim->defaultClip = "Open";
    question->SetActive(false);
    return question;
}

}  // namespace

Element* BuildCalculatorSelector(Element* parent, SceneLoader* scene) {
    Element* selector = Bleeding(AddBox(parent, "calculatorSelector", RectLayout::Fill(), palette::shade))->element;
    Element* body = AddBox(selector, "Body", RectLayout::At(621, 1080, 900, 1200), palette::cream, 48)->element;
    kt::Ref<Element> self(selector);
    // Despite the field's name, this label belongs to the button that leaves the scene. The
    // handler tests its reference to the selector before hiding it, and hides it before calling
    // ExitScene.
    scene->mortgageCalcBtnText = AddChoice(body, "ExitScene", 250, palette::red, "icon_exit", [scene, self] {
        // Hidden at once: a second tap must not leave twice.
        if (self) self->SetActive(false);
        scene->ExitScene();
    });
    scene->endCalcBtnText = AddChoice(body, "EndGameCalc", 600, palette::teal, "icon_calculator",
                                      [scene] { scene->AskEndGame(); });
    scene->cashCounterBtnText = AddChoice(body, "OpenCashCounter", 950, palette::navy, "icon_cash",
                                          [scene] { scene->OpenCashCounter(); });
    // Under the body, clear of the small X card on the right.
    SetSpokenName(AddIconButton(selector, "CloseCalculatorSelection", RectLayout::At(621, 1840, 170, 170), "icon_close",
                                palette::navy, [scene] { scene->CloseCalculatorSelection(); })
                      ->element,
                  TextId::CloseSpoken);

    // Back on the selector does the same as its close button; the question panel has its own back
    // action, which keeps the game going.
    CloseOnBack(selector, [scene] { scene->CloseCalculatorSelection(); });
    scene->endGameQuestion = AddEndGameQuestion(selector, scene);

    auto* anim = selector->Add<kt::Animator>();
    // The body and the close button are separate children, so each needs its own scale track to
    // grow in step with the other.
    anim->AddClip("Open", 0.3f)
        .AddTrack("", kt::Prop::Opacity, {{0, 0}, {0.2f, 1}})
        .AddTrack("Body", kt::Prop::Scale, {{0, 0.85f, kt::Ease::OutBack}, {0.3f, 1}})
        .AddTrack("CloseCalculatorSelection", kt::Prop::Scale, {{0, 0.85f, kt::Ease::OutBack}, {0.3f, 1}});
    anim->defaultClip = "Open";
    selector->SetActive(false);
    return selector;
}
