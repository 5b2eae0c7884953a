#pragma once
// The check for a newer version of the app on its host: the app's own
// version, then the answer to a GET of the version file (an empty answer is
// also what a failed request gives). PrefsManager runs it at start.
#include <string>

#include "VersionNumber.h"

namespace kt {
class Engine;
}

struct VersionCheck {
    std::string sourceVersion;  // the version file's address
    VersionNumber currentVersion;
    bool updateAvailable = false;
    // What the version file held, once the check has its answer.
    bool versionChecked = false;
    bool checkingVersion = false;  // its request is on its way
    VersionNumber fetchedVersion;

    // Reads and logs the app's own version; false when it is no version
    // number, which leaves nothing to compare with.
    bool ReadOwn(kt::Engine& engine);
    void ReadFetched(kt::Engine& engine, const std::string& body);
};
