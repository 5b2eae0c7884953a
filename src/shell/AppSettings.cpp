/*
 * Looks up one string in the bundled settings.json. It reparses the file on each call and returns
 * an empty string for any failure or non-string value.
 */
#include "AppSettings.h"

#include "../platform/Json.h"
#include "../platform/Resources.h"

std::string AppSetting(const std::string& key) {
    const std::string* file = kt::FindResource("settings.json");
    if (!file) return {};
    kt::JsonValue root;
    std::string error;
    if (!kt::JsonValue::Parse(*file, root, error) || !root.IsObject()) return {};
    const kt::JsonValue* value = root.Member(key);
    if (!value || value->type != kt::JsonValue::Type::String) return {};
    return value->string;
}
