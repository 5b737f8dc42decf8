/*
 * Declares the step bar, its parts and their flicker, and a loader that passes data on to the bar.
 * A LocationProgressInfo carries the icons, the step types and the current index from the loader
 * into the bar. The bar looks templates up by step type, so Initialize has to run before the first
 * Load that needs new parts; OnCreated takes care of that.
 */
#pragma once

#include "engine/widgets/widgets.h"
#include "flow/levels/levels_settings.h"

namespace keyhole::engine {
// The header just holds references to the layout; the source file includes the full type to read
// its spacing and padding.
class RowLayout;
}

namespace keyhole::ui {

class LocationProgressPart : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    // Sets the shown colour and the resting colour together. The flicker blends from DefaultColor,
    // so a part coloured through Image alone would jump back when its flicker ends.
    void SetColor(Color color) { Image->color = DefaultColor = color; }

    flow::LevelType Type = flow::LevelType::Normal;
    // The member has the same name as its type, which is why the type is written with its
    // namespace.
    Ref<engine::Image> Image;
    Color DefaultColor;
};

/// The current step's flicker.
struct LocationProgressPartAnimation {
    void Fields(engine::FieldVisitor& field);

    /// Runs until it is killed, which puts the part back at rest.
    Tween Play(LocationProgressPart& part) const;

    Color targetColor;
    float targetScale = 1;
    // Seconds for one pass from rest to the target look; the yoyo loop then plays the next pass
    // backwards.
    float duration = 1;
    Curve easing;
};

struct LocationProgressInfo {
    Sprite CurrentLocationIcon;
    Sprite NextLocationIcon;
    std::vector<flow::LevelType> Steps;
    int CurrentIndex = 0;
};

/// A chapter's levels as steps between its picture and the next one's.
class LocationsProgressBar : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Initialize();
    void Load(const LocationProgressInfo& info);
    void NextStep(int stepIndex);

    Color completedColor;
    Color currentColor;
    Color lockedColor;
    Ref<Image> currentLocationImage;
    Ref<Image> nextLocationImage;
    Ref<engine::RowLayout> barHorizontalLayout;
    Asset<LocationProgressPartAnimation> selectedAnimation;
    Ref<RectTransform> partsContainer;
    Ref<engine::RowLayout> partsHorizontalLayout;
    std::vector<Template<LocationProgressPart>> partsTemplates;
    std::vector<Ref<LocationProgressPart>> parts;

private:
    void OnCreated() override { Initialize(); }
    void FillParts(const std::vector<flow::LevelType>& steps, int currentIndex);
    void Select(LocationProgressPart& part);

    // The flicker of the selected part, kept so that it can be killed before another part is
    // selected.
    Tween _selectedPartFlickering;
    // Filled from partsTemplates by Initialize, for lookup by step type.
    std::map<flow::LevelType, Template<LocationProgressPart>> _partsTemplates;
};

class LocationsProgressLoader : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("bar", bar); }

    void Load(const LocationProgressInfo& info);
    // The index counts from 0 and goes straight to the bar, which ignores values outside its
    // range.
    void NextStep(int levelIndex) { bar->NextStep(levelIndex); }
    /// No chapter has steps or icons to show so far.
    static LocationProgressInfo Create(const flow::LevelsSet* /*currentSet*/, const flow::LevelsSet* /*nextSet*/,
                                       int currentLevelIndex) {
        return {.CurrentIndex = currentLevelIndex};
    }

    Ref<LocationsProgressBar> bar;
    bool IsLoaded = false;
};

/// Tries the bar out; the right arrow key takes a step.
class LocationProgressInfoCreator : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    Asset<flow::LevelsSet> current;
    Asset<flow::LevelsSet> next;
    Ref<LocationsProgressLoader> loader;

private:
    void OnStart() override { loader->Load(LocationsProgressLoader::Create(current, next, 2)); }
    void OnFrame() override;
};

}  // namespace keyhole::ui
