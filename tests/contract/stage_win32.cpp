// The contract cases' stage on Win32: files in a folder of the temporary folder, a handle held
// without sharing, and windows of a class registered here.
#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

#include "platform/picture_control.h"
#include "tests/contract/dialog_ids.h"
#include "tests/contract/stage.h"

namespace contract {
namespace {

// Deletes what an earlier case left in the folder, files and folders alike; the folder stays.
void EmptyFolder(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        std::string path = folder + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            EmptyFolder(path + "\\");
            ::RemoveDirectoryA(path.c_str());
        } else {
            ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            ::DeleteFileA(path.c_str());
        }
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
}

} // namespace

struct Stage::Backend {
    std::string folder;
    std::vector<HANDLE> held;
    std::vector<HWND> windows;
    std::vector<std::string> machineKeys;
};

Stage::Stage() : m_backend(std::make_unique<Backend>()) {
    char temp[MAX_PATH];
    DWORD length = ::GetTempPathA(sizeof temp, temp);
    m_backend->folder = std::string(temp, length) + "kelvara-contract\\";
    ::CreateDirectoryA(m_backend->folder.c_str(), nullptr);
    EmptyFolder(m_backend->folder);
}

Stage::~Stage() {
    for (HANDLE handle : m_backend->held)
        ::CloseHandle(handle);
    for (HWND window : m_backend->windows)
        ::DestroyWindow(window);
    for (const std::string& key : m_backend->machineKeys)
        ::RegDeleteKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), KEY_WOW64_64KEY, 0);
}

void Stage::WriteMachineDword(const std::string& keyPath, const char* name, std::uint32_t value) {
    HKEY key = nullptr;
    if (::RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_WRITE | KEY_WOW64_64KEY, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    DWORD data = value;
    ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    ::RegCloseKey(key);
    m_backend->machineKeys.push_back(keyPath);
}

std::string Stage::ProgramThatExits() {
    char path[MAX_PATH];
    DWORD length = ::GetModuleFileNameA(nullptr, path, sizeof path);
    return std::string(path, length); // win32_main.cpp answers "--exit N"
}

std::string Stage::Folder() {
    return m_backend->folder;
}

void Stage::WriteFile(const std::string& path, const std::string& bytes) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

void Stage::MakeFolder(const std::string& path) {
    ::CreateDirectoryA(path.c_str(), nullptr);
}

std::string Stage::ProgramWithVersion() {
    return ProgramThatExits(); // this program: contract.rc gives it its version block
}

void Stage::HoldWithoutSharing(const std::string& path) {
    m_backend->held.push_back(::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
}

void Stage::HoldForWriting(const std::string& path) {
    m_backend->held.push_back(::CreateFileA(path.c_str(), GENERIC_WRITE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

HWND Stage::ShowWindowOfClass(const char* className, Shown how) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcA;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    ::RegisterClassA(&windowClass);
    HWND window = ::CreateWindowA(className, "contract", WS_OVERLAPPEDWINDOW, 40, 60, 480, 320,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
    if (how != Shown::kHidden)
        ::ShowWindow(window, how == Shown::kMinimised ? SW_MINIMIZE : SW_SHOWNORMAL);
    m_backend->windows.push_back(window);
    return window;
}

UINT Stage::DialogTemplate() {
    CPictureCtrl::Register(); // the template's picture control
    return IDD_CONTRACT;      // in contract.rc
}

namespace {

std::string Narrow(BSTR text) {
    std::string out;
    if (!text)
        return out;
    int length = ::WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length > 1) {
        out.resize(static_cast<std::size_t>(length) - 1);
        ::WideCharToMultiByte(CP_ACP, 0, text, -1, &out[0], length, nullptr, nullptr);
    }
    ::SysFreeString(text);
    return out;
}

} // namespace

bool Stage::ReadAccessibleText(HWND control, std::string* name, std::string* description) {
    // IID_IAccessible, spelled out (see tests/settings_e2e).
    constexpr GUID kIidAccessible = {
        0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
    ::CoInitialize(nullptr);
    IAccessible* object = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                            kIidAccessible, reinterpret_cast<void**>(&object))) ||
        !object)
        return false;
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    object->get_accName(self, &text);
    *name = Narrow(text);
    text = nullptr;
    object->get_accDescription(self, &text);
    *description = Narrow(text);
    object->Release();
    return true;
}

} // namespace contract
