#pragma once
// The addresses the app opens or fetches, from data/settings.json. A link
// whose address is left empty (or is not a web address) is not configured,
// and the app offers no button for it.
#include <string>
#include <vector>

namespace kt {
class DeviceService;
}

// The string setting `key`; empty when the file or the key is missing.
std::string AppSetting(const std::string& key);

// Whether the setting `key` holds an address that a link button can open.
bool LinkConfigured(const std::string& key);

// Opens the address that the setting `key` holds; nothing when it holds none.
void OpenSettingLink(kt::DeviceService& device, const std::string& key);

// An outside link of the information panel: the button's name, its caption
// in each language and its address.
struct AppLink {
    std::string name, label, labelBM, url;
};

// The "links" list of the settings, {name, label, labelBM, url} each, keeping
// those with a caption and a web address; a link without a name is named
// "Link<i>" by its place among those kept, and labelBM defaults to label.
std::vector<AppLink> AppLinks();

// While it lives, the settings read from `json` instead of the packed file:
// tests try other settings with it.
class SettingsOverride {
public:
    explicit SettingsOverride(std::string json);
    ~SettingsOverride();
    SettingsOverride(const SettingsOverride&) = delete;
    SettingsOverride& operator=(const SettingsOverride&) = delete;

private:
    std::string json;
    const std::string* previous;
};
