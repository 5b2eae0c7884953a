/*
 * Registers a single start screen with a background, a title and a button, then loads it.
 */
#include "App.h"

#include "../platform/Button.h"
#include "../platform/Engine.h"
#include "../platform/Image.h"
#include "../platform/Text.h"

using namespace kt;

// A first screen until the real screens are registered.
void StartApp(Engine& engine) {
    engine.RegisterScreen("Start", [](Element* root) {
        auto* bg = root->AddChild("Background");
        bg->SetLayout(RectLayout::Fill());
        bg->Add<Image>("", Color32(24, 42, 92));
        auto* title = root->AddChild("Title");
        title->SetLayout(RectLayout::At(621, 900, 1100, 200));
        title->Add<Text>("KOTARAN", 120)->style.bold = true;
        title->Get<Text>()->SetColor(kWhite32);
        auto* button = root->AddChild("TapMe");
        button->SetLayout(RectLayout::At(621, 1300, 600, 160));
        button->Add<Image>("", Color32(248, 200, 40))->SetRound(40);
        auto* label = button->AddChild("Label");
        label->SetLayout(RectLayout::Fill());
        auto* text = label->Add<Text>("Tap me", 60);
        // The handler keeps a plain pointer to the label's text; the label is a child of this
        // button, so both belong to the same tree.
        button->Add<Button>()->Bind([text] { text->Set("Tapped"); });
    });
    // The screen is loaded by name, so it has to be registered first.
    engine.LoadScreen("Start");
}
