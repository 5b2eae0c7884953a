/*
 * Builds the edition choice and, over it, a 13 second entrance run by a single animation clip. One
 * SceneLoader receives the taps and keeps references to the parts it has to show, hide or skip.
 * Order of creation sets what covers what: the grid comes first, then the entrance, the tutorial,
 * the screen cover, the skip button and last the overlay layer.
 */
#include "SelectionScreen.h"

#include <array>

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../../screens/prefs/PrefsManager.h"
#include "../../screens/kit/AppSettings.h"
#include "../../screens/shell/SceneLoader.h"
#include "../../screens/kit/Bilingual.h"
#include "../../screens/kit/TemplateKit.h"
#include "../../screens/shell/screens/TutorialSteps.h"

using kt::Ease;
using kt::Element;
using kt::Prop;
using kt::RectLayout;

namespace {

// The order matters: a position in this list is the number passed to KotaranSelected. The same
// word also completes the picture name, as in logo_Classic, and the spoken name.
const std::array<const char*, 6> kEditions = {"Classic", "Grand", "Pocket", "Seaside", "Metro", "Isle"};

// Both languages use the same rectangle, so the two boxes lie exactly on top of each other; the
// caller gives both to the scene.
Element* AddDisclaimer(Element* root, const char* name, Language language) {
    Element* box = AddBox(root, name, RectLayout::At(621, 1850, 1100, 250), kt::Color32(27, 42, 74, 200), 36)->element;
    AddLabel(box, "Text", RectLayout::Fill(36), TextOf(TextId::Disclaimer, language), 40, palette::cream);
    return box;
}

void AddTagline(Element* parent, const char* name, Language language) {
    Element* group = AddGroup(parent, name, RectLayout::Fill());
    for (int i = 0; i < 3; ++i)
        AddLabel(group, "Line" + std::to_string(i), RectLayout::At(621, 1150 + i * 150, 1100, 130),
                 TextOf(TextId::SelectionTagline, language, i), i == 2 ? 70 : 64,
                 i == 2 ? palette::gold : palette::cream, i == 2);
}

// The entrance: a curtain with the name and the tagline that lifts after
// 13 s. Everything it moves lies inside the tagline, so that its first pose
// leaves the screen itself untouched.
kt::Animator* AddEntrance(Element* root, Language language, Element*& tagline) {
    // The animator sits on this outer group while the clip switches off only the inner one, so the
    // animator's own element stays active when the curtain is gone. The inner group goes back to
    // the caller through the reference.
    Element* entrance = AddGroup(root, "entranceAnim", RectLayout::Fill());
    tagline = AddGroup(entrance, "taglineTextParent", RectLayout::Fill());
    Bleeding(AddBox(tagline, "Curtain", RectLayout::Fill(), palette::navy));
    AddPicture(tagline, "Title", RectLayout::At(621, 900, 900, 360), "menu_title");
    for (int i = 0; i < 3; ++i)
        AddPicture(tagline, "Coin" + std::to_string(i), RectLayout::At(300 + i * 320, -200, 170, 170), "prop_coin")
            ->raycastTarget = false;
    AddTagline(tagline, "TaglineEng", Language::Eng);
    AddTagline(tagline, "TaglineBM", Language::BM);
    // Both sets are built and animated, and only the one for the current language stays active, so
    // the clip needs no variant for each language.
    tagline->FindChild(language == Language::Eng ? "TaglineBM" : "TaglineEng")->SetActive(false);

    auto* anim = entrance->Add<kt::Animator>();
    kt::Clip& clip = anim->AddClip("Entrance", 13.0f);
    // An ease belongs to the key it is written on and shapes the move from there to the next key.
    // The title thus holds at 900 until 2.4 s and glides to 640 by 3.4 s, just before the first
    // tagline line appears at 3.6 s.
    clip.AddTrack("taglineTextParent/Title", Prop::Opacity, {{0, 0}, {1.0f, 1}, {10.2f, 1}, {11.2f, 0}})
        .AddTrack("taglineTextParent/Title", Prop::Scale, {{0, 0.6f, Ease::OutBack}, {1.4f, 1}})
        .AddTrack("taglineTextParent/Title", Prop::PosY, {{0, 900}, {2.4f, 900, Ease::InOutQuad}, {3.4f, 640}});
    for (int i = 0; i < 3; ++i) {
        std::string coin = "taglineTextParent/Coin" + std::to_string(i);
        // The coins start to fall at 1.2, 1.55 and 1.9 s and land 1.2 s later. Each needs a key
        // that repeats -200 at its start, or it would begin to drift down from time zero.
        float start = 1.2f + i * 0.35f;
        clip.AddTrack(coin, Prop::PosY, {{0, -200}, {start, -200, Ease::OutBounce}, {start + 1.2f, 980}, {10.2f, 980, Ease::InQuad}, {11.4f, 2500}});
    }
    for (const char* set : {"TaglineEng", "TaglineBM"}) {
        for (int i = 0; i < 3; ++i) {
            std::string line = std::string("taglineTextParent/") + set + "/Line" + std::to_string(i);
            // The lines come in at 3.6, 5.6 and 7.6 s, each taking 0.8 s to fade in and rise by
            // 50. The last is complete at 8.4 s, which must stay before the shared fade at 10.4 s
            // for the keys to remain in order.
            float in = 3.6f + i * 2.0f;
            clip.AddTrack(line, Prop::Opacity, {{0, 0}, {in, 0}, {in + 0.8f, 1}, {10.4f, 1}, {11.2f, 0}});
            clip.AddTrack(line, Prop::PosY, {{0, 1200.0f + i * 150}, {in, 1200.0f + i * 150, Ease::OutQuad}, {in + 0.8f, 1150.0f + i * 150}});
        }
    }
    // The curtain waits until the words and the title are gone at 11.2 s or nearly so, then clears
    // by 12.8 s. The step at 12.9 s holds the group active up to 13.0 s, where it is switched off
    // as a whole.
    clip.AddTrack("taglineTextParent/Curtain", Prop::Opacity, {{0, 1}, {11.0f, 1, Ease::InOutQuad}, {12.8f, 0}})
        .AddTrack("taglineTextParent", Prop::Active, {{0, 1}, {12.9f, 1, Ease::Step}, {13.0f, 0}});
    anim->defaultClip = "Entrance";
    return anim;
}

}  // namespace

