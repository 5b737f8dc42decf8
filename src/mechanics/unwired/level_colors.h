#pragma once

#include "engine/engine.h"
#include "engine/render/material.h"

namespace keyhole::engine {
class Camera;
}

namespace keyhole::mechanics {

/// One named colour of one material.
struct MaterialColorKeyPair {
    void Fields(engine::FieldVisitor& field);

    Asset<engine::Material> material;
    std::string colorKey = "_BaseColor";
};

struct MaterialColorsPair {
    void Fields(engine::FieldVisitor& field);

    MaterialColorKeyPair material;
    Color color;
};

struct LevelColorScheme {
    void Fields(engine::FieldVisitor& field) { field("materialsColors", materialsColors); }

    std::vector<MaterialColorsPair> materialsColors;
};

/// Once loaded, every scheme has one colour for each of `materials`, in their order; white where it gave none.
struct ColorsSettings {
    void Fields(engine::FieldVisitor& field);

    std::vector<LevelColorScheme> levelsColorSchemes;
    std::vector<MaterialColorKeyPair> materials;
};

/// Gives each level a colour scheme, in turn.
class ColorsController : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override { field("settings", settings); }

    /// Levels count from 1.
    void UpdateColors(int level) const;

    Asset<ColorsSettings> settings;
};

struct ScriptableColors {
    void Fields(engine::FieldVisitor& field);

    int Count() const { return static_cast<int>(colors.size()); }
    Color operator[](int index) const { return colors.at(index); }
    Color GetSafe(int index) const { return (*this)[index % Count()]; }

    std::vector<Color> colors;
};

struct ScriptableColor {
    void Fields(engine::FieldVisitor& field) { field("value", value); }

    Color value;
};

/// Gives each level a colour of fog and sky, in turn.
class FogPainter : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void Paint(int levelIndex) const;

    Asset<engine::Material> fogMaterial;
    Ref<engine::Camera> camera;
    Asset<ScriptableColors> colors;
};

}  // namespace keyhole::mechanics
