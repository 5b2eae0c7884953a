/*
 * Keeps the user's choices in the store and the run's flags in memory, and finds out whether the
 * host has a newer app version. Awake sends the version request first, then turns the stored
 * strings into flags. A lasting choice is written back as soon as it is switched. The saved clocks
 * pass from the store through five fields to the economy, while the version answer comes later,
 * through a callback into ReadFetchedVersion.
 */
#include "PrefsManager.h"

#include <cctype>

#include "../economy/EconManager.h"
#include "../../engine/Engine.h"
#include "../../base/FloatFormat.h"
#include "../kit/AppSettings.h"
#include "../kit/Bilingual.h"

namespace {

// HasSavedGame asks for every key here, so the list has to match what SaveGame writes and LoadGame
// reads.
const char* const kSavedKeys[] = {"Salary", "SalaryCnt", "Condition", "ConditionCnt", "XCardCnt"};

// " False " becomes "false". The casts to unsigned char matter, because isspace and tolower are
// undefined for a negative char.
std::string TrimmedLower(const std::string& s) {
    size_t begin = 0, end = s.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(s[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
    std::string out;
    for (size_t i = begin; i < end; ++i) out += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    return out;
}

}  // namespace

PrefsManager::PrefsManager() { sourceVersion = AppSetting("versionFile"); }

// The flags are read before the first screen is chosen, so they are ready for
// whichever screen opens first; the version check runs alongside start-up.
void PrefsManager::Awake() {
    CheckVersion();
    CheckPrefs();
    SetFirstTimes();
}

// With no stored choice the answer is true, so a first run starts in English with the wizard on.
// Text of spaces alone passes the first test and ends at the warning, with the same answer.
bool PrefsManager::ConvertStringToBool(const std::string& input) {
    if (input.empty()) return true;
    std::string value = TrimmedLower(input);
    if (value == "true") return true;
    if (value == "false") return false;
    // The app never writes such a value; read it as an absent key.
    engine().Warn("Something wrong with ConvertStringToBool");
    return true;
}

void PrefsManager::CheckPrefs() {
    english = ConvertStringToBool(engine().Store().GetString("English"));
    wizard = ConvertStringToBool(engine().Store().GetString("Wizard"));
    SetLanguageInForce(engine(), LanguageInForce());
}

void PrefsManager::SwitchLanguage() {
    english = !english;
    engine().Store().SetString("English", LanguageInForce() == Language::Eng ? "true" : "false");
    // Comes before WriteAll, because the texts follow the language in force at the moment they are
    // written.
    SetLanguageInForce(engine(), LanguageInForce());
    Bilingual::WriteAll(engine());
}

void PrefsManager::SwitchWizard() {
    wizard = !wizard;
    engine().Store().SetString("Wizard", wizard ? "True" : "False");
}

void PrefsManager::SwitchScreenWizard() { screenWizard = !screenWizard; }

bool PrefsManager::ShortAnimations() const {
    const std::string stored = TrimmedLower(engine().Store().GetString("ShortAnimations"));
    if (stored == "true") return true;
    if (stored == "false") return false;
    return engine().Device().reducedMotion;
}

void PrefsManager::SwitchShortAnimations() {
    // Stores the opposite of what is in effect, not of what is stored: with nothing stored and
    // reduced motion on, the first switch writes "False", and from then on the system's wish no
    // longer counts.
    engine().Store().SetString("ShortAnimations", ShortAnimations() ? "False" : "True");
}

void PrefsManager::VersionSwitcher(int version) {
    kotaranVersion = version;
    // The place in this array is the version number, so 3 raises kotaranSeaside. Raising one flag
    // leaves the others as they are; -1 lowers them all.
    bool* flags[] = {&kotaranClassic, &kotaranGrand, &kotaranPocket, &kotaranSeaside, &kotaranMetro, &kotaranIsle};
    if (version >= 0 && version <= 5) {
        *flags[version] = true;
    } else if (version == -1) {
        for (bool* flag : flags) *flag = false;
    }
}

void PrefsManager::SetFirstTimes() {
    firstTimeActionCard = true;
    firstTimeMortgage = true;
}

void PrefsManager::SaveGame(int salary, float salaryCnt, int condition, float conditionCnt, float xCardCnt) {
    kt::KeyValueStore& store = engine().Store();
    store.SetInt("Salary", salary);
    store.SetFloat("SalaryCnt", salaryCnt);
    store.SetInt("Condition", condition);
    store.SetFloat("ConditionCnt", conditionCnt);
    store.SetFloat("XCardCnt", xCardCnt);
    engine().Log("Salary: " + std::to_string(salary) + "\nSalaryCnt: " + kt::ShortestFloat(salaryCnt) +
                 "\nCondition: " + std::to_string(condition) + "\nConditionCnt: " + kt::ShortestFloat(conditionCnt) +
                 "\nXCardCnt: " + kt::ShortestFloat(xCardCnt));
}

bool PrefsManager::HasSavedGame() const {
    for (const char* key : kSavedKeys)
        if (!engine().Store().Has(key)) return false;
    return true;
}

// Absent keys would read as zeros and put START at 0, a value no game has.
bool PrefsManager::LoadGame() {
    if (!HasSavedGame()) {
        engine().Log("No saved game");
        return false;
    }
    const kt::KeyValueStore& store = engine().Store();
    savedSalary = store.GetInt("Salary");
    savedSalaryCountdown = store.GetFloat("SalaryCnt");
    savedCondition = store.GetInt("Condition");
    savedConditionCountdown = store.GetFloat("ConditionCnt");
    savedXCardCountdown = store.GetFloat("XCardCnt");
    engine().Log("savedSalary: " + std::to_string(savedSalary) +
                 "\nsavedSalaryCountdown: " + kt::ShortestFloat(savedSalaryCountdown) +
                 "\nsavedCondition: " + std::to_string(savedCondition) +
                 "\nsavedConditionCountdown: " + kt::ShortestFloat(savedConditionCountdown) +
                 "\nsavedXCardCountdown: " + kt::ShortestFloat(savedXCardCountdown));
    // The economy restarts from the saved fields, so they are filled before this call. With no
    // economy to take them they are emptied here, and the result is still true because a save was
    // read.
    if (EconManager* econ = engine().Find<EconManager>()) econ->LoadGame();
    else ClearSavedGame();
    return true;
}

void PrefsManager::ClearSavedGame() {
    savedSalary = 0;
    savedSalaryCountdown = 0;
    savedCondition = 0;
    savedConditionCountdown = 0;
    savedXCardCountdown = 0;
}

void PrefsManager::CheckVersion() {
    const std::string own = engine().Device().AppVersion();
    // A failed Parse leaves currentVersion empty, which compares as 0, so a fetched version above
    // 0 would look newer; hence the early return below.
    const bool readable = VersionNumber::Parse(own, currentVersion);
    engine().Log("Detected version: " + (readable ? currentVersion.text : own));
    if (!readable) {
        // Nothing to compare with: the check ends here and offers nothing.
        engine().Warn("Something wrong with the app's version");
        return;
    }
    // The answer may arrive after this component is gone, so the callback tests a Ref before it
    // uses the object.
    kt::Ref<PrefsManager> self(this);
    checkingVersion = true;
    engine().Http().Get(sourceVersion, [self](const std::string& body) {
        if (self) self->ReadFetchedVersion(body);
    });
}

// An empty body is also what a failed request, a time-out or a refused
// answer gives. A body that is not a version (an error page served as the
// file, say) offers nothing either.
void PrefsManager::ReadFetchedVersion(const std::string& body) {
    // Set before the body is looked at, so a failed request also counts as a finished check.
    versionChecked = true;
    checkingVersion = false;
    if (body.empty()) {
        engine().Log("No data");
    } else if (!VersionNumber::Parse(body, fetchedVersion)) {
        engine().Log("Fetched version is not a version number");
    } else {
        engine().Log("Fetched version: " + fetchedVersion.text);
        // With 1.9.1 running, a fetched 1.10 raises the flag, since 10 beats 9 in the second part.
        // An equal or older version leaves it unchanged.
        if (currentVersion < fetchedVersion) updateAvailable = true;
    }
    engine().Log(std::string("Update available? : ") + (updateAvailable ? "True" : "False"));
}
