// Every stored value of the per-user settings, described once: its name, type, default, range,
// and the names the administrator's tools give it. The reader, the store, export and import,
// KelvaraConfig and the event reports go through kValues row by row; the administrative
// template (packaging/kelvara.admx) and the installer (packaging/kelvara.wxs) are held to it by
// tests/native/value_table_test.cpp. A new value is one row here and its field where a program
// shows it.
#pragma once

namespace settings {

inline constexpr const char kVendor[] = "Quorvane Software";
inline constexpr const char kSection[] = "Pro Tools Location";

inline constexpr const char kProgramFolder[] = "Program Folder";
inline constexpr const char kProgramExecutable[] = "Program Executable";
inline constexpr const char kProgramDelay[] = "Program Delay";
inline constexpr const char kMaximize[] = "Maximize";

inline constexpr const char kDefaultFolder[] = "C:\\Program Files\\Digidesign\\Pro Tools\\";
inline constexpr const char kDefaultExecutable[] = "ProTools.exe";
constexpr unsigned kDefaultDelay = 0;
// "Program Delay" as the launcher uses it: seconds to count down, the stored value held to 0..50
// (0 means: wait for the window instead). The value is stored unsigned; one above INT_MAX reads
// back negative and counts as 0.
constexpr int kMaxDelay = 50;
constexpr int ClampDelay(int stored) {
    return stored > kMaxDelay ? kMaxDelay : stored < 0 ? 0 : stored;
}
constexpr unsigned kDefaultMaximize = 0;

// How a value is stored.
enum class Kind {
    kText,   // REG_SZ, read up to its first zero byte
    kNumber, // a 4-byte REG_DWORD
};

// The stored values, in the order every program lists them. Keep kValueCount after the last.
enum class Id { kFolder, kExecutable, kDelay, kMaximize };
constexpr int kValueCount = static_cast<int>(Id::kMaximize) + 1;

// What a program may store for a value: the rule its input is checked by before any write.
enum class Rule {
    kFolder,     // a folder that, with the executable, passes the program rule (model/folder_rule)
    kExecutable, // ProTools.exe or ProToolsLE.exe, stored together with the folder
    kRange,      // a whole number from 0 to maxNumber
    kOnOff,      // 1 (on) or 0 (off); any other number reads as on
};

struct ValueRow {
    Id id;
    const char* name; // the value's name in the user's key and the policy's
    Kind kind;
    const char* defaultText; // Kind::kText
    unsigned defaultNumber;  // Kind::kNumber
    Rule rule;
    unsigned maxNumber;        // Rule::kRange
    const char* policy;        // the administrative template's policy that sets it
    const char* policyElement; // that policy's element holding it; null: the policy's own value
    const char* property;      // the installer's property that writes it to the policy's key
    const char* setWord;       // KelvaraConfig's `set` word for it
    const char* logWord;       // the launch log's word for it on a start's line
};

// clang-format off
inline constexpr ValueRow kValues[kValueCount] = {
    // id, name, kind, default text, default number, rule, largest number,
    // policy, policy element, installer property, `set` word, log word
    {Id::kFolder, kProgramFolder, Kind::kText, kDefaultFolder, 0, Rule::kFolder, 0,
     "ProgramFolder", "ProgramFolderText", "PROGRAM_FOLDER", "exe", "folder"},
    {Id::kExecutable, kProgramExecutable, Kind::kText, kDefaultExecutable, 0, Rule::kExecutable, 0,
     "ProgramExecutable", "ProgramExecutableText", "PROGRAM_EXECUTABLE", "exe", "executable"},
    {Id::kDelay, kProgramDelay, Kind::kNumber, "", kDefaultDelay, Rule::kRange, kMaxDelay,
     "ProgramDelay", "ProgramDelaySeconds", "PROGRAM_DELAY", "delay", "delay"},
    {Id::kMaximize, kMaximize, Kind::kNumber, "", kDefaultMaximize, Rule::kOnOff, 1,
     "Maximize", nullptr, "MAXIMIZE", "maximize", "maximize"},
};
// clang-format on

constexpr const ValueRow& RowOf(Id id) {
    return kValues[static_cast<int>(id)];
}
constexpr const char* NameOf(Id id) {
    return RowOf(id).name;
}

// The rows are in the order of Id: RowOf relies on it.
constexpr bool RowsInOrder() {
    for (int i = 0; i < kValueCount; ++i) {
        if (static_cast<int>(kValues[i].id) != i)
            return false;
    }
    return true;
}
static_assert(RowsInOrder(), "kValues must list the values in the order of Id");

// The program is the folder and the executable together: they are written as one.
inline constexpr Id kProgram[] = {Id::kFolder, Id::kExecutable};

} // namespace settings
