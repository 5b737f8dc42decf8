/*
 * Finds an easing function or its derivative by Ease, in a table built at compile time with one
 * pair for each enumerator.
 */
#include "core/routines/easing_function.h"

namespace keyhole::core {

namespace {

struct Pair {
    EasingFunction::Function value;
    EasingFunction::Function slope;
};

template <int... Kinds>
constexpr std::array<Pair, sizeof...(Kinds)> MakeTable(std::integer_sequence<int, Kinds...>) {
    // Entry i belongs to the Ease with number i, so the enumerators must count up from 0 without
    // gaps.
    return {Pair{EasingFunction::Value<static_cast<Ease>(Kinds)>, EasingFunction::Slope<static_cast<Ease>(Kinds)>}...};
}

constexpr auto kTable = MakeTable(std::make_integer_sequence<int, engine::kEnumCount<Ease>>());

}  // namespace

EasingFunction::Function EasingFunction::GetEasingFunction(Ease easingFunction) {
    // A number outside the table makes at throw std::out_of_range.
    return kTable.at(static_cast<int>(easingFunction)).value;
}

EasingFunction::Function EasingFunction::GetEasingFunctionDerivative(Ease easingFunction) {
    return kTable.at(static_cast<int>(easingFunction)).slope;
}

}  // namespace keyhole::core
