// Replacing a file through a temporary one: a failure at any step leaves the old file as it was
// and no temporary file behind.
#include "tests/native/config_fixture.h"

#include "platform/atomic_write.h"

namespace {

using namespace testsupport;
using platform::FileStatus;

const char kTarget[] = "D:\\Data\\target.bin";

class AtomicWrite : public ConfigRun {
protected:
    AtomicWrite() {
        m_desktop.AddFolder("D:\\Data");
        m_desktop.AddFile(kTarget, m_oldBytes);
    }

    FileStatus Write() {
        return platform::WriteFileAtomically(kTarget, m_newText.data(), m_newText.size());
    }

    void ExpectOldFileAloneAndNothingBeside() {
        EXPECT_EQ(FileContent(kTarget), m_oldBytes);
        EXPECT_EQ(FilesBeside(kTarget), std::vector<std::string>{});
        EXPECT_EQ(m_desktop.openFiles, 0);
    }

    const std::vector<std::uint8_t> m_oldBytes = platform::sim::Bytes("the old file");
    const std::string m_newText = "the whole new file";
};

TEST_F(AtomicWrite, ReplacesTheFileAndLeavesNoTemporaryFile) {
    EXPECT_EQ(Write(), FileStatus::kOk);
    EXPECT_EQ(FileContent(kTarget), platform::sim::Bytes(m_newText));
    EXPECT_EQ(FilesBeside(kTarget), std::vector<std::string>{});
    EXPECT_EQ(m_desktop.openFiles, 0);
    // Every step ran once, in one temporary file.
    EXPECT_EQ(m_desktop.calls[platform::sim::Op::kFileCreate], 1);
    EXPECT_EQ(m_desktop.calls[platform::sim::Op::kFileWrite], 1);
    EXPECT_EQ(m_desktop.calls[platform::sim::Op::kFileFlush], 1);
    EXPECT_EQ(m_desktop.calls[platform::sim::Op::kFileMove], 1);
}

// The new file's access goes with it over the old one: inherited from the folder unless the file
// is the machine's, which only administrators may change.
TEST_F(AtomicWrite, TheNewFileKeepsTheAccessItWasMadeWith) {
    EXPECT_EQ(Write(), FileStatus::kOk);
    EXPECT_FALSE(m_desktop.File(kTarget)->machineWide);
    EXPECT_EQ(platform::WriteFileAtomically(kTarget, "x", 1, platform::NewFileAccess::kMachineWide),
              FileStatus::kOk);
    EXPECT_TRUE(m_desktop.File(kTarget)->machineWide);
    EXPECT_EQ(Write(), FileStatus::kOk);
    EXPECT_FALSE(m_desktop.File(kTarget)->machineWide);
}

TEST_F(AtomicWrite, CreatesAFileThatDidNotExist) {
    m_desktop.RemoveFile(kTarget);
    EXPECT_EQ(Write(), FileStatus::kOk);
    EXPECT_EQ(FileContent(kTarget), platform::sim::Bytes(m_newText));
}

TEST_F(AtomicWrite, AFailureAtEachStepKeepsTheOldFileAndRemovesTheTemporaryOne) {
    const std::pair<platform::sim::Op, FileStatus> steps[] = {
        {platform::sim::Op::kFileCreate, FileStatus::kFailed},
        {platform::sim::Op::kFileWrite, FileStatus::kDiskFull}, // half the bytes reached the disk
        {platform::sim::Op::kFileFlush, FileStatus::kFailed},
        {platform::sim::Op::kFileMove, FileStatus::kFailed},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.first));
        m_desktop.calls.clear();
        m_desktop.failOnCall = {{step.first, 1}};
        EXPECT_EQ(Write(), step.second);
        ExpectOldFileAloneAndNothingBeside();
        // The steps after the failing one never ran.
        if (step.first != platform::sim::Op::kFileMove) {
            EXPECT_EQ(m_desktop.calls[platform::sim::Op::kFileMove], 0);
        }
    }
}

// The temporary name is the system generator's 128 bits beside the target: names anyone could
// guess (numbered ones) are never used, and one that is taken all the same is left for a fresh one.
TEST_F(AtomicWrite, TheTemporaryNameIsRandomAndATakenOneIsLeftAlone) {
    m_desktop.randomBytes.assign(16, 0x00);
    m_desktop.randomBytes.resize(32, 0xFF);
    std::string taken = std::string(kTarget) + "." + std::string(32, '0') + ".tmp";
    m_desktop.AddFile(taken, platform::sim::Bytes("another writer's"));
    m_desktop.AddFolder(std::string(kTarget) + ".1.tmp");
    EXPECT_EQ(Write(), FileStatus::kOk);
    EXPECT_EQ(FileContent(kTarget), platform::sim::Bytes(m_newText));
    EXPECT_EQ(FileContent(taken), platform::sim::Bytes("another writer's"));
    EXPECT_EQ(m_desktop.calls[platform::sim::Op::kFileCreate], 2);
    EXPECT_TRUE(m_desktop.randomBytes.empty()) << "two names, 16 bytes of the generator each";
    // The second name was made, written and moved: nothing of it is left.
    EXPECT_EQ(FilesBeside(kTarget),
              (std::vector<std::string>{platform::sim::Lower(taken),
                                        platform::sim::Lower(kTarget) + ".1.tmp"}));
}

TEST_F(AtomicWrite, RefusalsBeforeAnythingIsWritten) {
    m_desktop.File(kTarget)->readOnly = true;
    EXPECT_EQ(Write(), FileStatus::kReadOnly);
    ExpectOldFileAloneAndNothingBeside();
    EXPECT_EQ(m_desktop.calls[platform::sim::Op::kFileCreate], 0);

    m_desktop.File(kTarget)->readOnly = false;
    m_desktop.deniedFolders.insert("d:\\data");
    EXPECT_EQ(Write(), FileStatus::kDenied);
    ExpectOldFileAloneAndNothingBeside();

    EXPECT_EQ(platform::WriteFileAtomically("D:\\Nowhere\\x.bin", "x", 1), FileStatus::kNotFound);
    m_desktop.AddFolder("D:\\Data\\sub");
    EXPECT_EQ(platform::WriteFileAtomically("D:\\Data\\sub", "x", 1), FileStatus::kIsFolder);
}

TEST_F(AtomicWrite, ATargetLockedAtTheMoveKeepsItsBytes) {
    m_desktop.File(kTarget)->locked = true;
    EXPECT_EQ(Write(), FileStatus::kInUse);
    m_desktop.File(kTarget)->locked = false;
    ExpectOldFileAloneAndNothingBeside();
}

} // namespace
