/*
 * Keeps the enabled drawables in one unordered list, where each knows its slot and can leave
 * without a search.
 */
#include "engine/render/drawable.h"

#include "engine/render/graphics.h"

namespace keyhole::engine {

void Drawable::OnEnabled() {
    std::vector<Drawable*>& all = GetGraphics()._drawables;
    _slot = all.size();
    all.push_back(this);
}

void Drawable::OnDisabled() {
    std::vector<Drawable*>& all = GetGraphics()._drawables;
    all[_slot] = all.back();
    // The moved drawable must learn its new slot; if this one is itself the last, nothing changes
    // before the pop.
    all[_slot]->_slot = _slot;
    all.pop_back();
}

}  // namespace keyhole::engine
