/*
 * Decides whether a fetched version is newer than the running one, in two steps around a request
 * that the caller makes: ReadOwn first, then ReadFetched with the body of the answer.
 */
#include "VersionCheck.h"

#include "../../engine/Engine.h"

bool VersionCheck::ReadOwn(kt::Engine& engine) {
    const std::string own = engine.Device().AppVersion();
    const bool readable = VersionNumber::Parse(own, currentVersion);
    engine.Log("Detected version: " + (readable ? currentVersion.text : own));
    if (!readable) engine.Warn("Something wrong with the app's version");
    return readable;
}

// A body that is not a version (an error page served as the file, say)
// offers nothing.
void VersionCheck::ReadFetched(kt::Engine& engine, const std::string& body) {
    versionChecked = true;
    checkingVersion = false;
    if (body.empty()) {
        engine.Log("No data");
    } else if (!VersionNumber::Parse(body, fetchedVersion)) {
        engine.Log("Fetched version is not a version number");
    } else {
        engine.Log("Fetched version: " + fetchedVersion.text);
        // Relies on ReadOwn having succeeded: an empty currentVersion compares as 0, so even 0.1
        // would count as newer.
        if (currentVersion < fetchedVersion) updateAvailable = true;
    }
    engine.Log(std::string("Update available? : ") + (updateAvailable ? "True" : "False"));
}
