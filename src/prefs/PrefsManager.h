#pragma once
// The user's settings and the flags that last for one run of the app. The
// language and tutorial flags are kept in the persistent store under "English"
// and "Wizard"; everything else lives only while the app runs.
#include <string>

#include "../platform/Component.h"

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
    int currentVersion = 0;
    bool updateAvailable = false;

    PrefsManager();
    void Awake() override;

    // Absent or empty reads as true; otherwise "true"/"false" in any case,
    // surrounding white space ignored.
    bool ConvertStringToBool(const std::string& input);
    void CheckPrefs();
    void SwitchLanguage();
    void SwitchWizard();
    void SwitchScreenWizard();
    void VersionSwitcher(int version);
    void SetFirstTimes();
    // Empties the five saved fields once the economy has taken them; the
    // store keeps the save.
    void ClearSavedGame();
};
