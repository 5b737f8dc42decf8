#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/content/type_name.h"

namespace keyhole::engine {

/// Tells whether one particular Referable still exists. Cheap to copy.
class Life {
public:
    Life() = default;
    bool IsAlive() const { return _cell && *_cell == _generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Referable;
    std::uint32_t* _cell = nullptr;
    std::uint32_t _generation = 0;
};

/// What a Ref can point at, and what can own tweens and callbacks. Objects and components are; a plain service derives
/// from it when it needs to be. Main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

    Life GetLife() const { return _life; }

protected:
    /// Makes every reference read as none, ahead of the destructor.
    void EndLife();

private:
    Life _life;
};

/// Thrown when a none is used. The frame logs it as an error and goes on with the next hook.
[[noreturn]] void ThrowNone(std::string_view type);

/// A pointer that reads as none once its target is destroyed. T may be an interface, and may be declared forward
/// wherever the Ref is not set.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(LifeOf(target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowNone(TypeName<T>());
        return _target;
    }

private:
    static Life LifeOf(T* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Referable, T>) {
            return target->GetLife();
        } else {
            return dynamic_cast<const Referable&>(*target).GetLife();
        }
    }

    T* _target = nullptr;
    Life _life;
};

}  // namespace keyhole::engine
