/*
 * Reads settings out of a JSON text and turns them into strings and outside links. Each lookup
 * parses the text afresh through Settings, so an override takes effect on the next call and
 * nothing parsed is shared between calls. Missing or wrongly typed values come out as empty
 * strings or are left out of the list, with no error reported.
 */
#include "AppSettings.h"

#include <utility>

#include "../../engine/DeviceService.h"
#include "../../base/Json.h"
#include "../../base/Resources.h"

namespace {

// Borrowed from a living SettingsOverride; null means the packed file is read.
const std::string* overridden = nullptr;

// The settings' top-level object; Null when the file is missing or unreadable.
kt::JsonValue Settings() {
    const std::string* file = overridden ? overridden : kt::FindResource("settings.json");
    kt::JsonValue root;
    std::string error;
    if (!file || !kt::JsonValue::Parse(*file, root, error) || !root.IsObject()) return {};
    return root;
}

std::string StringMember(const kt::JsonValue& object, const char* key) {
    const kt::JsonValue* value = object.Member(key);
    return value && value->type == kt::JsonValue::Type::String ? value->string : std::string();
}

}  // namespace

std::string AppSetting(const std::string& key) {
    const kt::JsonValue root = Settings();
    return root.IsObject() ? StringMember(root, key.c_str()) : std::string();
}

bool LinkConfigured(const std::string& key) { return kt::DeviceService::IsWebAddress(AppSetting(key)); }

void OpenSettingLink(kt::DeviceService& device, const std::string& key) {
    const std::string address = AppSetting(key);
    if (!address.empty()) device.OpenUrl(address);
}

std::vector<AppLink> AppLinks() {
    std::vector<AppLink> links;
    const kt::JsonValue root = Settings();
    const kt::JsonValue* list = root.IsObject() ? root.Member("links") : nullptr;
    if (!list || list->type != kt::JsonValue::Type::Array) return links;
    for (const kt::JsonValue& item : list->array) {
        if (!item.IsObject()) continue;
        AppLink link{StringMember(item, "name"), StringMember(item, "label"), StringMember(item, "labelBM"),
                     StringMember(item, "url")};
        if (link.label.empty() || !kt::DeviceService::IsWebAddress(link.url)) continue;
        // The size is taken before the push, so a nameless link that follows two kept ones becomes
        // Link2, however many entries were skipped.
        if (link.name.empty()) link.name = "Link" + std::to_string(links.size());
        if (link.labelBM.empty()) link.labelBM = link.label;
        links.push_back(std::move(link));
    }
    return links;
}

SettingsOverride::SettingsOverride(std::string json_) : json(std::move(json_)), previous(overridden) {
    overridden = &json;
}

// Putting the former pointer back lets overrides nest, as long as they end in the reverse order of
// their creation.
SettingsOverride::~SettingsOverride() { overridden = previous; }
