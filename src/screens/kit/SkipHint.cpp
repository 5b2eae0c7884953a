/*
 * Times the hint from OnEnable and hides it again on OnDisable or Learned, with a flag in the
 * store deciding whether it still appears.
 */
#include "SkipHint.h"

#include "../../engine/Engine.h"
#include "Bilingual.h"

bool SkipHint::Known(kt::Engine& engine) { return engine.Store().GetString(kStoreKey) == "True"; }

void SkipHint::OnEnable() {
    if (hint) hint->SetActive(false);
    if (Known(engine())) return;
    Invoke("ShowHint", kDelay, [this] {
        // Checked again when the timer fires, as both may have changed during the delay.
        if (!hint || Known(engine())) return;
        // The logo screen's hint was written before the language was read.
        if (Bilingual* text = hint->GetInChildren<Bilingual>()) text->Write();
        hint->SetActive(true);
    });
}

void SkipHint::OnDisable() {
    CancelInvoke("ShowHint");
    if (hint) hint->SetActive(false);
}

void SkipHint::Learned() {
    CancelInvoke("ShowHint");
    if (hint) hint->SetActive(false);
    // Only the first skip writes to the store.
    if (!Known(engine())) engine().Store().SetString(kStoreKey, "True");
}
