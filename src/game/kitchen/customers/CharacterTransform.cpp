/*
 * Walks a character along straight legs, round an obstacle polygon by way of the walkable
 * polygon's corners, with targets kept within a boundary polygon. MoveTransform settles the target
 * and has PathTo build the points, GetNextPoint aims at them one by one, and Step, run each frame
 * by the loop that Init starts, moves the player. When the points run out, or on a stop, Complete
 * clears the walk and calls the arrival callback. There is one set of path state, so a new walk
 * replaces the current one, and player must be set first.
 */
#include "game/kitchen/customers/CharacterTransform.h"

#include "base/Errors.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/customers/KitchenContext.h"

#include <algorithm>
#include <limits>

namespace {

float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

// Leaves z out, so a difference in depth does not count. The result is compared with
// stoppingDistance unrooted, which makes that a squared distance: 0.01 there means 0.1 units.
float SquaredPlanar(Vec3 a, Vec3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Counts the edges crossed by a ray going right from p; an odd count means inside. In a square
// from 0 to 2, the point (1, 1) crosses only the edge at x = 2. An empty ring gives false.
bool Inside(const std::vector<Vec2>& ring, Vec2 p) {
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Vec2 a = ring[i], b = ring[j];
        // The first test passes only edges with ends on different sides of p.y, so a level edge
        // never reaches the division by b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Throws rather than return an empty outline, so callers can index the corners without a check of
// their own.
std::vector<Vec2> Ring(const Ref<PolygonCollider2D>& polygon, const char* what) {
    if (!polygon) throw InvalidOperationError(Format("The {0} polygon is not set", what));
    auto ring = polygon->WorldOutline();
    if (ring.empty()) throw InvalidOperationError(Format("The {0} polygon has no points", what));
    return ring;
}

// Share of the way from a to b, in either direction: from 6 to 2, the value 3 gives 0.75. An axis
// with no distance gives 0 and so never counts as finished.
float Progress(float a, float b, float v) {
    return a == b ? 0.f : (v - a) / (b - a);
}

/// The three steps shared by pushing a point out of the corner polygon and pulling it into the floor.
Vec2 ProjectOntoNearestEdge(const std::vector<Vec2>& ring, const PolygonCollider2D& blocker, Vec2 p, bool clampBefore) {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < static_cast<int>(ring.size()); ++i) {
        float d = Distance(ring[i], p);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    int count = static_cast<int>(ring.size());
    int previous = nearest == 0 ? count - 1 : nearest - 1;
    int next = nearest + 1 == count ? 0 : nearest + 1;
    // Stands when both neighbours are blocked.
    int chosen = previous;
    float chosenDistance = std::numeric_limits<float>::max();
    for (int candidate : {previous, next}) {
        // Passes over a neighbour whose line from p runs through the blocker, which favours the
        // edge on p's own side.
        if (CharacterTransform::CheckIfPointsIntersectOverlap(p, ring[candidate], blocker)) continue;
        float d = Distance(ring[candidate], p);
        if (d < chosenDistance) {
            chosenDistance = d;
            chosen = candidate;
        }
    }
    Vec2 v = ring[nearest];
    Vec2 d = (ring[chosen] - v).Normalized();
    // Length of p's shadow along the edge, measured from the nearest corner. With the corner at
    // (0, 0), the edge along x and p at (3, 2), s is 3 and the result (3, 0).
    float s = (p - v).x * d.x + (p - v).y * d.y;
    // With clampBefore, a point that falls behind the corner takes the corner itself: p at (-1, 2)
    // gives s = -1.
    if (clampBefore && s < 0) return v;
    return v + d * s;
}

} // namespace

void CharacterTransform::Init() {
    UpdatePoistion = RunRoutine(UpdateLoop());
}

// Only the loop ends. The path and its callback are kept, so a walk under way goes on after the
// next Init.
void CharacterTransform::Disable() {
    UpdatePoistion.Dispose();
}

Routine CharacterTransform::UpdateLoop() {
    for (;;) {
        co_await WaitFrame();
        if (isPathPending) Step(Time::DeltaTime());
    }
}

Vec3 CharacterTransform::Position() const {
    if (!player) throw InvalidOperationError("The moved character is not set");
    return player->transform().Position();
}

// Tests points along the line at every twentieth of its length. The start is tested but roughly
// the last tenth is not, so an end lying on the polygon's edge does not count as blocked. Swapping
// a and b can therefore change the answer.
bool CharacterTransform::CheckIfPointsIntersectOverlap(Vec2 a, Vec2 b, const PolygonCollider2D& polygon) {
    auto ring = polygon.WorldOutline();
    if (ring.empty()) return false;
    for (float t = 0; t < 0.9f; t += 0.05f) {
        if (Inside(ring, a + (b - a) * t)) return true;
    }
    return false;
}

// Picks the corner with the lowest f among those that start can reach in a straight line past the
// obstacle. Gives nothing when every corner is blocked.
std::optional<int> CharacterTransform::GetTheClosestPoint(Vec2 start, Vec2 end) {
    auto corners = Ring(walkableArea, "walkable");
    if (!obstacleArea) throw InvalidOperationError("The obstacle polygon is not set");
    _nodes.clear();
    for (int i = 0; i < static_cast<int>(corners.size()); ++i) {
        Node node;
        node.GetF(i, Distance(start, corners[i]), Distance(corners[i], end));
        node._intersect = CheckIfPointsIntersectOverlap(start, corners[i], *obstacleArea);
        _nodes.Add(node);
    }
    StableSort(_nodes.begin(), _nodes.end(), [](const Node& a, const Node& b) { return a.f < b.f; });
    for (const Node& node : _nodes) {
        if (!node._intersect) return node.index;
    }
    return std::nullopt;
}

Vec2 CharacterTransform::NormalizedThepointInsideObstacle(Vec2 p) const {
    if (!obstacleArea) throw InvalidOperationError("The obstacle polygon is not set");
    return ProjectOntoNearestEdge(Ring(walkableArea, "walkable"), *obstacleArea, p, true);
}

Vec2 CharacterTransform::NormalizedThepointOutsideBoundary(Vec2 p) const {
    return ProjectOntoNearestEdge(Ring(boundaryArea, "boundary"), *boundaryArea, p, false);
}

List<Vec3> CharacterTransform::GetTheShortestPath(Vec3 destination) {
    auto corners = Ring(walkableArea, "walkable");
    Vec2 from = Position().XY();
    Vec2 target = destination.XY();
    auto entry = GetTheClosestPoint(from, target);
    if (!entry) throw InvalidOperationError("No corner of the walkable polygon can be reached");
    // A target inside the walkable polygon is moved to its edge, since the route runs along that
    // outline.
    if (Inside(corners, target)) target = NormalizedThepointInsideObstacle(target);
    if (boundaryArea && !Inside(Ring(boundaryArea, "boundary"), target))
        target = NormalizedThepointOutsideBoundary(target);
    // Asked from the target's side, so this is a corner with a clear line to the target, as entry
    // is one with a clear line to the character.
    auto goal = GetTheClosestPoint(target, from);
    if (!goal) throw InvalidOperationError("No corner of the walkable polygon can be reached");
    Vec2 goalCoord = corners[*goal];

    using NodeRef = std::shared_ptr<NodeData>;
    std::vector<NodeRef> open, closed;
    auto start = std::make_shared<NodeData>();
    start->index = *entry;
    start->coord = corners[*entry];
    start->estimatedDistanceFromDestination = Distance(start->coord, goalCoord);
    open.push_back(start);
    NodeRef found;
    int count = static_cast<int>(corners.size());
    auto listed = [](const std::vector<NodeRef>& nodes, int index) {
        return std::any_of(nodes.begin(), nodes.end(), [index](const NodeRef& n) { return n->index == index; });
    };
    while (!open.empty()) {
        StableSort(open.begin(), open.end(), [](const NodeRef& a, const NodeRef& b) {
            return a->distanceToDestination() < b->distanceToDestination();
        });
        NodeRef current = open.front();
        Vec2 gap = current->coord - goalCoord;
        // The corner is recognised by position, within 0.00001 units. When entry and goal are the
        // same corner, the search ends on its first round.
        if (gap.x * gap.x + gap.y * gap.y < 1e-10f) {
            found = current;
            break;
        }
        open.erase(open.begin());
        closed.push_back(current);
        // Corners link only to their neighbours on the outline, with the ends joined: in a ring of
        // four, corner 0 leads to 3 and 1.
        int previous = current->index == 0 ? count - 1 : current->index - 1;
        int next = current->index + 1 == count ? 0 : current->index + 1;
        for (int neighbour : {previous, next}) {
            // A corner is listed once and keeps its first parent, so the search is bound to end.
            if (listed(closed, neighbour) || listed(open, neighbour)) continue;
            auto node = std::make_shared<NodeData>();
            node->index = neighbour;
            node->coord = corners[neighbour];
            node->distanceTravelled = current->distanceTravelled + Distance(current->coord, node->coord);
            node->estimatedDistanceFromDestination = Distance(node->coord, goalCoord);
            node->parentNode = current;
            open.push_back(node);
        }
    }

    List<Vec3> path;
    // The path opens with the character's own position, which GetNextPoint steps over when the
    // walk begins.
    path.Add(NormalizedZAxis(Position()));
    if (found) {
        std::vector<Vec2> chain; // goal first
        for (NodeRef n = found; n; n = n->parentNode)
            chain.push_back(n->coord);
        std::vector<Vec2> taken;
        // Going back from the goal, stops at the first corner the character can reach directly and
        // drops those before it. For a route A, B, C with B in clear reach but not C, this keeps C
        // and B.
        for (Vec2 corner : chain) {
            taken.push_back(corner);
            if (!CheckIfPointsIntersectOverlap(from, corner, *obstacleArea)) break;
        }
        std::reverse(taken.begin(), taken.end());
        // Now in walking order, stops at the first corner with a clear line to the target. If B
        // already has one, C is dropped and the path is start, B, target.
        for (Vec2 corner : taken) {
            path.Add(Vec3(corner));
            if (!CheckIfPointsIntersectOverlap(target, corner, *obstacleArea)) break;
        }
    }
    path.Add(Vec3(target));
    return path;
}

List<Vec3> CharacterTransform::PathTo(Vec3 destination, bool blocked) {
    if (!blocked) return List<Vec3>{NormalizedZAxis(Position()), NormalizedZAxis(destination)};
    return GetTheShortestPath(destination);
}

// Returns true when the character is already there, with the callback run before the return, and
// false when a walk has begun. The callback of a walk being replaced is dropped without running.
bool CharacterTransform::MoveTransform(Vec3 destination, std::function<void()> reached) {
    onDestinationReached = std::move(reached);
    Vec3 from = Position();
    bool blocked = hasObstacleInNavigation && obstacleArea &&
                   CheckIfPointsIntersectOverlap(from.XY(), destination.XY(), *obstacleArea);
    Vec3 target = destination;
    if (boundaryArea && !Inside(Ring(boundaryArea, "boundary"), target.XY()))
        target = Vec3(NormalizedThepointOutsideBoundary(target.XY()));
    if (SquaredPlanar(from, destination) < stoppingDistance) {
        Complete();
        return true;
    }
    pathPoints = PathTo(target, blocked);
    // A walk replaced mid-way starts the new path at its first point, as after a reset.
    if (isPathPending) currentPathPoint = 0;
    // Moves the index from 0 to 1, past the point where the character stands.
    GetNextPoint(false);
    return false;
}

// Compares the lengths of the whole paths, not straight distances, so a farther spot can win over
// one behind the obstacle. On a tie the earlier one stays.
bool CharacterTransform::MoveTransform(const List<Vec3>& destinations, std::function<void()> reached) {
    try {
        if (destinations.Count() == 0) throw InvalidOperationError("No destination was given");
        Vec3 from = Position();
        int chosen = -1;
        float shortest = std::numeric_limits<float>::max();
        for (int i = 0; i < destinations.Count(); ++i) {
            Vec3 candidate = destinations[i];
            // A floor drawn without a counter has nothing in the way.
            bool blocked = obstacleArea && CheckIfPointsIntersectOverlap(from.XY(), candidate.XY(), *obstacleArea);
            if (boundaryArea && !Inside(Ring(boundaryArea, "boundary"), candidate.XY()))
                candidate = Vec3(NormalizedThepointOutsideBoundary(candidate.XY()));
            List<Vec3> path = PathTo(candidate, blocked);
            float length = 0;
            // Sums the legs: (0, 0), (3, 0), (3, 4) gives 3 + 4 = 7.
            for (int p = 1; p < path.Count(); ++p)
                length += (path[p] - path[p - 1]).Length();
            if (length < shortest) {
                shortest = length;
                chosen = i;
            }
        }
        QelDebug::Log(Format("Found min - {0}", shortest));
        // Passes on the destination as given, because the single-target walk fits it to the
        // boundary itself.
        return MoveTransform(destinations[chosen], std::move(reached));
    } catch (const std::exception& failure) {
        QelDebug::LogError(Format("Player movement Error - {0}", failure.what()));
        if (onErrorCallback) onErrorCallback();
        // True is also the answer after a failure, so it does not prove an arrival;
        // onErrorCallback tells the two apart.
        return true;
    }
}

// The first point is taken as the place where the character stands and is not walked to. A list of
// fewer than two points completes at once.
bool CharacterTransform::FollowPathTransform(const List<Vec3>& points, std::function<void()> reached) {
    onDestinationReached = std::move(reached);
    pathPoints = points;
    if (isPathPending) currentPathPoint = 0;
    GetNextPoint(false);
    return true;
}

void CharacterTransform::StopMovement() {
    GetNextPoint(true);
}

void CharacterTransform::GetNextPoint(bool forceStop) {
    ++currentPathPoint;
    // Flattened so that the direction and length of a leg lie in the floor plane.
    for (Vec3& p : pathPoints)
        p.z = 0;
    if (currentPathPoint >= pathPoints.Count() || forceStop) {
        isPathPending = false;
        SetPathPendingStatus(false);
        Complete();
        return;
    }
    _nextTarget = pathPoints[currentPathPoint];
    isPathPending = true;
    SetPathPendingStatus(true);
    Vec3 at = Position();
    // Aims from where the character really is, not from the previous point of the path.
    SetMovingDirection(false, {at.x, at.y, 0}, _nextTarget);
}

void CharacterTransform::Complete() {
    ResetData();
    // The callback is taken out, and the walk reset, before the call, because it may start another
    // walk whose path and callback would otherwise be wiped.
    auto reached = std::move(onDestinationReached);
    onDestinationReached = nullptr;
    if (reached) reached();
}

void CharacterTransform::ResetData() {
    // In a live event the character keeps facing the way it last walked.
    if (!InsideLiveEvent()) SetMovingDirection(true, {}, {});
    currentPathPoint = 0;
    pathPoints = List<Vec3>();
    isPathPending = false;
    SetPathPendingStatus(false);
}

void CharacterTransform::SetPathPendingStatus(bool pending) {
    isPathPending = pending;
    if (!RemainingPath) return;
    // Distance to the next point only, not to the end of the path.
    float remaining = player ? std::sqrt(SquaredPlanar(player->transform().Position(), _nextTarget)) : 0.f;
    RemainingPath(remaining, isPathPending);
}

void CharacterTransform::SetMovingDirection(bool reset, Vec3 from, Vec3 to) {
    if (reset) {
        _direction = {-1, 0, 0};
        movingDirection = {-1, 0};
    } else {
        Vec3 d = to - from;
        float length = d.Length();
        // A leg without length gets a zero direction instead of a division by zero.
        _direction = length > 0 ? d / length : Vec3::Zero();
        Vec2 signs = GetMoveDirection(_direction.x, _direction.y);
        // In a live event, a leg straight up or down keeps the earlier sideways facing: after
        // walking left, x stays -1.
        if (InsideLiveEvent() && _direction.x == 0) signs.x = movingDirection.x;
        movingDirection = signs;
    }
    if (MovingDirectionCallback) MovingDirectionCallback(movingDirection);
}

// Takes x and y only; the character's own z is kept.
void CharacterTransform::SetPlayerPosition(Vec3 point) {
    Vec3 at = Position();
    player->transform().SetPosition({point.x, point.y, at.z});
}

// Counts z as well, unlike the arrival test in Step.
bool CharacterTransform::CheckTargetReached(Vec3 a, Vec3 b) const {
    Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < stoppingDistance;
}

void CharacterTransform::StopAndSnapPlayerToTarget(Vec3 target) {
    SetPlayerPosition(target);
    // Called after the snap, so the next leg starts exactly on the point and small errors do not
    // add up.
    GetNextPoint(false);
}

void CharacterTransform::Step(float seconds) {
    if (!isPathPending) return;
    OnCharacterMoving();
    Vec3 at = Position();
    if (SquaredPlanar(at, _nextTarget) < stoppingDistance) {
        StopAndSnapPlayerToTarget(_nextTarget);
        return;
    }
    float scale = seconds * _speed * speedMultipler;
    Vec2 step{_direction.x * scale, _direction.y * scale};
    // A step that would reach or pass the point on either axis snaps to it instead. With the
    // target at x = 1 and a step of 0.4, x = 0 gives 0.4 and moves on, while x = 0.8 gives 2 and
    // snaps.
    bool valid = Progress(at.x, _nextTarget.x, at.x + step.x) < 1 && Progress(at.y, _nextTarget.y, at.y + step.y) < 1;
    if (valid) {
        player->transform().SetPosition({at.x + step.x, at.y + step.y, at.z});
    } else {
        StopAndSnapPlayerToTarget(_nextTarget);
    }
}
