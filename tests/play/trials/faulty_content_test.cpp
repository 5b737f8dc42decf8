#include <fstream>

#include "play/playing.h"
#include "support/text_lines.h"

namespace keyhole::test {
namespace {

namespace fs = std::filesystem;

TEST(FaultyContent, AFaultInTheMainSceneEndsTheProgramAndIsNamed) {
    const TemporaryFolder folder;
    const fs::path& copy = folder.Path();
    fs::copy(engine::FindContentDirectory(), copy / "content", fs::copy_options::recursive);
    fs::copy(fs::read_symlink("/proc/self/exe").parent_path() / "keyhole", copy);
    std::ofstream(copy / "content/scenes/Main.yaml") << "objects:\n  - {name: Odd, NoSuchComponent: {}}\n";

    // The game's own exit status is written down inside the display wrapper, whose cleanup of its temporary
    // folder can fail on a busy machine and would otherwise stand in for the game's.
    const std::string command = fmt::format(
        "cd '{}' && xvfb-run -a sh -c 'timeout 120 ./keyhole --data saved 2>log; echo $? >status'", copy.string());
    EXPECT_NE(std::system(command.c_str()), -1);
    const std::string log = fmt::format("{}", fmt::join(ReadLines(copy / "log"), "\n"));
    EXPECT_EQ(fmt::format("{}", fmt::join(ReadLines(copy / "status"), "")), std::to_string(EXIT_FAILURE)) << log;
    EXPECT_NE(log.find("Main.yaml:2"), log.npos) << log;
    EXPECT_NE(log.find("keyhole: can't start"), log.npos) << log;
}

}  // namespace
}  // namespace keyhole::test
