/*
 * Offers each easing curve as a plain function pointer with one common signature. The templates
 * Value and Slope take the curve as a compile-time argument and leave its shape to the engine,
 * adding only the scaling to start and end. The constants below name their instantiations, and the
 * two getters return the same pointers for an Ease known only at run time. Nothing here holds
 * state, so a pointer can be stored and called at any time.
 */
#pragma once

#include "engine/engine.h"

namespace keyhole::core {

/// The easing curves between two values: each is f(start, end, progress), and has its derivative under its name plus D.
struct EasingFunction {
    using Ease = engine::Ease;
    using Function = float (*)(float start, float end, float value);

    template <Ease Kind>
    static float Value(float start, float end, float value) {
        // Where Eased gives 0.25, going from 10 to 20 yields 12.5, and going from 20 down to 10
        // yields 17.5. Equal ends yield that same value throughout.
        return start + (end - start) * engine::Eased(Kind, value);
    }
    template <Ease Kind>
    static float Slope(float start, float end, float value) {
        // The start drops out of the derivative and only the distance scales it: from 10 to 20, an
        // eased slope of 1 gives 10. This is the change per unit of progress, so a speed per
        // second needs a division by the duration.
        return (end - start) * engine::EasedSlope(Kind, value);
    }

    // For a curve chosen by data, such as a field; where the curve is fixed in code, the constants
    // below spare the lookup.
    static Function GetEasingFunction(Ease easingFunction);
    // Takes the same Ease as the getter above, so a value and its slope can be fetched as a
    // matching pair.
    static Function GetEasingFunctionDerivative(Ease easingFunction);

    // Each line binds a curve and its derivative to the same Ease. A new Ease needs a line here
    // only to get a name; the getters cover it through their table.
    static constexpr Function Linear = Value<Ease::Linear>, LinearD = Slope<Ease::Linear>;
    // In the names, In eases at the start, Out at the end, and InOut at both.
    static constexpr Function EaseInQuad = Value<Ease::EaseInQuad>, EaseInQuadD = Slope<Ease::EaseInQuad>;
    static constexpr Function EaseOutQuad = Value<Ease::EaseOutQuad>, EaseOutQuadD = Slope<Ease::EaseOutQuad>;
    static constexpr Function EaseInOutQuad = Value<Ease::EaseInOutQuad>, EaseInOutQuadD = Slope<Ease::EaseInOutQuad>;
    static constexpr Function EaseInCubic = Value<Ease::EaseInCubic>, EaseInCubicD = Slope<Ease::EaseInCubic>;
    static constexpr Function EaseOutCubic = Value<Ease::EaseOutCubic>, EaseOutCubicD = Slope<Ease::EaseOutCubic>;
    static constexpr Function EaseInOutCubic = Value<Ease::EaseInOutCubic>,
                              EaseInOutCubicD = Slope<Ease::EaseInOutCubic>;
    static constexpr Function EaseInQuart = Value<Ease::EaseInQuart>, EaseInQuartD = Slope<Ease::EaseInQuart>;
    static constexpr Function EaseOutQuart = Value<Ease::EaseOutQuart>, EaseOutQuartD = Slope<Ease::EaseOutQuart>;
    static constexpr Function EaseInOutQuart = Value<Ease::EaseInOutQuart>,
                              EaseInOutQuartD = Slope<Ease::EaseInOutQuart>;
    static constexpr Function EaseInQuint = Value<Ease::EaseInQuint>, EaseInQuintD = Slope<Ease::EaseInQuint>;
    static constexpr Function EaseOutQuint = Value<Ease::EaseOutQuint>, EaseOutQuintD = Slope<Ease::EaseOutQuint>;
    static constexpr Function EaseInOutQuint = Value<Ease::EaseInOutQuint>,
                              EaseInOutQuintD = Slope<Ease::EaseInOutQuint>;
    static constexpr Function EaseInSine = Value<Ease::EaseInSine>, EaseInSineD = Slope<Ease::EaseInSine>;
    static constexpr Function EaseOutSine = Value<Ease::EaseOutSine>, EaseOutSineD = Slope<Ease::EaseOutSine>;
    static constexpr Function EaseInOutSine = Value<Ease::EaseInOutSine>, EaseInOutSineD = Slope<Ease::EaseInOutSine>;
    static constexpr Function EaseInExpo = Value<Ease::EaseInExpo>, EaseInExpoD = Slope<Ease::EaseInExpo>;
    static constexpr Function EaseOutExpo = Value<Ease::EaseOutExpo>, EaseOutExpoD = Slope<Ease::EaseOutExpo>;
    static constexpr Function EaseInOutExpo = Value<Ease::EaseInOutExpo>, EaseInOutExpoD = Slope<Ease::EaseInOutExpo>;
    static constexpr Function EaseInCirc = Value<Ease::EaseInCirc>, EaseInCircD = Slope<Ease::EaseInCirc>;
    static constexpr Function EaseOutCirc = Value<Ease::EaseOutCirc>, EaseOutCircD = Slope<Ease::EaseOutCirc>;
    static constexpr Function EaseInOutCirc = Value<Ease::EaseInOutCirc>, EaseInOutCircD = Slope<Ease::EaseInOutCirc>;
    // Stands alone, without In, Out and InOut forms.
    static constexpr Function Spring = Value<Ease::Spring>, SpringD = Slope<Ease::Spring>;
    static constexpr Function EaseInBounce = Value<Ease::EaseInBounce>, EaseInBounceD = Slope<Ease::EaseInBounce>;
    static constexpr Function EaseOutBounce = Value<Ease::EaseOutBounce>, EaseOutBounceD = Slope<Ease::EaseOutBounce>;
    static constexpr Function EaseInOutBounce = Value<Ease::EaseInOutBounce>,
                              EaseInOutBounceD = Slope<Ease::EaseInOutBounce>;
    // Curves of this kind overshoot, and Value does not clamp: where Eased gives 1.1, going from
    // 10 to 20 yields 21. Callers that need the result to stay between the ends must clamp it
    // themselves.
    static constexpr Function EaseInBack = Value<Ease::EaseInBack>, EaseInBackD = Slope<Ease::EaseInBack>;
    static constexpr Function EaseOutBack = Value<Ease::EaseOutBack>, EaseOutBackD = Slope<Ease::EaseOutBack>;
    static constexpr Function EaseInOutBack = Value<Ease::EaseInOutBack>, EaseInOutBackD = Slope<Ease::EaseInOutBack>;
    static constexpr Function EaseInElastic = Value<Ease::EaseInElastic>, EaseInElasticD = Slope<Ease::EaseInElastic>;
    static constexpr Function EaseOutElastic = Value<Ease::EaseOutElastic>,
                              EaseOutElasticD = Slope<Ease::EaseOutElastic>;
    static constexpr Function EaseInOutElastic = Value<Ease::EaseInOutElastic>,
                              EaseInOutElasticD = Slope<Ease::EaseInOutElastic>;
};

}  // namespace keyhole::core
