#pragma once

#include "engine/engine.h"

namespace keyhole::engine {
class Image;
}

namespace keyhole::flow {

namespace loading {

/// Work that must be over before the main scene takes over.
class WaitOperation : public engine::Component {
public:
    virtual void Activate() = 0;

    bool IsFinished = false;
};

/// A boot loader with a progress bar, whose scene the main one replaces. Content knows it as ProgressGameLoader.
class GameLoader : public engine::Component {
public:
    void Fields(engine::FieldVisitor& field) override;

    void StartWaitOperations();
    bool OperationsFinished() const;

    float minLoadingTime = 0;
    std::vector<Ref<WaitOperation>> waitOperations;
    Ref<engine::Image> fill;

private:
    void OnStart() override;
    Routine Load();
};

}  // namespace loading

struct BuildDebugLogConfigurator {
    /// Players see only errors; developers see everything.
    static void Configure();
};

}  // namespace keyhole::flow
