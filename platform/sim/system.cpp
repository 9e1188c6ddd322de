// Process-wide services of the simulated desktop: code page, icons, shell, message boxes, files.
#include "platform/backend.h"
#include "platform/file.h"
#include "platform/sim/desktop.h"
#include "platform/system.h"

#include <cstring>

namespace {

HICON FakeIcon(UINT id) {
    return reinterpret_cast<HICON>(static_cast<std::uintptr_t>(0x7000 + id));
}

} // namespace

namespace platform {

void InitCommonControls() {}

bool IsLeadByte(unsigned char byte) {
    if (sim::Desktop::Current().codePage != 932)
        return false;
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

HICON LoadAppIcon(UINT id) {
    return FakeIcon(id);
}

int IconWidth() {
    return sim::Desktop::Current().iconWidth;
}

int IconHeight() {
    return sim::Desktop::Current().iconHeight;
}

HWND DesktopWindow() {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x10));
}

std::intptr_t ShellOpen(HWND owner, const char* file) {
    sim::Desktop& desktop = sim::Desktop::Current();
    desktop.shellCalls.push_back(sim::ShellCall{desktop.Now(), owner, file});
    std::string key = sim::Lower(file);
    std::intptr_t result = 2; // file not found
    auto scripted = desktop.shellResults.find(key);
    if (desktop.Fails(sim::Op::kShell))
        result = desktop.shellFailure;
    else if (scripted != desktop.shellResults.end())
        result = scripted->second;
    else if (desktop.File(file))
        result = 42;
    if (result > 32) {
        auto program = desktop.programs.find(key);
        if (program != desktop.programs.end()) {
            for (const sim::ProgramWindow& window : program->second) {
                sim::Millis created = desktop.Now() + window.after;
                sim::Millis destroyed =
                    window.lifetime == sim::kNever ? sim::kNever : created + window.lifetime;
                desktop.AddWindow(window.className, created, destroyed);
            }
        }
    }
    return result;
}

} // namespace platform

namespace backend {

CString ModulePath() {
    return sim::Desktop::Current().modulePath.c_str();
}

void SetQuietErrorMode() {}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    sim::Desktop& desktop = sim::Desktop::Current();
    desktop.messageBoxes.push_back(
        sim::MessageBoxShown{desktop.Now(), text, caption, owner, style});
    return IDOK;
}

} // namespace backend

bool CString::LoadString(UINT id) {
    auto& table = sim::Desktop::Current().stringTable;
    auto found = table.find(id);
    *this = found == table.end() ? "" : found->second.c_str();
    return !IsEmpty();
}

int AfxAccess(const char* path) {
    return sim::Desktop::Current().File(path) ? 0 : -1;
}

BOOL CFile::Open(const char* path, UINT, CFileException* error) {
    sim::SimFile* file = sim::Desktop::Current().File(path);
    if (sim::Desktop::Current().Fails(sim::Op::kFileOpen) || !file || file->folder ||
        file->locked) {
        if (error)
            error->m_cause = file ? 5 : 2;
        return FALSE;
    }
    m_hFile = file;
    ++sim::Desktop::Current().openFiles;
    m_strPath = path;
    m_position = 0;
    return TRUE;
}

bool CFile::Read(void* buffer, UINT count, UINT* bytesRead) {
    auto* file = static_cast<sim::SimFile*>(m_hFile);
    *bytesRead = 0;
    if (sim::Desktop::Current().Fails(sim::Op::kFileRead) || !file || file->readError)
        return false;
    std::size_t available = file->bytes.size() > m_position ? file->bytes.size() - m_position : 0;
    std::size_t n = count < available ? count : available;
    if (n)
        std::memcpy(buffer, file->bytes.data() + m_position, n);
    m_position += n;
    *bytesRead = static_cast<UINT>(n);
    return true;
}

void CFile::Close() {
    if (m_hFile)
        --sim::Desktop::Current().openFiles;
    m_hFile = nullptr;
}
