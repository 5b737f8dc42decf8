#pragma once

#include "core/pool/pool_object.h"
#include "engine/widgets/widgets.h"

namespace keyhole::ui {

namespace kit {

/// A pooled text that hides when its animation has played.
class AnimatedText : public core::PoolObject {
public:
    void OnPop() override;
    void Show();
    void Hide() { SetActive(false); }

private:
    Routine HideLater();
};

}  // namespace kit

/// A pop through several scales.
struct PerfectScaleAnimation {
    struct Step {
        void Fields(engine::FieldVisitor& field);

        float scale = 1;
        float duration = 0;
        Curve ease;
    };

    void Fields(engine::FieldVisitor& field);

    Tween Use(engine::Transform& item) const;

    float from = 0;
    std::vector<Step> steps;
};

/// Pops its first child, then hides.
class AnimatedTweenText : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("animation", animation); }

    virtual void Show();
    void Hide();

    Asset<PerfectScaleAnimation> animation;

private:
    Tween _animationSequence;
};

/// Praise in a random word and colour. It shows once when it is created.
class PerfectAnimatedText : public AnimatedTweenText {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Show() override;
    /// From 2 up, the multiplier follows the word.
    void Show(int multiplier);

    std::vector<std::string> words;
    std::vector<Color> colors;
    Color multiplierColor;
    int multiplierSize = 40;

private:
    void OnCreated() override { Show(); }
    Label& InnerText() const { return *Ref(GetComponentInChildren<Label>(true)); }
};

/// Moves a finger along a figure of eight.
class LemniscateOfBernoulli : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    Ref<engine::Transform> finger;
    float lineScaleX = 2;
    float lineScaleY = 2;
    float frequency = 1;

private:
    void OnFrame() override;
};

}  // namespace keyhole::ui
