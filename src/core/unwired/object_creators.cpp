/*
 * Makes and removes objects either by plain instantiation and destruction or by a round trip
 * through the pool. The list helpers of the base settle the caller's list first and then call the
 * virtual Delete for each object.
 */
#include "core/unwired/object_creators.h"

namespace keyhole::core {

using engine::Object;

void IObjectCreator::Delete(Object& item, std::vector<Ref<Object>>& from) {
    // Duplicates of the item go too, and an item that the list lacks is still deleted.
    std::erase(from, &item);
    Delete(item);
}

void IObjectCreator::DeleteAll(std::vector<Ref<Object>>& objects) {
    // The list is emptied before the first deletion, so whatever a deletion sets off can change it
    // without disturbing this loop.
    for (Object* item : std::exchange(objects, {})) {
        if (item) Delete(*item);
    }
}

Object& DefaultObjectsCreator::Create(const Template<>& from, engine::Transform* container) {
    return *from.Instantiate(container);
}

Object& DefaultObjectsCreator::Create(const Template<>& from, Vec3 position, Quat rotation,
                                      engine::Transform* container) {
    return *from.Instantiate(position, rotation, container);
}

Object& PoolObjectsCreator::Create(const Template<>& from, engine::Transform* container) {
    return Create(from, {}, {}, container);
}

Object& PoolObjectsCreator::Create(const Template<>& from, Vec3 position, Quat rotation, engine::Transform* container) {
    return PoolManager::Instance->PopOrCreate<PoolObject>(from, position, rotation, container)->GetObject();
}

void PoolObjectsCreator::Delete(Object& item) {
    item.GetTransform().SetParent(freeContainer);
    Ref(item.GetComponent<PoolObject>())->Push();
}

}  // namespace keyhole::core
