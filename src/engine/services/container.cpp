/*
 * Holds services by type and id, and runs their injection, start-up and disposal steps. Bindings
 * answer lookups, while entries keep ownership and the steps in order of binding.
 */
#include "engine/services/container.h"

#include <utility>

#include "engine/platform/log.h"

namespace keyhole::engine {

void* Injector::Need(TypeId type, std::string_view typeName, std::string_view id) const {
    void* service = _container.Find(type, id);
    if (!service) Log::Error("{} needs {}{}{}, which is not bound", _client, typeName, id.empty() ? "" : " ", id);
    return service;
}

// Frees the newest entry first, an order that the vector's own destructor doesn't promise.
Container::~Container() {
    while (!_entries.empty()) _entries.pop_back();
}

void Container::InjectAll() {
    for (Entry& entry : _entries) {
        Injector injector(*this, entry.name);
        // Taking the step out of the entry makes a later call skip it, even if it failed.
        if (const auto inject = std::exchange(entry.inject, {})) Guarded(entry.name, [&] { inject(injector); });
    }
}

void Container::InitializeAll() {
    while (_initialized < _entries.size()) {
        // A copy, since an Initialize step may bind more services and so move the entries; the
        // loop reaches those too.
        const Entry entry = _entries[_initialized++];
        if (entry.initialize) Guarded(entry.name, entry.initialize);
    }
}

// Covers only entries that InitializeAll has reached: with three of five reached, it disposes the
// third, second and first.
void Container::DisposeAll() {
    while (_initialized > 0) {
        const Entry& entry = _entries[--_initialized];
        if (entry.dispose) Guarded(entry.name, entry.dispose);
    }
}

Container::Entry& Container::AddEntry(std::string_view name) {
    return _entries.emplace_back(Entry{name});
}

// A second binding of the same type and id is refused, and the first stays.
void Container::Bind(TypeId type, std::string_view typeName, std::string_view id, void* service) {
    if (!service) return Log::Error("There is no {} to bind", typeName);
    if (Find(type, id)) return Log::Error("{} is bound twice", typeName);
    _bindings.push_back({type, std::string(id), service});
}

void* Container::Find(TypeId type, std::string_view id) const {
    for (const Binding& binding : _bindings) {
        if (binding.type == type && binding.id == id) return binding.service;
    }
    return nullptr;
}

}  // namespace keyhole::engine
