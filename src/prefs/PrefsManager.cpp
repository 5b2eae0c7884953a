/*
 * Reads the language and tutorial flags from the store on Awake, and writes each one back as text
 * when it is switched. The remaining flags and the saved fields change in memory alone. Every
 * stored flag is read through ConvertStringToBool, which settles on true whenever the text gives
 * no clear answer.
 */
#include "PrefsManager.h"

#include <cctype>

#include "../platform/Engine.h"
#include "../shell/AppSettings.h"

namespace {

std::string TrimmedLower(const std::string& s) {
    // Keeps the half-open range from begin to end: " True " narrows to 1..5 and comes out as
    // "true". Text of nothing but white space comes out empty.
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
// whichever screen opens first.
void PrefsManager::Awake() {
    CheckPrefs();
    SetFirstTimes();
}

bool PrefsManager::ConvertStringToBool(const std::string& input) {
    if (input.empty()) return true;
    // White space alone gets past the empty check above, matches neither word and so ends in the
    // warning and true.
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
}

void PrefsManager::SwitchLanguage() {
    english = !english;
    engine().Store().SetString("English", english ? "true" : "false");
}

void PrefsManager::SwitchWizard() {
    wizard = !wizard;
    // The capitals differ from those SwitchLanguage writes, which does no harm because reading
    // lowers the case first.
    engine().Store().SetString("Wizard", wizard ? "True" : "False");
}

void PrefsManager::SwitchScreenWizard() { screenWizard = !screenWizard; }

void PrefsManager::VersionSwitcher(int version) {
    kotaranVersion = version;
    // The order must follow the version numbers 0 to 5, since the version is the index. Choosing 2
    // sets kotaranPocket and leaves the other flags as they were; -1 clears all six, and other
    // numbers change kotaranVersion alone.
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

void PrefsManager::ClearSavedGame() {
    savedSalary = 0;
    savedSalaryCountdown = 0;
    savedCondition = 0;
    savedConditionCountdown = 0;
    savedXCardCountdown = 0;
}
