// The table of stored values (settings/settings_names.h) against what the administrator's tools
// are built from: the administrative template (packaging/kelvara.admx) and the installer's WiX
// source (packaging/kelvara.wxs). Both are written by hand, for people who read them; this test
// fails as soon as either names a value, a type, a range, a policy or a property otherwise than
// the table does, or one of them holds a value the table lacks.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "settings/settings_names.h"
#include "tests/native/xml_tags.h"

namespace {

using testsupport::XmlTag;

std::string SourceFile(const char* path) {
    std::string text = testsupport::ReadWholeFile(std::string(KELVARA_SOURCE_DIR) + "/" + path);
    EXPECT_FALSE(text.empty()) << "cannot read " << path;
    return text;
}

std::string PolicyKey() {
    return std::string("Software\\Policies\\") + settings::kVendor + "\\Kelvara\\" +
           settings::kSection;
}

// One policy of the template, with the value each of its elements writes.
struct DeclaredPolicy {
    std::string key;
    std::string valueName;                           // the policy's own value, if any
    std::map<std::string, XmlTag> elements;          // by id
    std::map<std::string, std::string> switchValues; // "enabledValue"/"disabledValue": decimal
};

std::map<std::string, DeclaredPolicy> TemplatePolicies() {
    std::map<std::string, DeclaredPolicy> policies;
    std::string policy, inside;
    for (const XmlTag& tag : testsupport::XmlTags(SourceFile("packaging/kelvara.admx"))) {
        if (tag.name == "policy" && !tag.closing) {
            policy = tag.Attribute("name");
            policies[policy] = {tag.Attribute("key"), tag.Attribute("valueName"), {}, {}};
        } else if (tag.name == "policy") {
            policy.clear();
        } else if (policy.empty()) {
            continue;
        } else if (tag.name == "enabledValue" || tag.name == "disabledValue") {
            inside = tag.closing ? "" : tag.name;
        } else if (!inside.empty() && tag.name == "decimal") {
            policies[policy].switchValues[inside] = tag.Attribute("value");
        } else if (!tag.closing && !tag.Attribute("id").empty()) {
            policies[policy].elements[tag.Attribute("id")] = tag;
        }
    }
    return policies;
}

TEST(ValueTable, EachRowIsThePolicyTheTemplateDeclaresForIt) {
    std::map<std::string, DeclaredPolicy> policies = TemplatePolicies();
    std::set<std::string> ofTheSection;
    for (const auto& [name, declared] : policies) {
        if (declared.key == PolicyKey())
            ofTheSection.insert(name);
    }
    std::set<std::string> inTheTable;
    for (const settings::ValueRow& row : settings::kValues) {
        SCOPED_TRACE(row.name);
        inTheTable.insert(row.policy);
        auto found = policies.find(row.policy);
        ASSERT_NE(found, policies.end()) << "the template has no policy " << row.policy;
        const DeclaredPolicy& policy = found->second;
        EXPECT_EQ(policy.key, PolicyKey());
        if (!row.policyElement) {
            // The policy's own value: on writes 1, off writes 0.
            EXPECT_EQ(policy.valueName, row.name);
            EXPECT_EQ(row.rule, settings::Rule::kOnOff);
            EXPECT_EQ(policy.switchValues.at("enabledValue"), "1");
            EXPECT_EQ(policy.switchValues.at("disabledValue"), "0");
            EXPECT_TRUE(policy.elements.empty());
            continue;
        }
        auto element = policy.elements.find(row.policyElement);
        ASSERT_NE(element, policy.elements.end()) << "no element " << row.policyElement;
        const XmlTag& tag = element->second;
        EXPECT_EQ(tag.Attribute("valueName"), row.name);
        EXPECT_EQ(tag.name, row.kind == settings::Kind::kText ? "text" : "decimal");
        EXPECT_NE(tag.Attribute("storeAsText"), "true");
        if (row.rule == settings::Rule::kRange) {
            EXPECT_EQ(tag.Attribute("minValue"), "0");
            EXPECT_EQ(tag.Attribute("maxValue"), std::to_string(row.maxNumber));
        }
        EXPECT_EQ(policy.elements.size(), 1u) << "one value per policy";
    }
    EXPECT_EQ(ofTheSection, inTheTable) << "a policy of the section that the table lacks";
}

// The installer's RegistryValue and RegistrySearch tags, and its launch conditions' text.
struct Installer {
    std::map<std::string, std::vector<XmlTag>> valuesByKey; // Key attribute: RegistryValue tags
    std::set<std::string> searchedNames;                    // RegistrySearch Name attributes
    std::vector<std::string> conditions;                    // as written, character references kept
    std::string policyKeyDefined;                           // <?define PolicyKey = "..." ?>
};

Installer ReadInstaller() {
    const std::string source = SourceFile("packaging/kelvara.wxs");
    Installer installer;
    for (const XmlTag& tag : testsupport::XmlTags(source)) {
        if (tag.name == "RegistryValue")
            installer.valuesByKey[tag.Attribute("Key")].push_back(tag);
        if (tag.name == "RegistrySearch")
            installer.searchedNames.insert(tag.Attribute("Name"));
        if (tag.name == "Condition" && !tag.closing)
            installer.conditions.push_back(tag.text);
    }
    const std::string define = "<?define PolicyKey = \"";
    std::size_t at = source.find(define);
    if (at != std::string::npos) {
        at += define.size();
        installer.policyKeyDefined = source.substr(at, source.find('"', at) - at);
    }
    return installer;
}

const XmlTag* Named(const std::vector<XmlTag>& tags, const std::string& name) {
    for (const XmlTag& tag : tags) {
        if (tag.Attribute("Name") == name)
            return &tag;
    }
    return nullptr;
}

TEST(ValueTable, EachRowIsTheInstallerPropertyThatWritesItsPolicy) {
    Installer installer = ReadInstaller();
    EXPECT_EQ(installer.policyKeyDefined, PolicyKey());
    const std::vector<XmlTag>& policyValues = installer.valuesByKey["$(var.PolicyKey)"];
    const std::vector<XmlTag>& remembered = installer.valuesByKey["$(var.InstallerKey)"];
    EXPECT_EQ(policyValues.size(), static_cast<std::size_t>(settings::kValueCount))
        << "the installer writes a policy value the table lacks";
    for (const settings::ValueRow& row : settings::kValues) {
        SCOPED_TRACE(row.name);
        const std::string property = std::string("[") + row.property + "]";
        const XmlTag* written = Named(policyValues, row.name);
        ASSERT_NE(written, nullptr) << "no policy value written for the row";
        EXPECT_EQ(written->Attribute("Type"),
                  row.kind == settings::Kind::kText ? "string" : "integer");
        EXPECT_EQ(written->Attribute("Value"), property);
        // Kept for an upgrade or repair, and found again by it.
        const XmlTag* kept = Named(remembered, row.property);
        ASSERT_NE(kept, nullptr) << "the property is not remembered";
        EXPECT_EQ(kept->Attribute("Value"), property);
        EXPECT_EQ(installer.searchedNames.count(row.property), 1u);
        // The launch condition refuses what the row's rule refuses.
        std::string rule;
        if (row.rule == settings::Rule::kRange)
            rule = std::string(row.property) + " &lt;= " + std::to_string(row.maxNumber);
        else if (row.rule == settings::Rule::kOnOff)
            rule = std::string(row.property) + " = 0 OR " + row.property + " = 1";
        else
            rule = std::string("NOT ") + row.property + " OR";
        int checking = 0;
        for (const std::string& condition : installer.conditions)
            checking += condition.find(rule) != std::string::npos;
        EXPECT_GE(checking, 1) << "no launch condition holds \"" << rule << "\"";
    }
}

// What the table itself promises the programs: each value named once, a default for its kind,
// and KelvaraConfig's `set` word for it.
TEST(ValueTable, NamesEachValueOnceWithADefaultOfItsKind) {
    std::set<std::string> names, policies, properties;
    for (const settings::ValueRow& row : settings::kValues) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_TRUE(policies.insert(row.policy).second);
        EXPECT_TRUE(properties.insert(row.property).second);
        EXPECT_NE(std::string(row.setWord), "");
        if (row.kind == settings::Kind::kText)
            EXPECT_NE(std::string(row.defaultText), "");
        else if (row.rule == settings::Rule::kRange)
            EXPECT_LE(row.defaultNumber, row.maxNumber);
        else
            EXPECT_LE(row.defaultNumber, 1u);
    }
}

} // namespace
