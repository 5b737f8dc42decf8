#pragma once

#include "engine/content/content.h"
#include "engine/scene/ref.h"

namespace keyhole::engine {

/// A field that points at shared designer data: a plain class with Fields, which lives as long as the world. All who
/// name one file share one object.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(T* asset) : _asset(asset) {}

    T* Get() const { return _asset; }
    operator T*() const { return _asset; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_asset) ThrowNone(TypeName<T>());
        return _asset;
    }

    void Read(const Node& node, Reader& reader) { _asset = node.IsNull() ? nullptr : &reader.content->Load<T>(node); }

private:
    T* _asset = nullptr;
};

}  // namespace keyhole::engine
