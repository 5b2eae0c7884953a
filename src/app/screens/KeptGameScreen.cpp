#include "KeptGameScreen.h"

#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../screens/calculators/EndGameCalc.h"
#include "../../screens/economy/EconManager.h"
#include "../../screens/economy/GamePause.h"
#include "../../screens/prefs/GameKeeper.h"
#include "../../screens/shell/SceneLoader.h"
#include "../../screens/xcards/ActionCard.h"

// The pause button's taps go into the history.
void KeptGameScreen::Awake() {
    GamePause* pause = engine().Find<GamePause>();
    if (!pause) return;
    pauseHeard_ = pause->toggled.Connect([this](const GamePause::Toggled& t) {
        NoteInHistory(engine(), t.paused ? HistoryEvent::Kind::Pause : HistoryEvent::Kind::Resume, 0);
    });
}

void KeptGameScreen::Capture(GameRecord& record) const {
    if (GamePause* pause = engine().Find<GamePause>()) record.paused = pause->paused;
    if (SceneLoader* scene = engine().Find<SceneLoader>()) record.calculation = scene->calculation;
    if (EndGameCalc* calc = engine().Find<EndGameCalc>()) record.endGame = calc->Capture();
}

// Calculation mode first: switching it on stops the X-card clock, which the
// cards' own state then sets as it was.
bool KeptGameScreen::Restore(const GameRecord& record) {
    SceneLoader* scene = engine().Find<SceneLoader>();
    if (scene) scene->playerNum = record.players;
    if (EconManager* econ = engine().Find<EconManager>()) econ->Resume(record.economy);
    if (scene && record.calculation) {
        scene->SwitchCalculationOn();
        scene->calculationModel.Restore(record.calcTrack);
        if (!scene->calcTrack.empty() && scene->mortgageButton) scene->mortgageButton->SetInteractable(false);
    }
    if (ActionCard* card = engine().Find<ActionCard>()) card->Resume(record.xcards);
    if (GamePause* pause = engine().Find<GamePause>(); pause && record.paused) pause->PauseClocks();
    if (record.endGame.on) {
        // The calculator stops the economy and the X cards for good; its sheets follow.
        EndGameCalc* calc = engine().Find<EndGameCalc>();
        if (calc) calc->Resume(record.endGame);
        return calc != nullptr;
    }
    // Nothing reopens what stopped the clock (an OPTIONS panel, the
    // calculator selector): it starts again as when such an overlay closes.
    const bool stopped = record.xcards.clock == GameRecord::XCards::Clock::Stopped && record.xcards.shown < 0;
    if (scene && stopped && !record.calculation) scene->RestartActionCard();
    return false;
}
