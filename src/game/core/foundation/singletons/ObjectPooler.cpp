/*
 * Hands out clones of templates from one idle queue per type. Awake fills the queues through
 * InitPooler, GetObject takes from the front and calls IncrementPool when a queue is empty, and
 * AddObject appends at the back. A clone handed out returns to its queue only through AddObject.
 */
#include "game/core/foundation/singletons/ObjectPooler.h"

REGISTER(ObjectPooler)

void ObjectPooler::Awake() {
    if (instance) {
        DestroyImmediate(Ref<Component>(this));
        return;
    }
    instance = Ref<ObjectPooler>(this);
    InitPooler();
}

void ObjectPooler::InitPooler() {
    // The loop runs over a copy, so a change to poolList while clones are being made cannot
    // disturb it.
    for (const auto& element : List<PoolElement>(poolList))
        for (int i = 0; i < element.poolLenght; ++i)
            AddObject(element.type, Instantiate(element.originalObject, ObjectRef()));
}

// A clone must be given back only once: a second entry in the queue would let two callers receive
// the same object.
void ObjectPooler::AddObject(POOLTYPE type, const Ref<Object>& clone) {
    clone->SetActive(false);
    clone->SetParent(ObjectRef(), false);
    createdObjectList[type].push_back(clone);
}

PoolElement ObjectPooler::GetObject(POOLTYPE type) {
    PoolElement element;
    auto pool = createdObjectList.find(type);
    // A queue first exists after an AddObject call for its type, so a template with poolLenght 0
    // does not grow from here.
    if (pool == createdObjectList.end()) return element;
    element.type = type;
    // A clone destroyed while idle is forgotten.
    while (!pool->second.empty() && !pool->second.front())
        pool->second.pop_front();
    if (pool->second.empty()) {
        IncrementPool(type);
        // The queue is still empty when incrementSize is 0 or no template has this type; returning
        // here also keeps the retry below from recursing forever.
        if (pool->second.empty()) return element;
        return GetObject(type);
    }
    element.originalObject = pool->second.front();
    pool->second.pop_front();
    element.originalObject->SetActive(true);
    return element;
}

void ObjectPooler::IncrementPool(POOLTYPE type) {
    for (const auto& element : List<PoolElement>(poolList))
        if (element.type == type)
            for (int i = 0; i < incrementSize; ++i)
                AddObject(type, Instantiate(element.originalObject, ObjectRef()));
}

Ref<Object> ObjectPooler::GetTemplateFromPooler(POOLTYPE type) const {
    for (const auto& element : poolList)
        if (element.type == type) return element.originalObject;
    return {};
}

int ObjectPooler::IdleCount(POOLTYPE type) const {
    auto pool = createdObjectList.find(type);
    return pool == createdObjectList.end() ? 0 : static_cast<int>(pool->second.size());
}
