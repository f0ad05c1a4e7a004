#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"

#include <deque>
#include <map>

enum class POOLTYPE { LEADERBOARDSCORE = 0, LEADERBOARDTIER = 1, NA = 2 };
ENUM_NAMES(POOLTYPE, LEADERBOARDSCORE, LEADERBOARDTIER, NA)

/// In the pool list a template and how many clones to make at start; from GetObject the clone handed out.
struct PoolElement {
    Ref<Object> originalObject;
    POOLTYPE type = POOLTYPE::LEADERBOARDSCORE;
    int poolLenght = 0;
    RECORD(PoolElement, originalObject, type, poolLenght)
};

/// Idle clones of templates by pool type, made at start and grown when a pool runs dry. Clones handed out are not
/// tracked; callers give them back with AddObject. A pooler made while another is the instance removes itself; once
/// the instance is destroyed, the next pooler takes its place.
class ObjectPooler : public Component {
public:
    static inline Ref<ObjectPooler> instance;

    List<PoolElement> poolList;
    int incrementSize = 0;

    /// An idle clone, activated; an element without an object when the type has no pool or the pool cannot grow.
    PoolElement GetObject(POOLTYPE type);
    void AddObject(POOLTYPE type, const Ref<Object>& clone);
    Ref<Object> GetTemplateFromPooler(POOLTYPE type) const;
    void IncrementPool(POOLTYPE type);
    void InitPooler();
    /// Idle clones of a type.
    int IdleCount(POOLTYPE type) const;

protected:
    void Awake() override;

private:
    std::map<POOLTYPE, std::deque<Ref<Object>>> createdObjectList;

    AUTHORED(ObjectPooler, poolList, incrementSize)
};
