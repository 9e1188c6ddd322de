// The administrative template (packaging/kelvara.admx and en-US/kelvara.adml) against the
// program: every registry value it declares must be one Kelvara reads, under the key Kelvara
// reads it from and with the type Kelvara accepts, and every value Kelvara reads must be there.
// What Kelvara reads is not listed here: each declared value is stored, at its declared key and
// with its declared type, in the simulated machine registry, as Group Policy would store it, and
// Kelvara's own reader of the four settings must take exactly one of them as the policy's; the
// sign-in start must be the Run value Kelvara's autostart code reads (settings/autostart.h).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/registry.h"
#include "platform/sim/desktop.h"
#include "settings/autostart.h"
#include "settings/settings_names.h"
#include "settings/settings_reader.h"
#include "tests/native/xml_tags.h"

namespace {

using testsupport::XmlTag;

constexpr std::uint32_t kExpandString = 2; // REG_EXPAND_SZ, which Kelvara does not read
constexpr const char kApplication[] = "Kelvara";

std::vector<XmlTag> TemplateTags(const char* file) {
    std::string text =
        testsupport::ReadWholeFile(std::string(KELVARA_SOURCE_DIR) + "/packaging/" + file);
    EXPECT_FALSE(text.empty()) << "cannot read packaging/" << file;
    return testsupport::XmlTags(text);
}

// One registry value a policy writes.
struct Declared {
    std::string policy;
    std::string key;
    std::string name;
    std::uint32_t type; // 0: a kind of value this test does not know
    bool operator<(const Declared& other) const {
        return std::tie(key, name, type, policy) <
               std::tie(other.key, other.name, other.type, other.policy);
    }
};

// What each policy writes: its own value (by enabledValue and disabledValue) and its elements'.
std::set<Declared> DeclaredValues(const std::vector<XmlTag>& tags) {
    std::set<Declared> found;
    std::string policy, policyKey, policyValue, inside;
    bool policyValueWritten = false;
    for (const XmlTag& tag : tags) {
        if (tag.name == "policy" && !tag.closing) {
            policy = tag.Attribute("name");
            policyKey = tag.Attribute("key");
            policyValue = tag.Attribute("valueName");
            policyValueWritten = false;
        } else if (tag.name == "policy" && tag.closing) {
            if (!policyValue.empty() && !policyValueWritten)
                found.insert({policy, policyKey, policyValue, 0});
            policy.clear();
        } else if (tag.name == "enabledValue" || tag.name == "disabledValue") {
            inside = tag.closing ? "" : tag.name;
        } else if (!inside.empty() && (tag.name == "decimal" || tag.name == "string")) {
            found.insert(
                {policy, policyKey, policyValue,
                 tag.name == "decimal" ? platform::registry::kDword : platform::registry::kString});
            policyValueWritten = true;
        } else if (!policy.empty() && !tag.closing &&
                   (tag.name == "text" || tag.name == "decimal" || tag.name == "boolean" ||
                    tag.name == "enum" || tag.name == "list" || tag.name == "multiText" ||
                    tag.name == "longDecimal")) {
            std::uint32_t type = 0;
            if (tag.name == "text")
                type = tag.Attribute("expandable") == "true" ? kExpandString
                                                             : platform::registry::kString;
            else if (tag.name == "decimal")
                type = tag.Attribute("storeAsText") == "true" ? platform::registry::kString
                                                              : platform::registry::kDword;
            std::string key = tag.Attribute("key").empty() ? policyKey : tag.Attribute("key");
            found.insert({policy, key, tag.Attribute("valueName"), type});
        }
    }
    return found;
}

// Which of the four settings Kelvara takes from the administrator's policy.
std::vector<bool> SettingsByPolicy() {
    settings::Effective e = SettingsReader(kApplication).ReadEffective();
    std::vector<bool> byPolicy;
    for (const settings::Setting& value : e.values)
        byPolicy.push_back(value.origin == settings::Origin::kPolicy);
    return byPolicy;
}

std::vector<std::uint8_t> SampleData(std::uint32_t type) {
    if (type == platform::registry::kDword)
        return {1, 0, 0, 0};
    return {'x', 0};
}

TEST(PolicyTemplate, DeclaresExactlyTheValuesKelvaraReadsWithTheirTypes) {
    std::set<Declared> declared = DeclaredValues(TemplateTags("kelvara.admx"));
    ASSERT_FALSE(declared.empty());
    std::vector<bool> covered(settings::kValueCount, false);
    bool autostart = false;
    for (const Declared& value : declared) {
        SCOPED_TRACE(value.policy + ": " + value.key + " \"" + value.name + "\"");
        if (value.key == settings::kRunKey) {
            EXPECT_EQ(value.name, kApplication);
            EXPECT_EQ(value.type, platform::registry::kString);
            EXPECT_FALSE(autostart) << "the sign-in start is declared twice";
            autostart = true;
            continue;
        }
        platform::sim::Desktop desktop;
        desktop.SetMachineValue(value.key, value.name, value.type, SampleData(value.type));
        std::vector<bool> stored = SettingsByPolicy();
        int taken = 0;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            if (!stored[i])
                continue;
            ++taken;
            EXPECT_FALSE(covered[i]) << "a second policy writes the same setting";
            covered[i] = true;
        }
        EXPECT_EQ(taken, 1) << "Kelvara does not read this value, at this key, with this type";
    }
    for (std::size_t i = 0; i < covered.size(); ++i)
        EXPECT_TRUE(covered[i]) << "no policy for setting " << i << " of the table";
    EXPECT_TRUE(autostart) << "no policy for the sign-in start";
}

