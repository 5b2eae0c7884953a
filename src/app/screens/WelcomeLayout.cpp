/*
 * Builds the welcome screen: a title, a prompt in two languages and two picture buttons that fade
 * and grow in one after the other. A tap passes the language's code to the SceneLoader on the
 * screen's own element. The loader also receives the language group and an empty welcomeSets
 * group, so it can replace one with the other.
 */
#include "WelcomeLayout.h"

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../../screens/shell/SceneLoader.h"
#include "../../screens/kit/Bilingual.h"
#include "../../screens/kit/TemplateKit.h"

using namespace kt;

namespace {

// The lang text serves both as the element's name and as the value given to WelcomeLanguage, so
// renaming the element would change the choice that is reported.
Element* AddLanguageButton(Element* parent, const char* lang, const char* picture, float y, float delay,
                           SceneLoader* loader) {
    Element* e = AddPicture(parent, lang, RectLayout::At(621, y, 750, 240), picture)->element;
    // The callback keeps its own string, so it does not depend on how long the caller's pointer
    // stays valid.
    const std::string choice = lang;
    e->Add<Button>()->Bind([loader, choice] { loader->WelcomeLanguage(choice); });
    auto* anim = e->Add<Animator>();
    // The empty path means the button itself. Both tracks repeat their first value at delay, which
    // keeps the button invisible and small until then. With a delay of 0.35 s it is opaque at 0.65
    // s and at full size at 0.85 s, the clip's end.
    anim->AddClip("Show", delay + 0.5f)
        .AddTrack("", Prop::Opacity, {{0, 0}, {delay, 0}, {delay + 0.3f, 1}})
        .AddTrack("", Prop::Scale, {{0, 0.8f}, {delay, 0.8f, Ease::OutBack}, {delay + 0.5f, 1}});
    anim->defaultClip = "Show";
    return e;
}

void AddPrompt(Element* parent, const char* name, const std::string& text, float y, float size, bool italic) {
    Text* t = AddLabel(parent, name, RectLayout::At(621, y, 1100, 80), text, size, kWhite32, !italic);
    t->SetItalic(italic);
    t->SetShadow(0, 4, Color32(0, 0, 0, 90));
}

}  // namespace

void BuildWelcomeScreen(Element* root) {
    Element* screen = AddGroup(root, "Welcome", RectLayout::Fill());
    auto* loader = screen->Add<SceneLoader>();
    loader->screens = Screens::Welcome;
    AddBackground(screen, "bg_welcome", kt::Color32(255, 160, 70));

    Element* languages = AddGroup(screen, "welcLangParent", RectLayout::Fill());
    AddPicture(languages, "Title", RectLayout::At(621, 600, 1000, 400), "menu_title")->raycastTarget = false;
    AddPrompt(languages, "Prompt", TextOf(TextId::ChooseLanguage, Language::Eng), 1030, 54, false);
    AddPrompt(languages, "PromptBM", TextOf(TextId::ChooseLanguage, Language::BM), 1110, 46, true);
    SetSpokenName(AddLanguageButton(languages, "Eng", "lang_Eng", 1360, 0.2f, loader), TextId::EnglishName);
    // Starts 0.15 s after the English button, so the two appear in turn.
    SetSpokenName(AddLanguageButton(languages, "BM", "lang_BM", 1660, 0.35f, loader), TextId::MalayName);

    // Left empty here and added after the language group, so whatever is put into it lies above
    // the language choice but below the cover.
    loader->welcomeSets = AddGroup(screen, "welcomeSets", RectLayout::Fill());
    Element* cover = AddScreenCover(screen);
    cover->SetActive(false);
    loader->screenCover = cover;
    loader->multiOverlay = AddMultiOverlay(screen);
    loader->welcLangParent = languages;
}
