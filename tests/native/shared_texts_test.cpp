// The set-up programs' shared sentences come from their string table: every refusal of a
// registry file, every reason a write failed and every end of the placement step is one entry
// of setup/setup_texts.rc with its inserts (paths, names, numbers) and nothing glued on in code.
// With the table marked, each text is "[[...]]" whole; unmarked, it is the sentence users read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "placement_step/placement_step.h"
#include "platform/file_status.h"
#include "platform/sim/desktop.h"
#include "settings/reg_file.h"
#include "settings/reg_lines.h"
#include "settings/settings_reader.h"
#include "setup/exchange.h"
#include "setup/find_pro_tools.h"
#include "setup/placement_step_text.h"
#include "setup/write_failure.h"

namespace {

// A complete, valid import file that the refusal cases spoil one place at a time. The expected
// line numbers count its lines: 1 is the header, 2 is blank, 3 is the key, 4 to 7 are the folder,
// the executable, the delay and "Maximize", and 8 is blank. Adding, removing or moving a line here
// shifts the numbers in RefusalCases.
const char kFile[] =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro Tools Location]\r\n"
    "\"Program Folder\"=\"D:\\\\Avid\\\\Pro Tools\\\\\"\r\n"
    "\"Program Executable\"=\"ProToolsLE.exe\"\r\n"
    "\"Program Delay\"=dword:0000000c\r\n"
    "\"Maximize\"=dword:00000001\r\n"
    "\r\n";

// ASCII text as UTF-16LE units, without a byte-order mark.
std::string Utf16(const std::string& ascii) {
    // Each character gets a zero high byte after it, so "A" becomes 41 00. That holds for ASCII
    // only: a byte of 80 or above would come out as the character of that number, not as the one
    // it stands for in a code page or in UTF-8.
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// Gives a copy of kFile with the first occurrence of one piece replaced. Where a piece occurs more
// than once, the search text has to be long enough to pick the intended place, as "\r\n\r\n["
// picks the blank line before the key.
std::string Replaced(const std::string& from, const std::string& to) {
    // The size leaves out the literal's terminator. Kept, it would be a zero character at the end
    // of each file built here, and that is a fault of its own.
    std::string text(kFile, sizeof kFile - 1);
    std::size_t at = text.find(from);
    // A piece that is not found fails the test, so an edit of kFile cannot quietly leave a case
    // with an unspoiled file. ASSERT_NE cannot be used in a function that returns a value, so the
    // check below must also keep replace() from getting npos, which would throw.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// A text that is one marked entry: "[[" at its start whose "]]" is its very end, so nothing of
// it lies outside the entry (inserts, and entries inserted, lie inside). In a run of brackets an
// odd one is text: the text's own "]" comes before the marks that close, its "[" after those
// that open ("[[[HKEY...]]]").
bool IsOneMarkedEntry(const std::string& text) {
    // An empty or one-character text fails here too, because compare() takes what there is and
    // finds it unequal to the two brackets.
    if (text.compare(0, 2, "[[") != 0)
        return false;
    // Counts the entries open at the current position. In "[[a [[b]]]]" it goes 1, 2 and then,
    // over the run of four, straight to 0 at the end of the text, which passes. In "[[a]] b" it
    // reaches 0 with text still to come, which does not.
    int depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c != '[' && c != ']') {
            if (depth == 0)
                return false;
            ++i;
            continue;
        }
        // Takes the whole run of equal brackets at once, since only its length tells marks from
        // text. A run that reaches the end of the text gives npos, which is turned into the text's
        // size before the subtraction.
        std::size_t run = text.find_first_not_of(c, i);
        run = (run == std::string::npos ? text.size() : run) - i;
        if (depth == 0 && (c == ']' || run % 2 != 0))
            return false; // text before the entry, or a bracket of text outside it
        if (c == '[') {
            // Halving drops an odd bracket as text. In "[[key [HKEY]]]" the single "[" adds 0, and
            // the closing run of three takes away 1, leaving depth 0 at the end.
            depth += static_cast<int>(run / 2);
        } else {
            // The depth may come to 0 only with the run that ends the text. Reaching it sooner
            // means that something follows the entry, be it plain text or a second entry as in
            // "[[a]][[b]]".
            depth -= static_cast<int>(run / 2);
            if (depth < 0 || (depth == 0 && i + run != text.size()))
                return false;
        }
        i += run;
    }
    // A text that ends with an entry still open, such as "[[a [[b]]", leaves the depth above 0 and
    // is refused.
    return depth == 0;
}