// The control a Group Policy editor shows gives the ranges Kelvara uses: a delay of 0 to the
// launcher's maximum, Maximize on (1) or off (0).
TEST(PolicyTemplate, OffersTheRangesKelvaraUses) {
    std::vector<XmlTag> tags = TemplateTags("kelvara.admx");
    bool delay = false, maximizeOn = false, maximizeOff = false;
    std::string policyValue, inside;
    for (const XmlTag& tag : tags) {
        if (tag.name == "policy" && !tag.closing)
            policyValue = tag.Attribute("valueName");
        if (tag.name == "enabledValue" || tag.name == "disabledValue")
            inside = tag.closing ? "" : tag.name;
        if (tag.name != "decimal")
            continue;
        if (tag.Attribute("valueName") == settings::kProgramDelay) {
            delay = true;
            EXPECT_EQ(tag.Attribute("minValue"), "0");
            EXPECT_EQ(tag.Attribute("maxValue"), std::to_string(settings::kMaxDelay));
        }
        if (policyValue == settings::kMaximize && inside == "enabledValue") {
            maximizeOn = true;
            EXPECT_EQ(tag.Attribute("value"), "1");
        }
        if (policyValue == settings::kMaximize && inside == "disabledValue") {
            maximizeOff = true;
            EXPECT_EQ(tag.Attribute("value"), "0");
        }
    }
    EXPECT_TRUE(delay && maximizeOn && maximizeOff);
}

// The languages the template comes in: each its folder of the PolicyDefinitions store.
constexpr const char* kTemplateLanguages[] = {"en-US", "ja-JP", "de-DE", "fr-FR"};

std::string LanguageFile(const std::string& language) {
    return language + "/kelvara.adml";
}

class TemplateLanguage : public ::testing::TestWithParam<const char*> {};

