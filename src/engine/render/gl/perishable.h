#pragma once

#include <memory>

namespace keyhole::engine::gl {

/// A GL object that its owner can make again, so that its memory may be taken when it has long been out of use.
class Perishable {
public:
    /// Notes a use of what `kept` holds, and calls `make` for it the first time and after it has perished.
    template <class T, class Make>
    static const T& Use(std::shared_ptr<T>& kept, const Make& make) {
        if (!kept) {
            kept = std::make_shared<T>(make());
            Watch(kept);
        } else if (!kept->Renew()) {
            *kept = make();
        }
        return *kept;
    }
    /// Call it when a place is built. What was not used since several places ago perishes.
    static void Age();

protected:
    ~Perishable() = default;

private:
    static void Watch(std::weak_ptr<Perishable> object);
    /// False when it is too late.
    bool Renew();
    virtual void Free() = 0;

    int _age = 0;
};

}  // namespace keyhole::engine::gl
