// Pixels: KelvaraConfig captures and Kelvara applies the placement in 96-DPI pixels, so a file
// captured on a scaled display is applied to the pixel there, and files written by programs that
// knew nothing of scaling keep their meaning.
#include "tests/native/config_fixture.h"

#include "app/launcher_app.h"
#include "tests/native/launcher_desktop.h"

namespace {

using namespace testsupport;

class Pixels : public ConfigRun {
protected:
    // Pro Tools installed; once started its main window appears at once.
    void InstallStartableProTools() {
        InstallProTools(kProTools);
        m_desktop.programs[platform::sim::Lower(kProTools)].push_back(
            platform::sim::ProgramWindow{"DigiAppWndClass", 0});
        m_desktop.SetDword(kSection, "Maximize", 1);
    }

    // Kelvara from start to its exit; the window it placed.
    platform::sim::ForeignWindow* RunKelvara() {
        testsupport::PrepareLauncherDesktop(m_desktop);
        CLauncherApp app;
        app.Run();
        for (platform::sim::ForeignWindow& window : m_desktop.Windows()) {
            if (window.className == "DigiAppWndClass")
                return &window;
        }
        ADD_FAILURE() << "Kelvara never started Pro Tools";
        return nullptr;
    }

    static void ExpectRectangle(const PlacementRecord& r, int left, int top, int right,
                                int bottom) {
        EXPECT_EQ(r.left, left);
        EXPECT_EQ(r.top, top);
        EXPECT_EQ(r.right, right);
        EXPECT_EQ(r.bottom, bottom);
    }
};

TEST_F(Pixels, AFileFromAnUnscaledProgramIsScaledWithTheDisplay) {
    m_desktop.displayDpi = 144; // 150 %
    InstallStartableProTools();
    m_desktop.AddFile(kPlacementFile, FileBytes(Placement(100, 80, 740, 560)));
    platform::sim::ForeignWindow* window = RunKelvara();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->placements.size(), 1u);
    ExpectRectangle(window->current, 150, 120, 1110, 840);
    EXPECT_EQ(m_desktop.dpiUnawareScopes, 0);
}

TEST_F(Pixels, CapturedOnAScaledDisplayAndAppliedThereToThePixel) {
    for (int dpi : {96, 120, 144, 192}) {
        SCOPED_TRACE(dpi);
        platform::sim::Desktop& d = m_desktop;
        d.displayDpi = dpi;
        d.RemoveFile(kPlacementFile);
        d.Windows().clear();
        InstallStartableProTools();
        // The user arranged Pro Tools; its window, in display pixels:
        HWND arranged = d.AddWindow("DigiAppWndClass");
        d.Window(arranged)->current = Placement(dpi * 2, dpi, dpi * 9, dpi * 7);
        ASSERT_EQ(Run({"capture"}), 0) << Err();
        // In the file, 96-DPI pixels whatever the display.
        PlacementRecord stored{};
        std::vector<std::uint8_t> bytes = FileContent(kPlacementFile);
        ASSERT_TRUE(DecodePlacement(bytes.data(), bytes.size(), &stored));
        ExpectRectangle(stored, 192, 96, 864, 672);

        // Next morning Kelvara starts Pro Tools, and its window lands where it was arranged.
        d.Windows().clear();
        platform::sim::ForeignWindow* window = RunKelvara();
        ASSERT_NE(window, nullptr);
        ExpectRectangle(window->current, dpi * 2, dpi, dpi * 9, dpi * 7);
    }
}

} // namespace
