/*
 * Answers the developer panels' questions by looking up the live components on every call and
 * keeping no pointers, so a screen change cannot leave it with stale ones. A component that isn't
 * found gives false, null or the default fields of Clocks.
 */
#include "AppDeveloperHost.h"

#include "../engine/Engine.h"
#include "../screens/economy/EconManager.h"
#include "../screens/shell/SceneLoader.h"
#include "../screens/xcards/ActionCard.h"

bool AppDeveloperHost::ScreenShown() const { return engine().Find<SceneLoader>() != nullptr; }

bool AppDeveloperHost::SelectionShown() const {
    const SceneLoader* scene = engine().Find<SceneLoader>();
    return scene && scene->screens == Screens::Selection;
}

kt::Element* AppDeveloperHost::Overlay() const {
    const SceneLoader* scene = engine().Find<SceneLoader>();
    return scene ? scene->multiOverlay.get() : nullptr;
}

DeveloperHost::Clocks AppDeveloperHost::ClocksNow() const {
    Clocks clocks;
    // The economy and cards flags tell a reader which half of the snapshot was filled in; without
    // the component, that half keeps its defaults.
    if (const EconManager* econ = engine().Find<EconManager>()) {
        clocks.economy = true;
        clocks.condition = econ->currentCondition;
        clocks.conditionCount = static_cast<int>(econ->conditions.size());
        clocks.startValue = econ->startValue;
        clocks.startGap = econ->salaryChangeGap;
        clocks.conditionGap = econ->condChangeGap;
        // Timers are looked up by the invoked method's name, so these strings must match the ones
        // EconManager schedules under.
        clocks.nextStart = econ->TimeToInvoke("SwitchSalary");
        clocks.nextCondition = econ->TimeToInvoke("SwitchCondition");
    }
    if (const ActionCard* card = engine().Find<ActionCard>()) {
        clocks.cards = true;
        clocks.cardOnShow = card->actionCardActive;
        clocks.firstCardWait = card->TimeToInvoke("StartCountdown");
        clocks.nextCard = card->TimeToInvoke("ActivateActionCard");
        clocks.cardGap = card->xCardGap;
    }
    return clocks;
}