// Takes out the opening pairs first and then the closing ones. The search resumes where it erased,
// so a run of four goes in two steps and a run of three leaves one bracket, the text's own. A
// sentence with doubled brackets of its own would lose them as well.
std::string WithoutMarks(std::string text) {
    for (const char* mark : {"[[", "]]"}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.erase(at, 2);
    }
    return text;
}

// The fixture is built anew for each test, so a marking switched on in one test does not reach the
// next. Within a test it stays as last set, which is why the tests that compare both forms set it
// before each rendering.
class SharedTexts : public ::testing::Test {
protected:
    platform::sim::Desktop m_desktop;
};

// --- the refusals of a registry file

struct RefusalCase {
    const char* what;
    // A std::string and not a C string, because the UTF-16 cases and the zero-byte case hold zeros
    // in the middle.
    std::string bytes;
    settings::ImportFault fault;
    // Counted from 1. It is 0 where the fault belongs to the file as a whole: an odd UTF-16
    // length, an empty file or a missing value.
    int line;
    const char* sentence; // as users read it
    // Null where the marked form is just the sentence between one pair of marks. It is spelled out
    // only where entries nest, as in the list of value names, which is joined from entries two at
    // a time and so opens several marks in a row.
    const char* marked;   // with the table marked, where entries are inserted; else "[[sentence]]"
};

using settings::ImportFault;

