#include "engine/scene/ref.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace keyhole::engine {

namespace {

/// One counter for each living Referable. It goes up when its owner ends, and is then handed to the next.
struct Cells {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> free;
};

Cells& GetCells() {
    // Never freed: static references may be read while the program exits.
    static auto* cells = new Cells;
    return *cells;
}

}  // namespace

Referable::Referable() {
    Cells& cells = GetCells();
    if (cells.free.empty()) cells.free.push_back(&cells.all.emplace_back(0));
    _life._cell = cells.free.back();
    _life._generation = *_life._cell;
    cells.free.pop_back();
}

Referable::~Referable() {
    EndLife();
}

void Referable::EndLife() {
    if (!_life.IsAlive()) return;
    ++*_life._cell;
    GetCells().free.push_back(_life._cell);
}

void ThrowNone(std::string_view type) {
    throw std::logic_error("used a missing " + std::string(type));
}

}  // namespace keyhole::engine
