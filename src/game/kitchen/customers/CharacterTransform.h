#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Lifetime.h"
#include "base/Maths.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <functional>
#include <optional>

class PolygonCollider2D;

/// One corner of the closest-corner choice.
struct Node {
    int index = 0;
    float g = 0;
    float h = 0;
    float f = 0;
    bool _intersect = false;

    float GetF(int vertex, float fromStart, float toEnd) {
        index = vertex;
        g = fromStart;
        h = toEnd;
        f = g + h;
        return f;
    }
};

/// One corner reached by the corner search.
struct NodeData {
    int index = 0;
    Vec2 coord;
    std::shared_ptr<NodeData> parentNode;
    float distanceTravelled = 0;
    float estimatedDistanceFromDestination = 0;
    float distanceToDestination() const { return distanceTravelled + estimatedDistanceFromDestination; }
};

/// Moves one character across the floor: a straight line when nothing is in the way, otherwise round the corners
/// of the corner polygon drawn about the obstacle. Depth is never changed.
class CharacterTransform : public Lifetime {
public:
    bool hasObstacleInNavigation = true;
    Ref<PolygonCollider2D> walkableArea;
    Ref<PolygonCollider2D> obstacleArea;
    Ref<PolygonCollider2D> boundaryArea;
    Ref<Object> player;
    Vec2 movingDirection{-1, 0};
    List<Vec3> pathPoints;
    Vec3 _direction{-1, 0, 0};
    Vec3 _nextTarget;
    float _speed = 1;
    int currentPathPoint = -1;
    bool isPathPending = false;
    float stoppingDistance = 0.1f;
    float speedMultipler = 1;
    std::function<void(Vec2)> MovingDirectionCallback;
    std::function<void(float, bool)> RemainingPath;
    std::function<void()> onDestinationReached;
    std::function<void()> onErrorCallback;
    RoutineSubscription UpdatePoistion;
    Event<> OnCharacterMoving;
    List<Node> _nodes;

    void Init();
    void Disable();
    /// True when the character was already there (the reach callback has run), false when a walk started.
    bool MoveTransform(Vec3 destination, std::function<void()> reached);
    /// Walks to the candidate with the shortest path; true also after a failure (the error callback has run).
    bool MoveTransform(const List<Vec3>& destinations, std::function<void()> reached);
    bool FollowPathTransform(const List<Vec3>& points, std::function<void()> reached);
    void StopMovement();
    void ResetData();
    void SetPlayerPosition(Vec3 point);
    void GetNextPoint(bool forceStop);
    bool CheckTargetReached(Vec3 a, Vec3 b) const;
    void StartTranslating() { GetNextPoint(false); }
    void StopAndSnapPlayerToTarget(Vec3 target);
    static Vec3 NormalizedZAxis(Vec3 p) { return {p.x, p.y, 0}; }
    void SetPathPendingStatus(bool pending);
    static Vec2 GetMoveDirection(float x, float y) { return {x > 0 ? 1.f : -1.f, y > 0 ? 1.f : -1.f}; }
    /// One frame of walking; run by the subscription of `Init` while a path is pending.
    void Step(float seconds);

    static bool CheckIfPointsIntersectOverlap(Vec2 a, Vec2 b, const PolygonCollider2D& polygon);
    std::optional<int> GetTheClosestPoint(Vec2 start, Vec2 end);
    Vec2 NormalizedThepointInsideObstacle(Vec2 p) const;
    Vec2 NormalizedThepointOutsideBoundary(Vec2 p) const;
    List<Vec3> GetTheShortestPath(Vec3 destination);

private:
    Routine UpdateLoop();
    void Complete();
    void SetMovingDirection(bool reset, Vec3 from, Vec3 to);
    List<Vec3> PathTo(Vec3 destination, bool blocked);
    Vec3 Position() const;
};