std::vector<RefusalCase> RefusalCases() {
    // The bytes FF FE are the little-endian mark. The odd-length case adds a single byte to this,
    // leaving half a unit at the end.
    const std::string utf16 = "\xFF\xFE" + Utf16(kFile);
    // Must repeat kFile character for character up to "Pro" in the executable's name, because the
    // rest is found by this string's length alone. If the two drift apart, the lone surrogate
    // lands elsewhere and characters are lost or doubled.
    const std::string beforeExe = "Windows Registry Editor Version 5.00\r\n\r\n"
                                  "[HKEY_CURRENT_USER\\Software\\Quorvane Software\\Kelvara\\Pro "
                                  "Tools Location]\r\n\"Program Folder\"=\"D:\\\\Avid\\\\Pro "
                                  "Tools\\\\\"\r\n\"Program Executable\"=\"Pro";
    // Starts with the "T" that follows "Pro". With the bytes 00 D8 put between the two parts, the
    // unit D800 is followed by an ordinary letter and not by the second half of a pair, so it
    // stands alone.
    const std::string afterExe(kFile + beforeExe.size());
    return {
        {"invalid UTF-8 after a UTF-8 mark", "\xEF\xBB\xBF" + Replaced("LE.exe", "\xFF.exe"),
         ImportFault::kNotUtf8, 5, "the line is not valid UTF-8, though the rest of the file is",
         nullptr},
        {"a zero byte", Replaced("LE.exe", std::string("\0.exe", 5)), ImportFault::kZeroCharacter,
         5, "the file holds a zero character: it is not a text file", nullptr},
        {"omega in UTF-8 on code page 1252", Replaced("LE.exe", "\xCE\xA9.exe"),
         ImportFault::kNotInCodePage, 5,
         "the line holds U+03A9, a character that this machine's ANSI code page cannot hold, so "
         "Kelvara could not use it",
         nullptr},
        {"a lone surrogate in UTF-16",
         "\xFF\xFE" + Utf16(beforeExe) + std::string("\x00\xD8", 2) + Utf16(afterExe),
         ImportFault::kLoneSurrogate, 5,
         "the line holds U+D800, half of a UTF-16 pair without its other half, which is no "
         "character, so Kelvara could not use it",
         nullptr},
        {"no line end", Replaced("00000001\r\n\r\n", "00000001"), ImportFault::kNoLineEnd, 7,
         "the last line has no line end: the file is cut short", nullptr},
        {"UTF-16 of odd length", utf16 + "A", ImportFault::kOddUtf16, 0,
         "the file is UTF-16 with an odd number of bytes: it is cut short", nullptr},
        {"UTF-16 big-endian", "\xFE\xFF" + Utf16(kFile), ImportFault::kBigEndian, 1,
         "the file is UTF-16 big-endian, which no Windows tool writes for the registry; save it "
         "as UTF-16 LE (\"Unicode\"), UTF-8 or ANSI",
         nullptr},
        {"stray text", Replaced("\"Maximize\"", "Maximize"), ImportFault::kNotRegistryLine, 7,
         "not a line the registry editor writes", nullptr},
        {"another header", Replaced("Windows Registry Editor Version 5.00", "REGEDIT5"),
         ImportFault::kWrongHeader, 1,
         "the first line must be \"Windows Registry Editor Version 5.00\" or \"REGEDIT4\"",
         nullptr},
        {"a key deleted", Replaced("\r\n\r\n[", "\r\n\r\n[-HKEY_CURRENT_USER\\Software]\r\n["),
         ImportFault::kDeletesKey, 3, "the file deletes a key; only Kelvara's values are imported",
         nullptr},
        {"a key not closed", Replaced("Location]", "Location"), ImportFault::kKeyNotClosed, 3,
         "the key's name has no closing \"]\" (cut short?)", nullptr},
        {"another launcher's key", Replaced("Software\\Kelvara\\", "Software\\Studio\\"),
         ImportFault::kOtherKey, 3,
         "the file names a key other than Kelvara's own, [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]",
         nullptr},
        {"a default value", Replaced("\"Maximize\"=dword:00000001", "@=\"x\""),
         ImportFault::kDefaultValue, 7, "the file sets a key's default value; Kelvara has none",
         nullptr},
        {"a name not closed", Replaced("\"Maximize\"=", "\"Maximize="), ImportFault::kNameNotClosed,
         7, "the value's name has no closing quote (cut short?)", nullptr},
        {"another value", Replaced("\"Maximize\"", "\"Debugger\""), ImportFault::kUnknownName, 7,
         "Kelvara has no value of this name; it takes \"Program Folder\", \"Program Executable\", "
         "\"Program Delay\" and \"Maximize\"",
         "[[Kelvara has no value of this name; it takes [[[[[[[[\"Program Folder\"]], "
         "[[\"Program Executable\"]]]], [[\"Program Delay\"]]]] and [[\"Maximize\"]]]]]]"},
        {"a value before the key", Replaced("\r\n\r\n[", "\r\n\"Maximize\"=dword:00000001\r\n["),
         ImportFault::kBeforeKey, 2,
         "the value comes before the key [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]",
         nullptr},
        {"a value under a key above",
         Replaced("\r\n\r\n[", "\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quorvane "
                               "Software]\r\n\"Maximize\"=dword:0\r\n["),
         ImportFault::kOutsideKey, 4,
         "the value is not under Kelvara's key [HKEY_CURRENT_USER\\Software\\Quorvane "
         "Software\\Kelvara\\Pro Tools Location]",
         nullptr},
        {"a value twice", Replaced("\"Maximize\"=dword:00000001", "\"Program Delay\"=dword:1"),
         ImportFault::kSetTwice, 7, "the value is set a second time", nullptr},
        {"no equals sign", Replaced("\"Maximize\"=", "\"Maximize\" "), ImportFault::kNoEquals, 7,
         "an \"=\" must follow the value's name", nullptr},
        {"a value deleted", Replaced("\"Maximize\"=dword:00000001", "\"Maximize\"=-"),
         ImportFault::kDeletesValue, 7, "the file deletes a value; only values are set", nullptr},
        {"the folder as a number", Replaced("\"D:\\\\Avid\\\\Pro Tools\\\\\"", "dword:00000001"),
         ImportFault::kNotString, 4,
         "wrong type: \"Program Folder\" is a string (REG_SZ), written in quotes or as hex(1):",
         nullptr},
        {"the delay as a string", Replaced("dword:0000000c", "\"12\""), ImportFault::kNotNumber, 6,
         "wrong type: \"Program Delay\" is a number (REG_DWORD), written as dword:hhhhhhhh",
         nullptr},
        {"a string not closed", Replaced("\"ProToolsLE.exe\"", "\"ProToolsLE.exe"),
         ImportFault::kStringNotClosed, 5,
         "the string is not closed where the line ends (cut short?)", nullptr},
        {"a bad hexadecimal pair", Replaced("\"ProToolsLE.exe\"", "hex(1):41,0g"),
         ImportFault::kHexNotPairs, 5, "the hexadecimal data is not pairs of digits between commas",
         nullptr},
        {"hex(1) of odd length", Replaced("\"ProToolsLE.exe\"", "hex(1):41,00,42"),
         ImportFault::kHexNotText, 5,
         "the string is no UTF-16 text this machine's ANSI code page can hold, so Kelvara could "
         "not use it",
         nullptr},
        {"a short dword", Replaced("dword:0000000c", "dword:0c"), ImportFault::kDwordDigits, 6,
         "a dword needs exactly eight hexadecimal digits (cut short?)", nullptr},
        {"hex(4) of three bytes", Replaced("dword:0000000c", "hex(4):0c,00,00"),
         ImportFault::kHex4Bytes, 6, "a hex(4): number needs exactly four bytes", nullptr},
        {"an empty file", "", ImportFault::kEmpty, 0, "the file is empty", nullptr},
        {"a continuation at the very end",
         Replaced("dword:00000001\r\n\r\n", "hex(4):01,00,\\\r\n"), ImportFault::kValueCutShort, 7,
         "the value goes on past the end of the file (cut short?)", nullptr},
        {"a value missing", Replaced("\"Program Delay\"=dword:0000000c\r\n", ""),
         ImportFault::kMissingValue, 0,
         "the file has no \"Program Delay\" value: it is incomplete or cut short", nullptr},
    };
}

