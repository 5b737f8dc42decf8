/*
 * Offers the debug panel loader set in content to the container, which needs the field filled
 * before the bindings are installed.
 */
#pragma once

#include "engine/services/installer.h"
#include "ui/developer/debug_panel.h"

namespace keyhole::flow {

class DebugInstaller : public engine::Installer {
public:
    void Fields(engine::FieldVisitor& field) override { field.Required("debugPanelLoader", debugPanelLoader); }
    void InstallBindings(engine::Container& container) override { container.FromInstance(debugPanelLoader.Get()); }

private:
    Ref<ui::DebugPanelLoader> debugPanelLoader;
};

}  // namespace keyhole::flow
