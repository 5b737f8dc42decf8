#pragma once

#include <string_view>

namespace keyhole::engine {

namespace detail {

/// The last word of the template argument in a function's signature, as the compiler spells it.
constexpr std::string_view LastNameIn(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    signature = signature.substr(0, signature.rfind(']'));
    const auto scope = signature.substr(0, signature.find('<')).rfind("::");
    return scope == std::string_view::npos ? signature : signature.substr(scope + 2);
}

template <class T>
constexpr const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}

template <class T>
inline char typeTag;

}  // namespace detail

/// The class name alone, without namespace or enclosing class.
template <class T>
constexpr std::string_view TypeName() {
    return detail::LastNameIn(detail::TypeSignature<T>());
}

/// Tells types apart, also those that are only declared.
using TypeId = const void*;

template <class T>
constexpr TypeId TypeIdOf() {
    return &detail::typeTag<T>;
}

}  // namespace keyhole::engine
