/*
 * Reads a text file into its lines, without the newlines; a last line counts even when no newline
 * ends it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace keyhole::test {

/// None for a missing file.
inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

}  // namespace keyhole::test