TEST_F(SharedTexts, EveryRefusalOfARegistryFileIsOneEntryWithItsInserts) {
    for (const RefusalCase& c : RefusalCases()) {
        SCOPED_TRACE(c.what);
        // Both are made anew for each case, so that nothing an earlier refusal filled in can pass
        // for this one's.
        settings::Effective values;
        settings::ImportRefusal refusal;
        // The size is passed along, so a zero byte does not end the input early. A file that is
        // accepted stops the whole test here, since without a refusal there is no text to compare.
        ASSERT_FALSE(
            settings::ParseImport(c.bytes.data(), c.bytes.size(), "Kelvara", &values, &refusal));
        // Fault and line are checked apart from the wording, so a failure shows whether the parser
        // or the text is off.
        EXPECT_EQ(refusal.fault, c.fault);
        EXPECT_EQ(refusal.line, c.line);

        m_desktop.markTexts = false;
        EXPECT_EQ(setup::ImportRefusalText(refusal, "Kelvara").GetString(),
                  std::string(c.sentence));
        m_desktop.markTexts = true;
        std::string marked = setup::ImportRefusalText(refusal, "Kelvara").GetString();
        // Without a marked form of its own, the case expects exactly one pair of marks around the
        // plain sentence.
        EXPECT_EQ(marked, c.marked ? std::string(c.marked) : "[[" + std::string(c.sentence) + "]]");
        EXPECT_TRUE(IsOneMarkedEntry(marked)) << marked;
        // Marking may add marks and nothing else. A sentence that ends in a key's "]" ends in
        // "]]]" when marked; taking out one pair leaves the "]" that belongs to it.
        EXPECT_EQ(WithoutMarks(marked), c.sentence);
    }
}

// The table above holds a file for every fault the reader and the parser know, so a fault added
// without its case (and its entry) shows here.
TEST_F(SharedTexts, EveryFaultHasItsCase) {
    const std::vector<RefusalCase> cases = RefusalCases();
    // Walks the faults by number, so they must run from 1 to kLastImportFault without gaps, and
    // that constant must name the highest. A fault numbered after it would not be visited.
    for (int i = 1; i <= static_cast<int>(settings::kLastImportFault); ++i) {
        auto fault = static_cast<ImportFault>(i);
        int found = 0;
        for (const RefusalCase& c : cases)
            found += c.fault == fault ? 1 : 0;
        // Exactly one: a second case for the same fault fails here just as a missing one does.
        EXPECT_EQ(found, 1) << "fault " << i;
    }
}

