/*
 * Paints a level's materials, fog and sky from colour lists that are read in turn. Loading first
 * brings each scheme into line with the shared material list, so that UpdateColors can apply a
 * scheme without searching. FogPainter works apart from this, with its own list, and gives one
 * colour to the fog material, the camera and the surroundings.
 */
#include "mechanics/unwired/level_colors.h"

#include "core/constants/hashes.h"
#include "core/selection/index_navigator.h"
#include "engine/render/cameras/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"

namespace keyhole::mechanics {

void MaterialColorKeyPair::Fields(engine::FieldVisitor& field) {
    field.Required("material", material);
    field("colorKey", colorKey);
}

void MaterialColorsPair::Fields(engine::FieldVisitor& field) {
    field.Required("material", material);
    field("color", color);
}

void ColorsSettings::Fields(engine::FieldVisitor& field) {
    field("levelsColorSchemes", levelsColorSchemes);
    field("materials", materials);
    for (LevelColorScheme& scheme : levelsColorSchemes) {
        // The list is moved out and built anew, so colours for materials that are not in
        // `materials` drop out. This needs `materials` to be read already.
        const std::vector<MaterialColorsPair> given = std::exchange(scheme.materialsColors, {});
        for (const MaterialColorKeyPair& listed : materials) {
            const auto found = std::ranges::find(given, listed.material.Get(), [](const MaterialColorsPair& pair) {
                return pair.material.material.Get();
            });
            scheme.materialsColors.push_back(found != given.end() ? *found
                                                                  : MaterialColorsPair{listed, engine::kWhite});
        }
    }
}

void ColorsController::UpdateColors(int level) const {
    if (!settings || settings->levelsColorSchemes.empty()) return;
    const std::vector<LevelColorScheme>& schemes = settings->levelsColorSchemes;
    for (const auto& [key, color] :
         schemes.at(core::IndexNavigator::GetLoop(level - 1, schemes.size())).materialsColors) {
        key.material->SetColor(key.colorKey, color);
    }
}

void ScriptableColors::Fields(engine::FieldVisitor& field) {
    field("colors", colors);
    // GetSafe takes the index modulo the count, which has no result for an empty list.
    field.Check(!colors.empty(), "needs a colour");
}

void FogPainter::Fields(engine::FieldVisitor& field) {
    field.Required("fogMaterial", fogMaterial);
    field.Required("camera", camera);
    field.Required("colors", colors);
}

void FogPainter::Paint(int levelIndex) const {
    const Color color = colors->GetSafe(levelIndex);
    fogMaterial->SetColor(core::MaterialHashes::FogColor, color);
    camera->background = color;
    if (engine::Environment* air = engine::GetGraphics().EnvironmentAt(camera->GetTransform().Position())) {
        air->fogColor = color;
        air->background.reset();
    }
}

}  // namespace keyhole::mechanics
