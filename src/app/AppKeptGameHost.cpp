/*
 * Passes the kept game's requests on to the app's long-lived components, which Awake must have
 * found before any call except MakeOffer.
 */
#include "AppKeptGameHost.h"

#include "../engine/Engine.h"
#include "../screens/kit/AudioManager.h"
#include "../screens/kit/EditionCatalog.h"
#include "../screens/kit/PrefabManager.h"
#include "../screens/shell/UIManager.h"

void AppKeptGameHost::Awake() { engine().Fill(uiManager, audioManager, editions); }

kt::Element* AppKeptGameHost::MakeOffer(kt::Element* parent, bool elsewhere) {
    PrefabManager* prefabs = engine().Find<PrefabManager>();
    // Without a PrefabManager no offer is made, and the caller gets null.
    if (!prefabs) return nullptr;
    return engine().Instantiate(elsewhere ? prefabs->otherWindowPanelPrefab : prefabs->continuePanelPrefab, parent);
}

void AppKeptGameHost::PlayPress() { audioManager->NextPreviousPressed(); }

void AppKeptGameHost::LoadEdition(int edition) { editions->LoadFromJson(edition); }

const std::vector<std::string>& AppKeptGameHost::Tokens() const { return uiManager->tokenColors; }

// Assigns into the UIManager's own vector, so pointers to it, such as the end-game calculator's
// inPlay, stay valid.
void AppKeptGameHost::SetTokens(const std::vector<std::string>& tokens) { uiManager->tokenColors = tokens; }

void AppKeptGameHost::OpenScreen(const std::string& name) { uiManager->ChangeScene(name, 0); }
