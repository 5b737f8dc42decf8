/*
 * Reads the options, boots one driver, then answers each line of input that is not blank, until
 * the input ends. A failed command is answered like any other and the loop goes on; an exception
 * outside Execute, such as one from the boot, ends the program with a message.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "drive/commands.h"

namespace {

using namespace keyhole;

engine::Vec2i ParseSize(const std::string& text) {
    engine::Vec2i size;
    // At most five characters are read for each number, so neither can overflow an int.
    if (std::sscanf(text.c_str(), "%5dx%5d", &size.x, &size.y) != 2 || size.x < 1 || size.y < 1) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT");
    }
    return size;
}

std::chrono::year_month_day ParseDate(const std::string& text) {
    // The zeros mark a failure: "2026" alone leaves month and day at 0, which ok() refuses, as it
    // does February 30.
    int year = 0, month = 0, day = 0;
    std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day);
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok()) throw CLI::ValidationError("--today", "expected YYYY-MM-DD");
    return date;
}

}  // namespace

int main(int argc, char** argv) {
    drive::DriverOptions options;
    CLI::App command("Plays Keyhole from a script on standard input; see docs/driver.md.", "keyhole-drive");
    command.add_option("--data", options.data, "The folder of the saved state; without it nothing is kept");
    command.add_option("--content", options.content, "The content folder");
    command.add_option("--seed", options.seed);
    command.add_option_function<std::string>("--size", [&](const auto& text) { options.size = ParseSize(text); });
    command.add_option("--fps", options.fps)->check(CLI::Range(1, 1000));
    command.add_option_function<std::string>("--today", [&](const auto& text) { options.today = ParseDate(text); });
    command.add_flag("--dev", options.dev, "Show the developer screens");
    CLI11_PARSE(command, argc, argv);

    try {
        drive::Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            // The flush of endl lets a program at the other end of a pipe read this answer before
            // it sends its next line.
            if (line.find_first_not_of(" \t\r") != std::string::npos) std::cout << Execute(driver, line) << std::endl;
        }
    } catch (const std::exception& error) {
        std::cerr << "keyhole-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
