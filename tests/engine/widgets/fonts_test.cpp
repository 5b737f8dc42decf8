/*
 * Checks in a separate process that missing fonts are logged with the package to install, and that
 * the process carries on.
 */
#include "engine/widgets/text/fonts.h"

#include <fstream>
#include <iostream>

#include "support/test_world.h"

namespace keyhole::engine {
namespace {

void WriteWithNoFontsInstalled() {
    const test::TemporaryFolder folder;
    const std::filesystem::path config = folder.Path() / "fonts.conf";
    // This configuration lists only the temporary folder, which holds no font.
    std::ofstream(config) << "<fontconfig><dir>" << folder.Path().string() << "</dir><cachedir>"
                          << folder.Path().string() << "</cachedir></fontconfig>";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    test::LogCapture log;
    Fonts fonts;

    fonts.Advance(U'A');
    fonts.Field(U'天');

    // A death test matches only standard error, so the captured messages are passed on there.
    for (const std::string& error : log.TakeErrors()) std::cerr << error << "; ";
}

TEST(FontsDeathTest, AMissingFontNamesItsPackageAndTheGameGoesOn) {
    // The list of fonts is read once, so this needs a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 0 shows that both lookups returned.
    EXPECT_EXIT((WriteWithNoFontsInstalled(), std::_Exit(0)), testing::ExitedWithCode(0),
                "install the package fonts-quicksand; .*install the package fonts-wqy-microhei; $");
}

}  // namespace
}  // namespace keyhole::engine
