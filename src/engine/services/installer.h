#pragma once

#include "engine/scene/component.h"
#include "engine/services/container.h"

namespace keyhole::engine {

/// A component that binds services. A scene's installers run in the order in which it lists them, once its references
/// are set and before anything in it is injected; the start-up steps follow the scene's creation hooks.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace keyhole::engine
