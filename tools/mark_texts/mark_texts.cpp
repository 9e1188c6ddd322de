// mark_texts: copies a program and puts every entry of its string tables between "[[" and "]]",
// so that a test run of the copy shows which texts came from the table: whatever a user sees
// outside the marks was written in code. An entry's inserts (%1 ...) stay inside it as they are,
// so the program fills them in unchanged; an empty entry stays empty (a table that lacks it).
//
//   mark_texts.exe FROM TO [FROM TO]...
//
// Each TO (its folder made when missing) is replaced by a copy of FROM whose string-table blocks,
// in every language a block has, carry the marked entries. The copy is read back afterwards: every
// entry must be the marked one. Prints one line per program ("TO: N entries in M blocks"); exit
// status 0 when every program was marked, 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// One block of the table as stored: sixteen entries, each a length and that many UTF-16 units.
struct Block {
    WORD name = 0;
    WORD language = 0;
    std::vector<std::wstring> entries;
};

constexpr int kEntriesPerBlock = 16;
const wchar_t kOpen[] = L"[[";
const wchar_t kClose[] = L"]]";

void Complain(const std::wstring& what) {
    std::fwprintf(stderr, L"mark_texts: %ls\n", what.c_str());
}

// The module loaded as data only, freed when this goes.
class DataModule {
public:
    explicit DataModule(const std::wstring& path)
        : m_module(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
    ~DataModule() {
        if (m_module)
            FreeLibrary(m_module);
    }
    DataModule(const DataModule&) = delete;
    DataModule& operator=(const DataModule&) = delete;
    HMODULE Get() const { return m_module; }

private:
    HMODULE m_module;
};

bool ParseBlock(const WORD* units, size_t count, Block* block) {
    size_t at = 0;
    for (int i = 0; i < kEntriesPerBlock; ++i) {
        if (at >= count)
            return false;
        size_t length = units[at++];
        if (at + length > count)
            return false;
        block->entries.emplace_back(reinterpret_cast<const wchar_t*>(units + at), length);
        at += length;
    }
    return true;
}

struct Reading {
    HMODULE module;
    WORD name;
    std::vector<Block>* blocks;
    bool ok;
};

BOOL CALLBACK OnLanguage(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language,
                         LONG_PTR param) {
    auto* reading = reinterpret_cast<Reading*>(param);
    Block block;
    block.name = reading->name;
    block.language = language;
    HRSRC found = FindResourceExW(module, type, name, language);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    DWORD size = found ? SizeofResource(module, found) : 0;
    if (!bytes || !ParseBlock(static_cast<const WORD*>(bytes), size / sizeof(WORD), &block)) {
        Complain(L"string block " + std::to_wstring(block.name) + L" (language " +
                 std::to_wstring(language) + L") cannot be read");
        reading->ok = false;
        return FALSE;
    }
    reading->blocks->push_back(block);
    return TRUE;
}

BOOL CALLBACK OnName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
    auto* reading = reinterpret_cast<Reading*>(param);
    if (!IS_INTRESOURCE(name)) {
        Complain(L"a string block with a name instead of a number");
        reading->ok = false;
        return FALSE;
    }
    reading->name = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name));
    EnumResourceLanguagesW(module, type, name, OnLanguage, param);
    return reading->ok ? TRUE : FALSE;
}

// Every block of the program's string tables, in every language; false when one is unreadable.
bool ReadBlocks(const std::wstring& path, std::vector<Block>* blocks) {
    DataModule module(path);
    if (!module.Get()) {
        Complain(L"cannot load " + path + L" (error " + std::to_wstring(GetLastError()) + L")");
        return false;
    }
    Reading reading = {module.Get(), 0, blocks, true};
    if (!EnumResourceNamesW(module.Get(), MAKEINTRESOURCEW(6), OnName,
                            reinterpret_cast<LONG_PTR>(&reading)) &&
        GetLastError() != ERROR_RESOURCE_TYPE_NOT_FOUND && reading.ok) {
        Complain(path + L" has no string table to read (error " + std::to_wstring(GetLastError()) +
                 L")");
        return false;
    }
    return reading.ok;
}

