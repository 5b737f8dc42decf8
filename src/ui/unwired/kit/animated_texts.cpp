/*
 * Plays text pops that hide themselves, and moves a finger along a curve. AnimatedText waits for
 * its Animator, while AnimatedTweenText runs the steps of a PerfectScaleAnimation and hides on
 * completion. PerfectAnimatedText picks a word and colour first, then hands over to that same pop.
 */
#include "ui/unwired/kit/animated_texts.h"

#include "core/extensions/collection_extensions.h"
#include "core/routines/wait_for_animation.h"
#include "engine/animation/animator.h"

namespace keyhole::ui {

void kit::AnimatedText::OnPop() {
    PoolObject::OnPop();
    Show();
}

void kit::AnimatedText::Show() {
    SetActive(true);
    StartRoutine(HideLater());
}

Routine kit::AnimatedText::HideLater() {
    co_await core::WaitForAnimation(GetComponent<engine::Animator>());
    Hide();
}

void PerfectScaleAnimation::Step::Fields(engine::FieldVisitor& field) {
    field("scale", scale);
    field("duration", duration);
    field("ease", ease);
}

void PerfectScaleAnimation::Fields(engine::FieldVisitor& field) {
    field("from", from);
    field("steps", steps);
}

Tween PerfectScaleAnimation::Use(engine::Transform& item) const {
    // The first scale is set when the sequence starts, not when it is built. Starting from 0,
    // steps of 1.2 and 1 overshoot full size and settle back.
    const Tween sequence = tween::Sequence(&item).OnStart([this, &item] { item.SetLocalScale(Vec3(from)); });
    for (const Step& step : steps) sequence.Append(tween::Scale(item, step.scale, step.duration).SetEase(step.ease));
    return sequence;
}

void AnimatedTweenText::Show() {
    SetActive(true);
    // An earlier sequence left running would hide the text in the middle of the new pop.
    _animationSequence.Kill();
    _animationSequence = animation->Use(GetTransform().Child(0)).OnComplete([this] { Hide(); });
}

void AnimatedTweenText::Hide() {
    _animationSequence.Kill();
    SetActive(false);
}

void PerfectAnimatedText::Fields(engine::FieldVisitor& field) {
    AnimatedTweenText::Fields(field);
    field("words", words);
    field("colors", colors);
    field("multiplierColor", multiplierColor);
    field("multiplierSize", multiplierSize);
}

void PerfectAnimatedText::Show() {
    if (const auto* word = core::ArrayExtension::Random(words)) InnerText().text = *word;
    if (const auto* color = core::ArrayExtension::Random(colors)) InnerText().color = *color;
    AnimatedTweenText::Show();
}

void PerfectAnimatedText::Show(int multiplier) {
    Show();
    if (multiplier < 2) return;
    // Channels from 0 to 1 become two hex digits each: (1, 0.2, 0, 1) is written FF3300FF.
    const glm::ivec4 bytes = glm::round(multiplierColor.Rgba() * 255.0f);
    InnerText().text += fmt::format("<size={}><color=#{:02X}{:02X}{:02X}{:02X}> x{}</color></size>", multiplierSize,
                                    bytes.r, bytes.g, bytes.b, bytes.a, multiplier);
}

void LemniscateOfBernoulli::Fields(engine::FieldVisitor& field) {
    field("finger", finger);
    field("lineScaleX", lineScaleX);
    field("lineScaleY", lineScaleY);
    field("frequency", frequency);
}

void LemniscateOfBernoulli::OnFrame() {
    const float angle = Time::Now() * frequency;
    // At angle 0 reach is 1 and the finger is at x = lineScaleX; a quarter turn later both
    // coordinates are 0, which is the crossing. One whole figure takes 2 pi of angle.
    const float reach = 2 / (3 - std::cos(2 * angle));
    finger->SetLocalPosition({lineScaleX * reach * std::cos(angle), lineScaleY * reach * std::sin(2 * angle) / 2, 0});
}

}  // namespace keyhole::ui
