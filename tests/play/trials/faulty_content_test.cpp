#include <sys/wait.h>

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

    const std::string command =
        fmt::format("cd '{}' && xvfb-run -a sh -c 'timeout 120 ./keyhole --data saved 2>log'", copy.string());
    const int status = std::system(command.c_str());
    const std::string log = fmt::format("{}", fmt::join(ReadLines(copy / "log"), "\n"));
    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE) << log;
    EXPECT_NE(log.find("Main.yaml:2"), log.npos) << log;
    EXPECT_NE(log.find("keyhole: can't start"), log.npos) << log;
}

}  // namespace
}  // namespace keyhole::test
