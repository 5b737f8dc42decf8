/*
 * Builds a made-up player from a random line of a names file and a random flag, whose file name
 * also supplies the country's name. The names are read once, on creation, and each pick after that
 * only reads the two lists.
 */
#include "meta/unwired/random_name_and_country_picker.h"

#include <cctype>
#include <sstream>

namespace keyhole::meta {

namespace {

std::string CountryNameOf(const engine::Sprite& flag) {
    std::string name = std::filesystem::path(flag.SvgFile()).stem();
    // Digits, underscores and spaces go as well as signs: south_korea2.svg becomes southkorea, and
    // then Southkorea.
    std::erase_if(name, [](unsigned char letter) { return !std::isalpha(letter); });
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(name[0]));
    return name;
}

}  // namespace

void RandomNameAndCountryPicker::Fields(engine::FieldVisitor& field) {
    field("countries", countries);
    // GetRandomPlayerInfo indexes the flags without testing for an empty list, unlike the names.
    field.Check(!countries.empty(), "needs at least one country");
}

void RandomNameAndCountryPicker::OnCreated() {
    Instance = this;
    std::istringstream lines(engine::GetWorld().GetContent().ReadText("TextFiles/names.txt"));
    for (std::string name; std::getline(lines, name);) _names.push_back(name);
}

RandomPlayerInfo RandomNameAndCountryPicker::GetRandomPlayerInfo() const {
    // An empty names file names nobody.
    const std::string name = _names.empty() ? std::string() : _names[Random::Index(_names.size())];
    const engine::Sprite& flag = countries[Random::Index(countries.size())];
    RandomPlayerInfo info{name, CountryNameOf(flag), flag};
    Log::Info("{} {}", info.playerName, info.countryName);
    return info;
}

}  // namespace keyhole::meta
