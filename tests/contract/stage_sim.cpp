// The contract cases' stage on the simulated desktop: a fresh desktop for each case.
#include <string>

#include "platform/sim/desktop.h"
#include "tests/contract/dialog_ids.h"
#include "tests/contract/stage.h"

namespace contract {

struct Stage::Backend {
    platform::sim::Desktop desktop;
};

Stage::Stage() : m_backend(std::make_unique<Backend>()) {
    m_backend->desktop.AddFolder("C:\\Contract");
}

Stage::~Stage() = default;

std::string Stage::Folder() {
    return "C:\\Contract\\";
}

void Stage::WriteFile(const std::string& path, const std::string& bytes) {
    m_backend->desktop.AddFile(path, platform::sim::Bytes(bytes));
}

void Stage::MakeFolder(const std::string& path) {
    m_backend->desktop.AddFolder(path);
}

std::string Stage::ProgramWithVersion() {
    std::string program = Folder() + "versioned.exe";
    m_backend->desktop.AddFile(program, platform::sim::Bytes("MZ"));
    m_backend->desktop.File(program)->version = {23, 12, 0, 105};
    return program;
}

void Stage::HoldWithoutSharing(const std::string& path) {
    if (platform::sim::SimFile* file = m_backend->desktop.File(path))
        file->locked = true;
}

void Stage::HoldForWriting(const std::string& path) {
    if (platform::sim::SimFile* file = m_backend->desktop.File(path))
        ++file->writers;
}

HWND Stage::ShowWindowOfClass(const char* className, Shown how) {
    HWND window = m_backend->desktop.AddWindow(className);
    // The simulation keeps a window's state as the show command it was last given.
    m_backend->desktop.Window(window)->current.showCmd = how == Shown::kMinimised ? 6
                                                         : how == Shown::kHidden  ? 0
                                                                                  : 1;
    return window;
}

std::string Stage::ProgramThatExits() {
    std::string program = Folder() + "exits.exe";
    m_backend->desktop.AddFile(program, platform::sim::Bytes("MZ"));
    m_backend->desktop.elevatedProgram = [](const std::string& parameters) -> unsigned long {
        return parameters.rfind("--exit ", 0) == 0 ? std::stoul(parameters.substr(7)) : 255;
    };
    return program;
}

void Stage::WriteMachineDword(const std::string& keyPath, const char* name, std::uint32_t value) {
    m_backend->desktop.SetMachineDword(keyPath, name, value);
}

bool Stage::ReadAccessibleText(HWND control, std::string* name, std::string* description) {
    platform::sim::Control* found = m_backend->desktop.ControlOf(control);
    if (!found)
        return false;
    *name = found->accName;
    *description = found->accDescription;
    return true;
}

UINT Stage::DialogTemplate() {
    using platform::sim::ControlKind;
    m_backend->desktop.templates[IDD_CONTRACT] =
        platform::sim::DialogTemplate{"Contract",
                                      {{IDC_FIRST, ControlKind::kButton, "First", true},
                                       {IDC_SECOND, ControlKind::kButton, "Second", true},
                                       {IDC_PICTURE, ControlKind::kPicture, "", true}}};
    return IDD_CONTRACT;
}

} // namespace contract
