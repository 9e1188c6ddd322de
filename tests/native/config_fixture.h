// KelvaraConfig run on a fresh simulated desktop: one command, its exit status and its output.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "config/config_app.h"
#include "model/placement_record.h"
#include "platform/sim/desktop.h"
#include "tests/native/known_paths.h"

namespace testsupport {

constexpr const char kVendorKey[] = "Software\\Quorvane Software";
// The line after a complaint about the command line.
constexpr const char kHelpPointer[] = "See KelvaraConfig --help for every command and option.\n";

inline PlacementRecord Placement(int left, int top, int right, int bottom, unsigned showCmd = 1) {
    PlacementRecord record{};
    record.length = 44;
    record.showCmd = showCmd;
    record.minX = record.minY = record.maxX = record.maxY = -1;
    record.left = left;
    record.top = top;
    record.right = right;
    record.bottom = bottom;
    return record;
}

inline std::vector<std::uint8_t> FileBytes(const PlacementRecord& record) {
    std::vector<std::uint8_t> bytes(kPlacementRecordSize);
    EncodePlacement(record, bytes.data());
    return bytes;
}

class ConfigRun : public ::testing::Test {
protected:
    ConfigRun() { m_desktop.modulePath = "C:\\Program Files\\Kelvara\\KelvaraConfig.exe"; }

    // Runs KelvaraConfig with these words after its name; output and error start empty.
    int Run(std::initializer_list<const char*> words) {
        std::vector<const char*> list(words);
        m_desktop.consoleOutput.clear();
        m_desktop.consoleError.clear();
        CConfigApp app(static_cast<int>(list.size()), list.data());
        return app.Run();
    }

    const std::string& Out() const { return m_desktop.consoleOutput; }
    const std::string& Err() const { return m_desktop.consoleError; }

    // The one line on standard error, without its line end; fails when there is not exactly one
    // (after a complaint about the command line, the pointer to the help may follow it; after
    // one about a value, the usage of its command).
    std::string ErrLine() const {
        const std::string& err = m_desktop.consoleError;
        std::size_t end = err.find('\n');
        EXPECT_NE(end, std::string::npos) << "no line on standard error";
        if (end == std::string::npos)
            return err;
        EXPECT_TRUE(end + 1 == err.size() || err.compare(end + 1, 7, "\nUsage:") == 0 ||
                    err.substr(end + 1) == kHelpPointer)
            << "more than one line on standard error: " << err;
        return err.substr(0, end);
    }

    std::vector<std::uint8_t> FileContent(const std::string& path) {
        platform::sim::SimFile* file = m_desktop.File(path);
        return file ? file->bytes : std::vector<std::uint8_t>{};
    }

    // Files whose name starts with that of path and that are not path itself: temporaries.
    std::vector<std::string> FilesBeside(const std::string& path) {
        std::vector<std::string> found;
        for (const std::string& name : m_desktop.FilePaths()) {
            if (name != platform::sim::Lower(path) &&
                name.rfind(platform::sim::Lower(path), 0) == 0)
                found.push_back(name);
        }
        return found;
    }

    void InstallProTools(const std::string& path) {
        m_desktop.AddFile(path, platform::sim::Bytes("MZ"));
    }

    platform::sim::Desktop m_desktop;
};

} // namespace testsupport
