#pragma once

#include <memory>
#include <vector>

namespace keyhole::engine {

namespace detail {
struct Listener;
}

/// Keeps one listener connected to its event, and may outlive the event.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Listener> listener) : _listener(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Dispose();
    bool IsActive() const;

private:
    std::weak_ptr<detail::Listener> _listener;
};

/// Subscriptions that end together.
class Subscriptions {
public:
    void operator+=(Subscription subscription);
    void Clear();
    bool IsEmpty() const { return _all.empty(); }

private:
    std::vector<Subscription> _all;
};

}  // namespace keyhole::engine
