#pragma once
// The kept game's host in this app: the offer's templates, the button sound,
// the edition catalogue, the tokens the UIManager holds and its screen changes.
#include "../engine/Component.h"
#include "../screens/prefs/KeptGameHost.h"

class AudioManager;
class EditionCatalog;
class UIManager;

class AppKeptGameHost : public kt::Component, public KeptGameHost {
public:
    void Awake() override;

    kt::Element* MakeOffer(kt::Element* parent, bool elsewhere) override;
    void PlayPress() override;
    void LoadEdition(int edition) override;
    const std::vector<std::string>& Tokens() const override;
    void SetTokens(const std::vector<std::string>& tokens) override;
    void OpenScreen(const std::string& name) override;

private:
    UIManager* uiManager = nullptr;
    AudioManager* audioManager = nullptr;
    EditionCatalog* editions = nullptr;
};
