#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/type_name.h"

namespace keyhole::engine {

class Container;

/// Fills a client's service pointers: `inject(_player, _wallet);`. The types may be declared forward. A service that is
/// not bound is a logged error.
class Injector {
public:
    Injector(const Container& container, std::string_view client) : _container(container), _client(client) {}

    template <class... Services>
    void operator()(Services*&... services) {
        (Named({}, services), ...);
    }

    template <class T>
    void Named(std::string_view id, T*& service) {
        service = static_cast<T*>(Need(TypeIdOf<std::remove_const_t<T>>(), TypeName<T>(), id));
    }

    /// Leaves the pointer none when the service is not bound.
    template <class T>
    void Optional(T*& service);

private:
    void* Need(TypeId type, std::string_view typeName, std::string_view id) const;

    const Container& _container;
    std::string_view _client;
};

/// The game's services, by type, interface and id. All are made, then all are injected, and only then do their
/// `Initialize()` steps run, in the order of binding; so services may depend on each other in circles. `Dispose()`
/// steps run in reverse when the world ends. Each of the three operations is optional.
class Container {
public:
    ~Container();

    /// Makes the one T, and binds it as T and as each of the interfaces.
    template <class T, class... Interfaces>
    T& Single() {
        auto service = std::make_shared<T>();
        Entry& entry = FromInstanceEntry<T, Interfaces...>(service.get());
        if constexpr (requires(Injector & inject) { service->Inject(inject); }) {
            entry.inject = [&made = *service](Injector& inject) { made.Inject(inject); };
        }
        entry.owned = service;
        return *service;
    }

    /// The same for a component of a scene, which is injected with its scene.
    template <class T, class... Interfaces>
    void FromInstance(T* service) {
        FromInstanceEntry<T, Interfaces...>(service);
    }

    /// Binds a component or asset under its own type and an optional id, with no start-up step.
    template <class T>
    void Instance(T* service, std::string_view id = {}) {
        Bind(TypeIdOf<T>(), TypeName<T>(), id, service);
    }

    template <class T>
    T* Find(std::string_view id = {}) const {
        return static_cast<T*>(Find(TypeIdOf<std::remove_const_t<T>>(), id));
    }

    /// Injects something that the container does not hold.
    template <class T>
    void Inject(T& client) const {
        Injector inject(*this, TypeName<T>());
        client.Inject(inject);
    }

    /// Each of these serves the bindings that it has not served yet.
    void InjectAll();
    void InitializeAll();
    void DisposeAll();

private:
    friend class Injector;

    struct Binding {
        TypeId type;
        std::string id;
        void* service;
    };
    struct Entry {
        std::string_view name;
        std::shared_ptr<void> owned;
        std::function<void(Injector&)> inject;
        std::function<void()> initialize;
        std::function<void()> dispose;
    };

    template <class T, class... Interfaces>
    Entry& FromInstanceEntry(T* service) {
        Instance<T>(service);
        (Instance<Interfaces>(service), ...);
        Entry& entry = AddEntry(TypeName<T>());
        if (!service) return entry;
        if constexpr (requires { service->Initialize(); }) entry.initialize = [service] { service->Initialize(); };
        if constexpr (requires { service->Dispose(); }) entry.dispose = [service] { service->Dispose(); };
        return entry;
    }

    Entry& AddEntry(std::string_view name);
    void Bind(TypeId type, std::string_view typeName, std::string_view id, void* service);
    void* Find(TypeId type, std::string_view id) const;

    std::vector<Binding> _bindings;
    std::vector<Entry> _entries;
    std::size_t _initialized = 0;
};

template <class T>
void Injector::Optional(T*& service) {
    service = _container.Find<T>();
}

}  // namespace keyhole::engine
