#pragma once

#include "drive/driver.h"

namespace keyhole::drive {

/// Carries out one line of a script, and gives the answer as one line of JSON. docs/driver.md lists the commands.
std::string Execute(Driver& driver, const std::string& line);

}  // namespace keyhole::drive