void BuildSelectionScreen(Element* root) {
    kt::Engine& engine = root->engine;

    AddBackground(root, "bg_selection", kt::Color32(140, 206, 240));
    AddPicture(root, "Title", RectLayout::At(621, 300, 800, 320), "menu_title")->raycastTarget = false;
    auto* scene = root->AddChild("SceneLoader")->Add<SceneLoader>();
    scene->screens = Screens::Selection;

    Element* grid = AddGroup(root, "Editions", RectLayout::At(621, 1090, 1160, 1010));
    for (int i = 0; i < 6; ++i) {
        // Two columns by three rows: the remainder picks the column and the whole-number division
        // the row. For i = 5 this gives cx 870 and cy 850, inside the 1160 by 1010 group.
        float cx = 290 + (i % 2) * 580, cy = 160 + (i / 2) * 345;
        kt::Image* logo = AddPicture(grid, kEditions[i], RectLayout::At(cx, cy, 540, 270), std::string("logo_") + kEditions[i]);
        logo->element->Add<kt::Button>([scene, i] { scene->KotaranSelected(i); });
        SetSpokenName(logo->element, std::string("KOTARAN ") + kEditions[i], std::string("KOTARAN ") + kEditions[i]);
    }

    scene->disclaimerEng = AddDisclaimer(root, "disclaimerEng", Language::Eng);
    scene->disclaimerBM = AddDisclaimer(root, "disclaimerBM", Language::BM);
    kt::Button* info = AddIconButton(root, "OpenInfo", RectLayout::At(1116, 120, 160, 160), "icon_info", palette::navy,
                                     [scene] { scene->OpenInfo(); });
    SetSpokenName(info->element, TextId::OptionsSpoken);
    // The link button exists only when a product page is configured; otherwise its place stays
    // empty.
    if (LinkConfigured("productPage"))
        SetSpokenName(AddIconButton(root, "OpenLink", RectLayout::At(621, 2090, 160, 160), "icon_link", palette::teal,
                                    [scene] { scene->OpenLink(); })->element,
                      TextId::BoardGameSpoken);

    Element* tagline = nullptr;
    // AddEntrance fills tagline through its reference parameter, so the scene's taglineTextParent
    // can be set only after this call.
    scene->entranceAnim = AddEntrance(root, LanguageInForce(engine), tagline);
    scene->taglineTextParent = tagline;
    BuildSelectionTutorial(root, scene);
    scene->screenCover = AddScreenCover(root);
    // Added after the screen cover so that it lies above it, and built hidden; the scene holds the
    // reference with which to show it.
    scene->entranceSkip = AddSkipButton(root, "SkipEntrance", [scene] { scene->SkipEntrance(); })->element;
    scene->entranceSkip->SetActive(false);
    scene->multiOverlay = AddMultiOverlay(root);
}
