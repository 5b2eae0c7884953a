#pragma once
// The user's settings and the flags that last for one run of the app. The
// language and tutorial flags are kept in the persistent store under "English"
// and "Wizard", the choice of short animations under "ShortAnimations", the
// saved clocks under "Salary", "SalaryCnt", "Condition", "ConditionCnt" and
// "XCardCnt"; everything else lives only while the app runs. At start it also
// asks the host for the newest version of the app.
#include <string>

#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../game/Language.h"
#include "VersionCheck.h"

// The saved clocks were read into PrefsManager.saved: the economy takes them.
struct SavedClocksRead {};

class PrefsManager : public kt::Component {
public:
    static constexpr bool kFindable = true;
    bool english = true;
    bool wizard = true;
    bool screenWizard = false;
    bool kotaranClassic = false;
    bool kotaranGrand = false;
    bool kotaranPocket = false;
    bool kotaranSeaside = false;
    bool kotaranMetro = false;
    bool kotaranIsle = false;
    int kotaranVersion = 0;
    bool firstTimeActionCard = true;
    bool firstTimeMortgage = true;
    int playerNum = 0;
    // The saved clocks as LoadGame read them, until the economy takes them.
    struct SavedClocks {
        int salary = 0;
        float salaryCountdown = 0;
        int condition = 0;
        float conditionCountdown = 0;
        float xCardCountdown = 0;
    } saved;
    VersionCheck version;
    kt::Signal<SavedClocksRead> savedClocksRead;

    PrefsManager();
    void Awake() override;

    // Absent or empty reads as true; otherwise "true"/"false" in any case,
    // surrounding white space ignored.
    bool ConvertStringToBool(const std::string& input);
    void CheckPrefs();
    // The language every text is shown in, from `english`.
    Language LanguageInForce() const { return english ? Language::Eng : Language::BM; }
    // Switches the language, keeps the choice and writes every text on show again.
    void SwitchLanguage();
    void SwitchWizard();
    void SwitchScreenWizard();
    // Short animations: the logo, the Selection entrance and the intros last
    // about a second and the news is a brief banner. Until the user chooses,
    // they follow the system's wish for less motion.
    bool ShortAnimations() const;
    void SwitchShortAnimations();
    void VersionSwitcher(int version);
    // The edition the Animation, Menu and Game screens show: the one chosen,
    // or the first for a screen opened without a choice.
    int EditionOnShow() const { return kotaranVersion >= 0 && kotaranVersion <= 5 ? kotaranVersion : 0; }
    void SetFirstTimes();
    // Writes the five keys of the saved clocks and logs them.
    void SaveGame(int salary, float salaryCnt, int condition, float conditionCnt, float xCardCnt);
    // Reads the saved clocks into `saved` for the Game screen's economy,
    // which restarts from them, and empties `saved` again. With no save in the store it only logs
    // "No saved game" and returns false.
    bool LoadGame();
    bool HasSavedGame() const;
    // Empties `saved` once the economy has taken them; the
    // store keeps the save.
    void ClearSavedGame();

    // The version check: the app's own version, then a GET of the version file
    // whose answer ReadFetchedVersion takes on the main thread.
    void CheckVersion();
    void ReadFetchedVersion(const std::string& body);
};