// A text or presentation the template names but the language file lacks makes the Group Policy
// editor refuse the whole template; an element without a control cannot be set there.
TEST_P(TemplateLanguage, EveryTextAndControlItNamesIsInTheLanguageFile) {
    std::vector<XmlTag> admx = TemplateTags("kelvara.admx");
    std::vector<XmlTag> adml = TemplateTags(LanguageFile(GetParam()).c_str());
    std::set<std::string> strings, presentations;
    std::map<std::string, std::set<std::string>> controls; // presentation: refIds
    std::string presentation;
    for (const XmlTag& tag : adml) {
        if (tag.name == "string" && !tag.closing) {
            EXPECT_FALSE(tag.text.empty()) << tag.Attribute("id");
            strings.insert(tag.Attribute("id"));
        }
        if (tag.name == "presentation" && !tag.closing) {
            presentation = tag.Attribute("id");
            presentations.insert(presentation);
        }
        if (!tag.Attribute("refId").empty())
            controls[presentation].insert(tag.Attribute("refId"));
    }
    auto reference = [](const std::string& value, const char* kind) {
        std::string prefix = std::string("$(") + kind + ".";
        if (value.rfind(prefix, 0) != 0 || value.back() != ')')
            return std::string();
        return value.substr(prefix.size(), value.size() - prefix.size() - 1);
    };
    int named = 0;
    std::string policy, policyPresentation;
    std::set<std::string> elements;
    for (const XmlTag& tag : admx) {
        for (const char* attribute : {"displayName", "explainText"}) {
            if (tag.attributes.count(attribute) == 0)
                continue;
            std::string id = reference(tag.Attribute(attribute), "string");
            EXPECT_TRUE(strings.count(id))
                << tag.name << " " << attribute << "=" << tag.Attribute(attribute);
            ++named;
        }
        if (tag.name == "policy" && !tag.closing) {
            policy = tag.Attribute("name");
            policyPresentation = reference(tag.Attribute("presentation"), "presentation");
            EXPECT_TRUE(tag.Attribute("presentation").empty() ||
                        presentations.count(policyPresentation))
                << policy;
            elements.clear();
        }
        if (!policy.empty() && !tag.closing && !tag.Attribute("id").empty())
            elements.insert(tag.Attribute("id"));
        if (tag.name == "policy" && tag.closing) {
            EXPECT_EQ(controls[policyPresentation], elements) << policy;
            policy.clear();
        }
    }
    EXPECT_GT(named, 0);
}

// What an administrator reads in the Group Policy editor, by id: the texts, the controls'
// labels and their default values.
struct LanguageTexts {
    std::map<std::string, std::string> strings;
    std::map<std::string, std::string> labels;   // "presentation/refId"
    std::map<std::string, std::string> defaults; // "presentation/refId"
};

LanguageTexts TextsOf(const std::string& language) {
    LanguageTexts texts;
    std::string presentation, control;
    for (const XmlTag& tag : TemplateTags(LanguageFile(language).c_str())) {
        if (tag.closing)
            continue;
        if (tag.name == "string")
            texts.strings[tag.Attribute("id")] = tag.text;
        if (tag.name == "presentation")
            presentation = tag.Attribute("id");
        if (!tag.Attribute("refId").empty()) {
            control = presentation + "/" + tag.Attribute("refId");
            if (!tag.text.empty() && tag.text.find_first_not_of(" \r\n") != std::string::npos)
                texts.labels[control] = tag.text; // a decimalTextBox holds its label itself
        }
        if (tag.name == "label")
            texts.labels[control] = tag.text;
        if (tag.name == "defaultValue")
            texts.defaults[control] = tag.text;
    }
    return texts;
}

// Another language names the same texts and controls as English, says each of them in its own
// words (only the names stay), and offers the same default values, which are settings, not
// words.
class TranslatedTemplate : public TemplateLanguage {};

TEST_P(TranslatedTemplate, SaysEveryTextInItsOwnWords) {
    LanguageTexts english = TextsOf("en-US");
    LanguageTexts own = TextsOf(GetParam());
    auto keys = [](const std::map<std::string, std::string>& texts) {
        std::set<std::string> found;
        for (const auto& entry : texts)
            found.insert(entry.first);
        return found;
    };
    EXPECT_EQ(keys(own.strings), keys(english.strings));
    EXPECT_EQ(keys(own.labels), keys(english.labels));
    EXPECT_EQ(own.defaults, english.defaults);
    const std::set<std::string> names = {"Kelvara", "QuorvaneSoftware"};
    for (const auto& entry : english.strings) {
        if (names.count(entry.first))
            EXPECT_EQ(own.strings[entry.first], entry.second) << entry.first;
        else
            EXPECT_NE(own.strings[entry.first], entry.second) << entry.first << " left in English";
    }
    for (const auto& entry : english.labels)
        EXPECT_NE(own.labels[entry.first], entry.second) << entry.first << " left in English";
}

std::string LanguageCaseName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    name.erase(name.find('-'), 1);
    return name;
}

INSTANTIATE_TEST_SUITE_P(PolicyTemplate, TemplateLanguage, ::testing::ValuesIn(kTemplateLanguages),
                         LanguageCaseName);
INSTANTIATE_TEST_SUITE_P(PolicyTemplate, TranslatedTemplate,
                         ::testing::ValuesIn(kTemplateLanguages + 1, std::end(kTemplateLanguages)),
                         LanguageCaseName);

} // namespace