std::wstring Marked(const std::wstring& entry) {
    return entry.empty() ? entry : kOpen + entry + kClose;
}

std::vector<WORD> Serialised(const Block& block) {
    std::vector<WORD> units;
    for (const std::wstring& entry : block.entries) {
        units.push_back(static_cast<WORD>(entry.size()));
        units.insert(units.end(), entry.begin(), entry.end());
    }
    return units;
}

bool WriteBlocks(const std::wstring& path, const std::vector<Block>& marked) {
    HANDLE update = BeginUpdateResourceW(path.c_str(), FALSE);
    if (!update) {
        Complain(L"cannot update " + path + L" (error " + std::to_wstring(GetLastError()) + L")");
        return false;
    }
    for (const Block& block : marked) {
        std::vector<WORD> units = Serialised(block);
        if (!UpdateResourceW(update, MAKEINTRESOURCEW(6), MAKEINTRESOURCEW(block.name),
                             block.language, units.data(),
                             static_cast<DWORD>(units.size() * sizeof(WORD)))) {
            Complain(L"cannot replace string block " + std::to_wstring(block.name) + L" of " +
                     path + L" (error " + std::to_wstring(GetLastError()) + L")");
            EndUpdateResourceW(update, TRUE);
            return false;
        }
    }
    if (!EndUpdateResourceW(update, FALSE)) {
        Complain(L"cannot write " + path + L" (error " + std::to_wstring(GetLastError()) + L")");
        return false;
    }
    return true;
}

// The copy holds exactly the marked blocks: the same blocks and languages, each entry marked.
bool SameBlocks(const std::vector<Block>& expected, const std::vector<Block>& actual) {
    if (expected.size() != actual.size())
        return false;
    for (size_t i = 0; i < expected.size(); ++i)
        if (expected[i].name != actual[i].name || expected[i].language != actual[i].language ||
            expected[i].entries != actual[i].entries)
            return false;
    return true;
}

bool MarkProgram(const std::wstring& from, const std::wstring& to) {
    std::vector<Block> blocks;
    if (!ReadBlocks(from, &blocks))
        return false;
    if (blocks.empty()) {
        Complain(from + L" has no string table");
        return false;
    }
    size_t slash = to.find_last_of(L"\\/");
    if (slash != std::wstring::npos)
        CreateDirectoryW(to.substr(0, slash).c_str(), nullptr); // one level, where it is missing
    if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) {
        Complain(L"cannot copy " + from + L" to " + to + L" (error " +
                 std::to_wstring(GetLastError()) + L")");
        return false;
    }
    size_t entries = 0;
    std::vector<Block> marked = blocks;
    for (Block& block : marked)
        for (std::wstring& entry : block.entries) {
            entries += entry.empty() ? 0 : 1;
            entry = Marked(entry);
        }
    if (!WriteBlocks(to, marked))
        return false;
    std::vector<Block> written;
    if (!ReadBlocks(to, &written) || !SameBlocks(marked, written)) {
        Complain(to + L" does not read back as the marked copy");
        return false;
    }
    std::wprintf(L"%ls: %zu entries in %zu blocks\n", to.c_str(), entries, marked.size());
    return true;
}

} // namespace

// The C runtime's entry point for a UTF-16 command line, named as it requires.
int wmain(int argc, wchar_t** argv) { // NOLINT(readability-identifier-naming)
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: mark_texts FROM TO [FROM TO]...\n");
        return 2;
    }
    bool ok = true;
    for (int i = 1; i + 1 < argc; i += 2)
        ok = MarkProgram(argv[i], argv[i + 1]) && ok;
    std::fflush(stdout);
    return ok ? 0 : 1;
}
