// platform/string_table.h: the program's string table, read in the ANSI code page, and its
// entries with numbered inserts. The table is the contract's own (contract_texts.rc).
#include <string>

#include "platform/code_page.h"
#include "platform/string_table.h"
#include "tests/contract/cases.h"
#include "tests/contract/contract_texts.h"

namespace contract {
namespace {

struct EntryRow {
    UINT id;
    const char* expected; // in code page 1252
};

// Each entry as the table holds it: the resource compiler's escapes undone, every character
// the code page holds as its byte, one it cannot hold as '?' (never a look-alike), nothing cut
// past 256 characters, and nothing for a number without an entry.
void EntriesReadAsTheTableHolds(Stage&, Check& check) {
    check.Equal("the ANSI code page", platform::AnsiCodePage(), 1252u);
    std::string longText;
    for (int i = 0; i < 25; ++i)
        longText += std::string(i < 10 ? "0" : "") + std::to_string(i) + "-long-entry ";
    const EntryRow rows[] = {
        {IDS_CONTRACT_PLAIN, "A plain sentence."},
        {IDS_CONTRACT_IN_CODE_PAGE, "Caf\xE9 \xAE"},
        {IDS_CONTRACT_OUTSIDE_CODE_PAGE, "Studio ?"},
        {IDS_CONTRACT_ESCAPES, "He said \"yes\"\tthen C:\\left "},
        {IDS_CONTRACT_LONG, longText.c_str()},
        {IDS_CONTRACT_NEXT_BLOCK, "In the next block."},
        {IDS_CONTRACT_MISSING, ""},
        {IDS_CONTRACT_NEXT_BLOCK + 0x20, ""}, // a block the table does not have
    };
    for (const EntryRow& row : rows) {
        CString text = platform::LoadText(row.id);
        std::string what = "entry " + std::to_string(row.id);
        check.Equal(what.c_str(), std::string(text.GetString(), text.GetLength()),
                    std::string(row.expected));
        CString loaded;
        loaded.LoadString(row.id);
        check.Equal((what + " through CString::LoadString").c_str(),
                    std::string(loaded.GetString()), std::string(row.expected));
    }
}

// Inserts go where their numbers stand, "%%" gives one sign and a number without an insert stays
// as written; an entry the table lacks gives nothing, whatever the inserts.
void InsertsGoWhereTheirNumbersStand(Stage&, Check& check) {
    check.Equal("two inserts",
                std::string(platform::FormatText(IDS_CONTRACT_INSERTS, {"first", "second"})),
                std::string("second comes before first, 100% stays one sign, %3 has no insert"));
    check.Equal("an insert that holds a number sign",
                std::string(platform::FormatText(IDS_CONTRACT_INSERTS, {"%2", "50%"})),
                std::string("50% comes before %2, 100% stays one sign, %3 has no insert"));
    check.Equal("no insert for a sentence without numbers",
                std::string(platform::FormatText(IDS_CONTRACT_PLAIN, {"unused"})),
                std::string("A plain sentence."));
    check.Equal("an entry the table lacks",
                std::string(platform::FormatText(IDS_CONTRACT_MISSING, {"x"})), std::string());
}

} // namespace

const std::vector<Case>& StringTableCases() {
    static const std::vector<Case> kCases = {
        {"string_table.h", "EntriesReadAsTheTableHolds", nullptr, EntriesReadAsTheTableHolds},
        {"string_table.h", "InsertsGoWhereTheirNumbersStand", nullptr,
         InsertsGoWhereTheirNumbersStand},
    };
    return kCases;
}

} // namespace contract
