/*
 * Replaces the app's settings with JSON text for the lifetime of an object and checks what the
 * link queries then answer. Malformed settings must yield no link, and nested replacements must
 * give way in reverse order.
 */
#include "screens/kit/AppSettings.h"

#include <gtest/gtest.h>

#include <string>

TEST(AppSettingsTest, BrokenOrIncompleteSettingsConfigureNoLink) {
    // In the last case "example.org" lacks a scheme, and no entry of the list has both label and
    // url.
    const char* cases[] = {
        "",
        "not json",
        "[]",
        R"({"productPage":7,"links":{}})",
        R"({"productPage":"example.org","links":["Maker",{"url":"https://example.org/"},{"label":"Maker"}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        SettingsOverride settings(text);
        EXPECT_FALSE(LinkConfigured("productPage"));
        EXPECT_TRUE(AppLinks().empty());
    }
}

TEST(AppSettingsTest, AnOverrideHoldsWhileItLivesAndNestedOnesUnwind) {
    const std::string packed = AppSetting("versionFile");
    {
        SettingsOverride outer(R"({"versionFile":"outer.txt"})");
        {
            SettingsOverride inner(R"({"versionFile":"https://example.org/v.txt"})");
            EXPECT_EQ(AppSetting("versionFile"), "https://example.org/v.txt");
            EXPECT_TRUE(LinkConfigured("versionFile"));
        }
        EXPECT_EQ(AppSetting("versionFile"), "outer.txt");
    }
    EXPECT_EQ(AppSetting("versionFile"), packed);
}
