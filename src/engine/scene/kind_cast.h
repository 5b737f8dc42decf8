#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace keyhole::engine {

/// `dynamic_cast<T*>(from)`, which is among the costliest steps of a frame: it compares names of types all along the
/// class tree each time, and searching an object for a component fails on most of them. Whether a kind of object is a
/// T holds for every object of that kind, so each thread keeps the answer for each kind that it has asked about.
template <class T, class Base>
T* KindCast(Base* from) {
    static_assert(std::is_polymorphic_v<Base>);
    thread_local std::unordered_map<const std::type_info*, bool> isOne;
    const auto [known, isNew] = isOne.try_emplace(&typeid(*from), false);
    if (isNew) known->second = dynamic_cast<T*>(from) != nullptr;
    if (!known->second) return nullptr;
    // Down the tree a static cast will do; across it, as to an interface, only the dynamic one finds the way.
    if constexpr (std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>) {
        return static_cast<T*>(from);
    } else {
        return dynamic_cast<T*>(from);
    }
}

}  // namespace keyhole::engine
