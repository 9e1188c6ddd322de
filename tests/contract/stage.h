// What a contract case needs that the platform layer does not do itself: a folder to work in,
// files made as another program would make them, windows of another program. Each backend builds
// its stage its own way (stage_sim.cpp, stage_win32.cpp); the cases and their answers are shared.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/types.h"

namespace contract {

enum class Shown { kNormal, kMinimised, kHidden };

class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // An existing folder for the case's files, ending in a backslash; emptied between cases.
    std::string Folder();
    void WriteFile(const std::string& path, const std::string& bytes);
    void MakeFolder(const std::string& path);
    // A program whose version block gives the file version kProgramVersion.
    std::string ProgramWithVersion();
    static constexpr const char kProgramVersion[] = "23.12.0.105";
    // Opens the file as another program that shares it with no one, until the stage ends.
    void HoldWithoutSharing(const std::string& path);
    // Opens the file for writing as another program that lets others read and write it too.
    void HoldForWriting(const std::string& path);
    // A top-level window of a class of its own, shown the given way.
    HWND ShowWindowOfClass(const char* className, Shown how);
    // A program that, started with the parameters "--exit N", ends with the exit code N.
    std::string ProgramThatExits();
    // A number under HKEY_LOCAL_MACHINE\<keyPath> (64-bit view), written as an administrator
    // would; the key is removed again when the stage ends.
    void WriteMachineDword(const std::string& keyPath, const char* name, std::uint32_t value);
    // The id of the dialog template in dialog_ids.h, ready for CDialog::DoModal.
    UINT DialogTemplate();
    // A control's name and description as the accessibility API gives them to a screen reader;
    // false when it gives no object.
    bool ReadAccessibleText(HWND control, std::string* name, std::string* description);

private:
    struct Backend;
    std::unique_ptr<Backend> m_backend;
};

} // namespace contract
