#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/events/subscription.h"
#include "engine/scene/ref.h"

namespace keyhole::engine {

namespace detail {

/// The bytes of a pointer to a member function, to know a listener again.
using MethodKey = std::array<char, 2 * sizeof(void*)>;

template <class Method>
MethodKey KeyOf(Method method) {
    MethodKey key{};
    static_assert(sizeof(method) == sizeof(key));
    std::memcpy(key.data(), &method, sizeof(method));
    return key;
}

struct Listener {
    virtual ~Listener() = default;
    bool IsListening() const { return connected && (!owned || owner.IsAlive()); }

    bool connected = true;
    bool owned = false;
    Life owner;
    MethodKey method{};
};

/// The part of an Event that does not depend on its arguments.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList();

    /// Removes everything that this owner added.
    void Remove(const Referable* owner);
    void Clear();
    bool HasListeners() const;

protected:
    Subscription Connect(std::shared_ptr<Listener> listener);
    void Connect(std::shared_ptr<Listener> listener, const Referable* owner, MethodKey method);
    void Disconnect(const Referable* owner, MethodKey method);
    void ForEach(const std::function<void(Listener&)>& call) const;

private:
    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace detail

/// How many listeners all events hold, for finding leaks.
int CountListeners();

/// A multicast callback or reactive command. Listeners hear it at once, in the order in which they came. One that is
/// added during a raise hears the next; one that is removed during a raise hears no more; and a listener may destroy
/// the event itself.
template <class... Args>
class Event : public detail::ListenerList {
public:
    using Callback = std::function<void(Args...)>;
    using ListenerList::Remove;

    /// Listens until the subscription is dropped.
    [[nodiscard]] Subscription Subscribe(Callback callback) { return Connect(MakeListener(std::move(callback))); }

    /// Listens until the owner is destroyed or removed.
    void Add(const Referable* owner, Callback callback) { Connect(MakeListener(std::move(callback)), owner, {}); }

    /// The same for a member function, which may take no arguments. Adding it twice adds it once.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        const auto call = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        };
        Connect(MakeListener(call), owner, detail::KeyOf(method));
    }

    template <class Method>
    void Remove(const Referable* owner, Method method) {
        Disconnect(owner, detail::KeyOf(method));
    }

    void Raise(Args... args) const {
        if (!HasListeners()) return;
        ForEach([&](detail::Listener& listener) { static_cast<Typed&>(listener).callback(args...); });
    }

private:
    struct Typed : detail::Listener {
        Callback callback;
    };

    static std::shared_ptr<detail::Listener> MakeListener(Callback callback) {
        auto listener = std::make_shared<Typed>();
        listener->callback = std::move(callback);
        return listener;
    }
};

}  // namespace keyhole::engine
