/*
 * An interface for what can be switched on and off.
 */
#pragma once

namespace keyhole::core {

struct IActivatable {
    virtual ~IActivatable() = default;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

}  // namespace keyhole::core
