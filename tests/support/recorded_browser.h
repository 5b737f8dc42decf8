#pragma once

#include "engine/platform/web.h"
#include "engine/scene/world.h"

namespace keyhole::test {

/// The world's Web, with a browser that only notes what it is given.
class RecordedBrowser : public engine::Web {
public:
    static RecordedBrowser& Install() { return engine::GetWorld().Add<engine::Web, RecordedBrowser>(); }

    std::vector<std::string> opened;

private:
    void LaunchBrowser(const std::string& address) override { opened.push_back(address); }
};

}  // namespace keyhole::test
