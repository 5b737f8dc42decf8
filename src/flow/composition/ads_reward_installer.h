#pragma once

#include "engine/engine.h"
#include "engine/services/installer.h"

namespace keyhole::flow {

/// The offers that ads pay for.
class AdsRewardInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace keyhole::flow
