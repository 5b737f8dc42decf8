/*
 * Moves an object between out and idle. Push hands it to the PoolManager, which calls OnPush and
 * queues it under its name.
 */
#include "core/pool/pool_object.h"

#include "core/pool/pool_manager.h"

namespace keyhole::core {

void PoolObject::OnPop() {
    _isPushed = false;
    SetActive(true);
    Popped.Raise(*this);
}

void PoolObject::OnPush() {
    SetActive(false);
}

void PoolObject::Push() {
    // Marked before the manager runs, so a repeated Push does nothing until the next OnPop.
    if (std::exchange(_isPushed, true)) return;
    PoolManager::Instance->Push(Group(), *this);
    Pushed.Raise(*this);
}

}  // namespace keyhole::core
