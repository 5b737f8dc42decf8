#pragma once

#include <string>

namespace keyhole::core {

struct AbbrevationUtility {
    /// 1500 becomes "1.5K"; below a thousand a number stays as it is.
    static std::string AbbreviateNumber(double number);
};

}  // namespace keyhole::core