// No fault renders empty or with an insertion point left open, whatever it carries.
TEST_F(SharedTexts, EveryFaultHasAnEntry) {
    for (int i = 1; i <= static_cast<int>(settings::kLastImportFault); ++i) {
        settings::ImportRefusal refusal;
        // The number, not a parsed file, picks the fault, so the entry is reached without input
        // that provokes it. The line, character and name are filled for each fault, whether or not
        // its sentence uses them.
        refusal.fault = static_cast<ImportFault>(i);
        refusal.line = 3;
        refusal.character = 0x3A9;
        refusal.name = "Maximize";
        std::string text = setup::ImportRefusalText(refusal, "Kelvara").GetString();
        EXPECT_FALSE(text.empty()) << "fault " << i;
        // A "%" left in the text is taken for an insertion point that was not filled, so the
        // values set above must not contain one.
        EXPECT_EQ(text.find("%"), std::string::npos) << "fault " << i << ": " << text;
    }
    // A refusal as constructed, with no fault set, has to give no text at all.
    settings::ImportRefusal none;
    EXPECT_EQ(setup::ImportRefusalText(none, "Kelvara").GetString(), std::string());
}

// The whole refusal as the programs frame it: the place, the line and the reason, each an
// entry of its own.
TEST_F(SharedTexts, AnImportRefusalIsFramedByEntries) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* marked;
    };
    // The three cases are the three shapes of the frame. A line that begins with a quote is
    // inserted as it stands; a line that does not is wrapped by an entry that adds the quotes,
    // hence the extra marks around it; and a fault of the whole file leaves out the line's number
    // and text.
    const Case cases[] = {
        {"a value's line, set apart by its own quotes",
         Replaced("\"Maximize\"=dword:00000001", "\"Maximize\"=-"),
         "[[refused D:\\in.reg, line 7, \"Maximize\"=-: [[the file deletes a value; only values "
         "are set]]; nothing was applied]]"},
        {"any other line, put in quotes", Replaced("\"Maximize\"", "Maximize"),
         "[[refused D:\\in.reg, line 7, [[\"Maximize=dword:00000001\"]]: [[not a line the "
         "registry editor writes]]; nothing was applied]]"},
        {"the file as a whole", "",
         "[[refused D:\\in.reg: [[the file is empty]]; nothing was applied]]"},
    };
    m_desktop.markTexts = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_desktop.AddFile("D:\\in.reg", platform::sim::Bytes(c.bytes));
        setup::ImportResult result = setup::ImportFromFile("Kelvara", "D:\\in.reg");
        // Only a refused import is framed with this sentence, so any other status ends the test
        // before the text is compared.
        ASSERT_EQ(result.status, setup::ImportStatus::kRefused);
        std::string text = setup::ImportFailureText(result, "Kelvara", "D:\\in.reg").GetString();
        EXPECT_EQ(text, c.marked);
        EXPECT_TRUE(IsOneMarkedEntry(text)) << text;
    }
}

// --- why a write failed

