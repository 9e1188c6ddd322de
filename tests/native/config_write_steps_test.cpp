// `capture` and `export` write their files through a temporary one: a failure at any step (create,
// write, flush, replace) leaves the target as it was (absent, or the old bytes) and no temporary
// file beside it. A command that wrote the target in place would fail here at its first step.
#include "tests/native/config_fixture.h"

namespace {

using namespace testsupport;

class ConfigWriteSteps : public ConfigRun {};

TEST_F(ConfigWriteSteps, AFailureAtEachStepLeavesTheTargetAsItWasAndNoTemporaryFile) {
    InstallProTools(kProTools);
    m_desktop.AddWindow("DigiAppWndClass");
    m_desktop.AddFolder("D:\\Share");
    const struct {
        const char* target;
        std::initializer_list<const char*> words;
    } commands[] = {
        {kPlacementFile, {"capture"}},
        {"D:\\Share\\k.reg", {"export", "D:\\Share\\k.reg"}},
    };
    const platform::sim::Op steps[] = {platform::sim::Op::kFileCreate,
                                       platform::sim::Op::kFileWrite, platform::sim::Op::kFileFlush,
                                       platform::sim::Op::kFileMove};
    const std::vector<std::uint8_t> old = platform::sim::Bytes("the old file");
    for (const auto& command : commands) {
        for (bool oldFile : {false, true}) {
            for (platform::sim::Op step : steps) {
                SCOPED_TRACE(std::string(command.target) +
                             (oldFile ? ", old file, step " : ", no old file, step ") +
                             std::to_string(static_cast<int>(step)));
                m_desktop.RemoveFile(command.target);
                if (oldFile)
                    m_desktop.AddFile(command.target, old);
                m_desktop.calls.clear();
                int fired = m_desktop.faultsFired;
                m_desktop.failOnCall = {{step, 1}};
                EXPECT_EQ(Run(command.words), 1);
                EXPECT_EQ(m_desktop.faultsFired, fired + 1);
                if (oldFile)
                    EXPECT_EQ(FileContent(command.target), old);
                else
                    EXPECT_EQ(m_desktop.File(command.target), nullptr) << "a partial file is left";
                EXPECT_EQ(FilesBeside(command.target), std::vector<std::string>{});
                EXPECT_EQ(m_desktop.openFiles, 0);
                EXPECT_EQ(Out(), "");
            }
            // And with no failure the whole file arrives.
            m_desktop.failOnCall.clear();
            EXPECT_EQ(Run(command.words), 0) << Err();
            EXPECT_NE(FileContent(command.target), old);
            EXPECT_FALSE(FileContent(command.target).empty());
        }
    }
}

} // namespace
