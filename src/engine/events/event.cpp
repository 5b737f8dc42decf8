/*
 * Keeps the listeners of events and ends their connections. A list shares ownership of its
 * listeners, while a Subscription only refers to one and marks it as disconnected. Marked entries
 * stay in the list until the next EraseIf, which does all the removing and keeps the global count
 * in step.
 */
#include "engine/events/event.h"

#include <algorithm>

namespace keyhole::engine {

namespace {

// Includes entries that no longer listen but are not erased yet.
int listenerCount = 0;

template <class Test>
void EraseIf(std::vector<std::shared_ptr<detail::Listener>>& listeners, Test test) {
    // Held until the list is in order again: a callback's captures may touch this event as they go.
    std::vector<std::shared_ptr<detail::Listener>> erased;
    std::erase_if(listeners, [&](const auto& listener) {
        // Entries that stopped listening go whatever the test says, so a test that returns false
        // just tidies up.
        if (listener->IsListening() && !test(*listener)) return false;
        // A ForEach under way may still hold this listener in its copy; the flag makes it skip the
        // call.
        listener->connected = false;
        erased.push_back(listener);
        return true;
    });
    listenerCount -= static_cast<int>(erased.size());
}

}  // namespace

int CountListeners() {
    return listenerCount;
}

namespace detail {

ListenerList::~ListenerList() {
    Clear();
}

void ListenerList::Remove(const Referable* owner) {
    EraseIf(_listeners, [life = owner->GetLife()](const Listener& listener) { return listener.owner == life; });
}

void ListenerList::Clear() {
    EraseIf(_listeners, [](const Listener&) { return true; });
}

bool ListenerList::HasListeners() const {
    return std::ranges::any_of(_listeners, &Listener::IsListening);
}

Subscription ListenerList::Connect(std::shared_ptr<Listener> listener) {
    // With no method key there is no check for duplicates, so each call adds a listener.
    Connect(listener, nullptr, {});
    return Subscription(listener);
}

void ListenerList::Connect(std::shared_ptr<Listener> listener, const Referable* owner, MethodKey method) {
    // Dead entries go first, so that one of them cannot pass for a duplicate below and block a new
    // connection.
    EraseIf(_listeners, [](const Listener&) { return false; });
    listener->owned = owner != nullptr;
    listener->owner = owner ? owner->GetLife() : Life();
    listener->method = method;
    const auto isSame = [&](const auto& other) { return other->owner == listener->owner && other->method == method; };
    // The same owner and method connect once; the new listener is dropped and the count stays.
    if (method != MethodKey{} && std::ranges::any_of(_listeners, isSame)) return;
    _listeners.push_back(std::move(listener));
    ++listenerCount;
}

void ListenerList::Disconnect(const Referable* owner, MethodKey method) {
    const Life life = owner->GetLife();
    EraseIf(_listeners, [&](const Listener& listener) { return listener.owner == life && listener.method == method; });
}

void ListenerList::ForEach(const std::function<void(Listener&)>& call) const {
    // Callbacks may connect or remove listeners during the round. The copy keeps the loop valid
    // and each listener alive while it runs; new ones are first called in the next round.
    const auto listeners = _listeners;
    for (const auto& listener : listeners) {
        if (listener->IsListening()) call(*listener);
    }
}

}  // namespace detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // Without this check, assigning a subscription to itself would end it.
    if (this != &other) {
        Dispose();
        _listener = std::move(other._listener);
    }
    return *this;
}

Subscription::~Subscription() {
    Dispose();
}

void Subscription::Dispose() {
    // Only marks the listener, so its callback and captures live on until the list erases it.
    // Calling this twice, or after the list is gone, does nothing.
    if (const auto listener = _listener.lock()) listener->connected = false;
    _listener.reset();
}

bool Subscription::IsActive() const {
    const auto listener = _listener.lock();
    return listener && listener->connected;
}

void Subscriptions::operator+=(Subscription subscription) {
    _all.push_back(std::move(subscription));
}

void Subscriptions::Clear() {
    // Destroying each Subscription disconnects it.
    _all.clear();
}

}  // namespace keyhole::engine