TEST_F(SharedTexts, EveryWriteFailureIsOneEntry) {
    using platform::FileStatus;
    struct Case {
        FileStatus status;
        const char* sentence;
    };
    // Holds one row for each status, success included, so that WhyNotWritten has words for
    // whatever value it gets.
    const Case cases[] = {
        {FileStatus::kOk, "it was written"},
        {FileStatus::kNotFound, "its folder does not exist"},
        {FileStatus::kDenied, "access is denied"},
        {FileStatus::kReadOnly, "the file is read-only; clear its read-only attribute first"},
        {FileStatus::kInUse, "another program has the file open; try again when it is closed"},
        {FileStatus::kExists,
         "no free temporary name beside it (remove the old *.tmp files there)"},
        {FileStatus::kIsFolder, "it is a folder"},
        {FileStatus::kDiskFull, "the disk is full"},
        {FileStatus::kFailed, "the system refused the write"},
    };
    // The count works only while kFailed is the last status and the numbering starts at 0 without
    // gaps: nine rows against kFailed + 1. A status added before kFailed raises the right side and
    // fails here until it gets a row.
    ASSERT_EQ(sizeof cases / sizeof cases[0], static_cast<std::size_t>(FileStatus::kFailed) + 1)
        << "a status without its case";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        m_desktop.markTexts = false;
        EXPECT_EQ(setup::WhyNotWritten(c.status).GetString(), std::string(c.sentence));
        m_desktop.markTexts = true;
        // These reasons contain no further entries, so the marked form is the plain sentence with
        // one pair around it. Inside a longer sentence they bring that pair along.
        EXPECT_EQ(setup::WhyNotWritten(c.status).GetString(),
                  "[[" + std::string(c.sentence) + "]]");
    }
    m_desktop.markTexts = true;
    // The path is inserted twice, as the subject and in the command to type, and both must come
    // out the same.
    EXPECT_EQ(setup::FolderInPlaceText("C:\\ProToolsScrn.grb").GetString(),
              std::string("[[C:\\ProToolsScrn.grb is a folder, not a placement file. Any user may "
                          "make a folder at the root of C:, and Kelvara never removes one: an "
                          "administrator (or the user who made it) must remove it (rd "
                          "C:\\ProToolsScrn.grb), then capture again]]"));
    EXPECT_EQ(setup::CaptureRefusalText(CaptureRefusal::kMinimised).GetString(),
              std::string("[[the Pro Tools window is minimised: restore it and put it where it "
                          "belongs first]]"));
    // Having no refusal gives an empty text even with marking on, not an empty pair of marks.
    EXPECT_EQ(setup::CaptureRefusalText(CaptureRefusal::kNone).GetString(), std::string());
}

