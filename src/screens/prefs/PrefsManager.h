#pragma once
// The user's settings and the flags that last for one run of the app. The
// language and tutorial flags are kept in the persistent store under "English"
// and "Wizard", the choice of short animations under "ShortAnimations", the
// saved clocks under "Salary", "SalaryCnt", "Condition", "ConditionCnt" and
// "XCardCnt"; everything else lives only while the app runs. At start it also
// asks the host for the newest version of the app.
#include <string>

#include "../../engine/Component.h"
#include "../../game/Language.h"
#include "VersionNumber.h"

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
    int savedSalary = 0;
    float savedSalaryCountdown = 0;
    int savedCondition = 0;
    float savedConditionCountdown = 0;
    float savedXCardCountdown = 0;
    std::string sourceVersion;
    VersionNumber currentVersion;
    bool updateAvailable = false;
    // What the version file held, once the check has its answer.
    bool versionChecked = false;
    bool checkingVersion = false;  // its request is on its way
    VersionNumber fetchedVersion;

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
    void SetFirstTimes();
    // Writes the five keys of the saved clocks and logs them.
    void SaveGame(int salary, float salaryCnt, int condition, float conditionCnt, float xCardCnt);
    // Reads the saved clocks into the saved fields and restarts the Game
    // screen's economy from them. With no save in the store it only logs
    // "No saved game" and returns false.
    bool LoadGame();
    bool HasSavedGame() const;
    // Empties the five saved fields once the economy has taken them; the
    // store keeps the save.
    void ClearSavedGame();

    // The version check: the app's own version, then a GET of `sourceVersion`
    // whose answer ReadFetchedVersion takes on the main thread.
    void CheckVersion();
    void ReadFetchedVersion(const std::string& body);
};
