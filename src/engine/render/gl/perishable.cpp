#include "engine/render/gl/perishable.h"

#include <vector>

namespace keyhole::engine::gl {

namespace {

/// Neighbouring levels share most of what they show, though not each shows all of it.
constexpr int kFatalAge = 3;

std::vector<std::weak_ptr<Perishable>> watched;

}  // namespace

void Perishable::Watch(std::weak_ptr<Perishable> object) {
    watched.push_back(std::move(object));
}

void Perishable::Age() {
    std::erase_if(watched, [](const auto& entry) { return entry.expired(); });
    for (const auto& entry : watched) {
        const std::shared_ptr<Perishable> object = entry.lock();
        if (++object->_age == kFatalAge) object->Free();
    }
}

bool Perishable::Renew() {
    if (_age >= kFatalAge) return false;
    _age = 0;
    return true;
}

}  // namespace keyhole::engine::gl
