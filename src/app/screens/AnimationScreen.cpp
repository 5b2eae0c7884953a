/*
 * Builds the intro screen around a SceneLoader, which is given the parent for the animation, the
 * animations' lengths, the skip button and the overlay.
 */
#include "AnimationScreen.h"

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../screens/kit/TemplateKit.h"
#include "../../screens/shell/SceneLoader.h"
#include "../../screens/shell/screens/IntroAnimations.h"

void BuildAnimationScreen(kt::Element* root) {
    AddBackground(root, "", palette::navy);
    auto* scene = root->AddChild("SceneLoader")->Add<SceneLoader>();
    scene->screens = Screens::Animation;
    scene->animParent = AddGroup(root, "animParent", kt::RectLayout::Fill());
    scene->animLengths.assign(kIntroLengths.begin(), kIntroLengths.end());
    scene->introSkip = AddSkipButton(root, "SkipIntro", [scene] { scene->SkipIntro(); })->element;
    // The skip button starts hidden, and SceneLoader holds it to show it.
    scene->introSkip->SetActive(false);
    // Added last, so the overlay lies over the animation and the skip button.
    scene->multiOverlay = AddMultiOverlay(root);
}
