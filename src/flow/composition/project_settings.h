/*
 * Carries two tutorial switches, read by name. Both start as false, so a default-made
 * ProjectSettings skips no tutorial.
 */
#pragma once

#include "engine/content/fields.h"

namespace keyhole::flow {

/// Switches that skip the tutorials: settings/project.
struct ProjectSettings {
    void Fields(engine::FieldVisitor& field) {
        field("isTutorialCompleted", isTutorialCompleted);
        field("isPowerUpsTutorialCompleted", isPowerUpsTutorialCompleted);
    }

    bool isTutorialCompleted = false;
    bool isPowerUpsTutorialCompleted = false;
};

}  // namespace keyhole::flow
