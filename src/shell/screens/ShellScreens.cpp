/*
 * Hands the engine builder functions under the names of four screens and three templates, passing
 * the functions themselves rather than built elements, and leaves the intro animations to a
 * registration call of their own.
 */
#include "ShellScreens.h"

#include "../../platform/Engine.h"
#include "AnimationScreen.h"
#include "ExitPanel.h"
#include "GameScreen.h"
#include "IntroAnimations.h"
#include "MenuScreen.h"
#include "SelectionScreen.h"
#include "TutoWelc.h"

void RegisterShellScreens(kt::Engine& engine) {
    engine.RegisterScreen("Selection", BuildSelectionScreen);
    engine.RegisterScreen("Animation", BuildAnimationScreen);
    engine.RegisterScreen("Menu", BuildMenuScreen);
    engine.RegisterScreen("Game", BuildGameScreen);
    engine.RegisterTemplate("ExitPanel", BuildExitPanel);
    engine.RegisterTemplate("UpdatePanel", BuildUpdatePanel);
    engine.RegisterTemplate("TutoWelc", BuildTutoWelc);
    RegisterIntroAnimations(engine);
}