// Each end of the placement step, worded: the outer sentence, and the reason inside it, entries.
TEST_F(SharedTexts, EveryEndOfThePlacementStepIsMadeOfEntries) {
    using placement_step::Failure;
    using placement_step::Outcome;
    using placement_step::Purpose;
    using placement_step::RecordCheck;
    using placement_step::Result;
    // Sets only what most cases need. The record check, the purpose, the write status and the size
    // keep their defaults, and the outcomes below change the one or two that their sentence
    // depends on.
    auto make = [](Result result, Failure failure, unsigned long error = 0) {
        Outcome outcome;
        outcome.result = result;
        outcome.failure = failure;
        outcome.error = error;
        return outcome;
    };
    struct Case {
        const char* what;
        Outcome outcome;
        const char* marked;
    };
    Outcome written = make(Result::kWritten, Failure::kNone);
    written.size = 220;
    // For a refused placement the reason comes from the record check, so the same result and
    // failure give different inner sentences.
    Outcome hidden = make(Result::kFailed, Failure::kRefusedSet);
    hidden.check = RecordCheck::kHidden;
    Outcome offDesktop = make(Result::kFailed, Failure::kRefusedSet);
    offDesktop.check = RecordCheck::kOffDesktop;
    // The purpose changes only the outer sentence, from "Not captured" to "Not removed"; the
    // reason inside does not depend on it here.
    offDesktop.purpose = Purpose::kRemoval;
    // This check has no sentence of its own and falls back to the general one, "the placement
    // cannot be stored".
    Outcome wrongLength = make(Result::kFailed, Failure::kRefusedSet);
    wrongLength.check = RecordCheck::kWrongLength;
    // The deepest nesting in the table: the outcome, "cannot write it" and the write status's own
    // reason. The text after "denied" closes two entries with a run of four, and the outer one
    // closes at the end. The reason comes from the write status; the error number does not show in
    // the text.
    Outcome denied = make(Result::kFailed, Failure::kWriteFailed, 18);
    denied.write = platform::FileStatus::kDenied;
    // The error number reaches the user only for the unexpected code, as 99. The numbers given for
    // the cancelled, folder and refused cases must not appear in their sentences.
    const Case cases[] = {
        {"written", written, "[[Wrote C:\\ProToolsScrn.grb (220 bytes).]]"},
        {"cancelled", make(Result::kCancelled, Failure::kNone, 1223),
         "[[The administrator's approval was cancelled: C:\\ProToolsScrn.grb is unchanged.]]"},
        {"hidden", hidden,
         "[[Not captured: [[the Pro Tools window is hidden: show it and put it where it belongs "
         "first]]. C:\\ProToolsScrn.grb is unchanged.]]"},
        {"off its desktop, on removal", offDesktop,
         "[[Not removed: [[the placement lies on no monitor of the desktop it was captured on, or "
         "is too small to see]]. C:\\ProToolsScrn.grb is unchanged.]]"},
        {"any other refusal", wrongLength,
         "[[Not captured: [[the placement cannot be stored]]. C:\\ProToolsScrn.grb is "
         "unchanged.]]"},
        {"a folder in place", make(Result::kFailed, Failure::kFolderInPlace, 22),
         "[[Not captured: [[C:\\ProToolsScrn.grb is a folder, not a placement file. Any user may "
         "make a folder at the root of C:, and Kelvara never removes one: an administrator (or the "
         "user who made it) must remove it (rd C:\\ProToolsScrn.grb), then capture again]]. "
         "C:\\ProToolsScrn.grb is unchanged.]]"},
        {"refused by the step", make(Result::kFailed, Failure::kStepRefused, 2),
         "[[Not captured: [[the step refused the placement it was given]]. C:\\ProToolsScrn.grb "
         "is unchanged.]]"},
        {"denied", denied,
         "[[Not captured: [[cannot write it: [[access is denied]]]]. C:\\ProToolsScrn.grb is "
         "unchanged.]]"},
        {"an unexpected code", make(Result::kFailed, Failure::kUnexpectedExit, 99),
         "[[Not captured: [[the step ended with the unexpected code 99]]. C:\\ProToolsScrn.grb is "
         "unchanged.]]"},
    };
    m_desktop.markTexts = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = setup::PlacementStepText(c.outcome).GetString();
        EXPECT_EQ(text, c.marked);
        EXPECT_TRUE(IsOneMarkedEntry(text)) << text;
    }
    // Not started: the system's message is an insert, whatever it says.
    std::string notStarted =
        setup::PlacementStepText(make(Result::kFailed, Failure::kNotStarted, 2)).GetString();
    EXPECT_TRUE(IsOneMarkedEntry(notStarted)) << notStarted;
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix. The comparison stops where the system's message begins, and the check above covers
    // the end of the text.
    EXPECT_EQ(notStarted.rfind("[[Cannot start the step that writes C:\\ProToolsScrn.grb as "
                               "administrator: ",
                               0),
              0u)
        << notStarted;
}

// --- the programs found

// An entry found is one sentence: its edition, version and path are inserts, and a missing
// version is an entry of its own; shortened, only the path gives way.
TEST_F(SharedTexts, AProgramFoundIsOneEntry) {
    FoundPrograms found;
    const std::uint16_t version[4] = {24, 3, 0, 1};
    found.Offer("C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe", platform::PathKind::kFile,
                version);
    // A null version stands for a program without one. The edition "LE" in the expected text can
    // come only from the path, as nothing else passed here carries it.
    found.Offer("D:\\LE\\ProToolsLE.exe", platform::PathKind::kFile, nullptr);
    // Stops the test unless both programs were taken, since the lines below read entries 0 and 1.
    ASSERT_EQ(found.Count(), 2);
    m_desktop.markTexts = true;
    EXPECT_EQ(std::string(setup::FoundProgramText(found.At(0)).GetString()),
              "[[Pro Tools 24.3.0.1: C:\\Program Files\\Avid\\Pro Tools\\ProTools.exe]]");
    EXPECT_EQ(std::string(setup::FoundProgramText(found.At(1)).GetString()),
              "[[Pro Tools LE [[no version]]: D:\\LE\\ProToolsLE.exe]]");
    // The marks count as the row's characters here, as a longer sentence's words would.
    EXPECT_EQ(std::string(setup::FoundProgramShortText(found.At(0), 57).GetString()),
              "[[Pro Tools 24.3.0.1: C:\\Program Files\\...\\ProTools.exe]]");
}

} // namespace
