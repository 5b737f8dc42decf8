#pragma once

#include "engine/engine.h"
#include "engine/services/installer.h"

namespace keyhole::flow {

/// Sign-in, analytics and ads.
class ServicesInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace keyhole::flow
