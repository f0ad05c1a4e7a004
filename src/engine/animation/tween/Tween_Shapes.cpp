// Tweens whose shape is not a straight line: paths, jumps, punches and shakes.
#include "engine/animation/tween/Tween.h"

#include "base/Random.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace {
// Every shape here is built by this function: begin records the starting state, and apply writes
// the object from the eased value, the plain fraction and an index that no shape here uses. The
// two callbacks share their state through shared pointers, because each holds its own copy of its
// captures.
Tween Shaped(const Ref<Object>& object, float duration, std::function<void()> begin,
             std::function<void(float, float, int)> apply, Ease ease) {
    auto n = std::make_shared<tween_detail::FunctionNode>();
    n->begin = std::move(begin);
    n->apply = std::move(apply);
    n->ease = ease;
    Object& o = object.Get();
    n->duration = duration;
    // The owner's token is how the runner notices that the object is gone and drops the tween.
    n->owner = o.Token();
    n->owned = true;
    // The by-target calls of Tweens compare this address.
    n->target = &o;
    Tweens::Start(n);
    return Tween::Adopt(n);
}
} // namespace

namespace {
// Gives the curve between p1 and p2: exactly p1 at t = 0 and exactly p2 at t = 1, with p0 and p3
// only bending it. Neighbouring segments therefore meet at their shared point.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

// Filled when the tween begins, with the object's starting position as the first point, so there
// is one more point than there are segments.
struct PathState {
    List<Vec3> points;
    std::vector<float> ends; // cumulative length at the end of each segment
};

// Finds the point by distance travelled, not by point count, so long segments take longer. With
// segments of length 3 and 1, ends is {3, 4}; a fraction of 0.875 gives a distance of 3.5, which
// is segment 1 at t = 0.5.
Vec3 PointOnPath(const PathState& s, PathType type, float fraction) {
    if (s.points.Count() == 1 || s.ends.empty()) return s.points.back();
    float total = s.ends.back();
    // An ease that overshoots is held at the ends of the path, since there are no points beyond
    // them.
    float at = Clamp01(fraction) * total;
    std::size_t i = 0;
    while (i + 1 < s.ends.size() && s.ends[i] < at)
        ++i;
    float begin = i == 0 ? 0 : s.ends[i - 1];
    float length = s.ends[i] - begin;
    // Two equal points in a row make a segment of length 0; taking its end avoids a division by
    // zero.
    float t = length > 0 ? (at - begin) / length : 1;
    int n = s.points.Count();
    int k = static_cast<int>(i);
    if (type == PathType::Linear) return tween_detail::Mix(s.points[k], s.points[k + 1], t);
    // The first and last segments lack a neighbour on one side, so the end point is used twice.
    return CatmullRom(s.points[std::max(k - 1, 0)], s.points[k], s.points[k + 1], s.points[std::min(k + 2, n - 1)], t);
}
} // namespace

Tween Tween::Path(const Ref<Object>& object, List<Vec3> points, float duration, PathType type, bool local) {
    if (points.empty()) throw ArgumentError("A path needs at least one point", "points");
    Ref<Object> ref = object;
    auto state = std::make_shared<PathState>();
    auto read = [ref, local] { return local ? ref->transform().localPosition : ref->transform().Position(); };
    auto begin = [state, points, read] {
        // Starts again from the captured list, so that a second begin doesn't pile up starting
        // points.
        state->points = points;
        state->points.Insert(0, read());
        state->ends.clear();
        float sum = 0;
        for (int i = 0; i + 1 < state->points.Count(); ++i) {
            // Lengths are straight distances between points for both path types, so on a curved
            // path the speed is only roughly even.
            sum += (state->points[i + 1] - state->points[i]).Length();
            state->ends.push_back(sum);
        }
    };
    auto apply = [ref, state, type, local](float eased, float, int) {
        Vec3 p = PointOnPath(*state, type, eased);
        if (local)
            ref->transform().localPosition = p;
        else
            ref->transform().SetPosition(p);
    };
    return Shaped(object, duration, begin, apply, Ease::Linear);
}

Tween Tween::Jump(const Ref<Object>& object, Vec3 world, float power, int jumps, float duration) {
    Ref<Object> ref = object;
    auto start = std::make_shared<Vec3>();
    // At least one jump, so that the arc has a length to be divided by.
    jumps = std::max(1, jumps);
    return Shaped(
        object, duration, [ref, start] { *start = ref->transform().Position(); },
        [ref, start, world, power, jumps](float eased, float fraction, int) {
            // The ease times the whole jump, arcs included, so that a jump in place follows its ease too.
            float j = eased * static_cast<float>(jumps);
            // Keeps the position within the current arc. With 2 jumps and an eased value of 0.75,
            // j is 1.5 and becomes 0.5, the top of the second arc.
            j -= std::floor(j);
            // Forces the height to 0 at the end, even where the eased value doesn't land on a
            // whole number of arcs.
            if (fraction >= 1) j = 0;
            Vec3 p = tween_detail::Mix(*start, world, eased);
            // 4 * j * (1 - j) is a parabola that is 0 at both ends and 1 in the middle, so power
            // is the height of each arc above the straight line.
            p.y += power * 4 * j * (1 - j);
            ref->transform().SetPosition(p);
        },
        Ease::Linear);
}

namespace {
/// The punch offset at `t`: out towards the punch, then swinging back and settling at 0.
float PunchWave(float t, float duration, int vibrato, float elasticity) {
    // Counts half waves: vibrato 10 over 0.5 seconds gives 5. With the minimum of 1 the value goes
    // out and returns without crossing to the other side.
    float swings = std::max(1.0f, static_cast<float>(vibrato) * std::max(duration, 0.01f));
    // Expects t from 0 to 1. The factor falls from 1 to 0, and a higher elasticity makes it fall
    // sooner: at t = 0.5 it is 0.5 for elasticity 0 and 0.25 for elasticity 1.
    float decay = std::pow(1 - t, 1 + std::max(0.0f, elasticity));
    return std::sin(t * swings * Pi) * decay;
}

// The member pointer lets position and scale share this code. Each update is computed from the
// recorded start, not from the current value, so offsets don't add up from frame to frame.
Tween PunchVec(const Ref<Object>& object, Vec3 punch, float duration, int vibrato, float elasticity,
               Vec3 Transform::* field) {
    Ref<Object> ref = object;
    auto start = std::make_shared<Vec3>();
    return Shaped(
        object, duration, [ref, start, field] { *start = ref->transform().*field; },
        [ref, start, punch, duration, vibrato, elasticity, field](float, float fraction, int) {
            // Uses the plain fraction, so an ease set on the tween doesn't alter the punch.
            ref->transform().*field = *start + punch * PunchWave(fraction, duration, vibrato, elasticity);
        },
        Ease::Linear);
}

/// Random offsets, one per swing, scaled down to 0 at the end.
std::vector<Vec3> ShakeOffsets(float duration, Vec3 strength, int vibrato) {
    // Vibrato 10 over 0.5 seconds gives 5 random offsets, and at least one is made however short
    // the shake is.
    int steps = std::max(1, static_cast<int>(std::round(static_cast<float>(vibrato) * std::max(duration, 0.01f))));
    std::vector<Vec3> offsets;
    for (int i = 0; i < steps; ++i) {
        // With 5 steps the offsets are scaled by 1, 0.8, 0.6, 0.4 and 0.2.
        float fade = 1 - static_cast<float>(i) / static_cast<float>(steps);
        offsets.push_back(Vec3(Random::Range(-1.0f, 1.0f) * strength.x, Random::Range(-1.0f, 1.0f) * strength.y,
                               Random::Range(-1.0f, 1.0f) * strength.z) *
                          fade);
    }
    // ShakeAt returns this last entry at fraction 1, which puts the field back on its starting
    // value.
    offsets.push_back(Vec3::Zero());
    return offsets;
}

Vec3 ShakeAt(const std::vector<Vec3>& offsets, float fraction) {
    // Blends from the previous offset to the current one. With 6 entries, fraction 0.5 gives 2.5:
    // halfway from entry 1 to entry 2. The first swing starts from zero.
    float at = Clamp01(fraction) * static_cast<float>(offsets.size() - 1);
    auto i = static_cast<std::size_t>(std::floor(at));
    if (i + 1 >= offsets.size()) return offsets.back();
    Vec3 from = i == 0 ? Vec3::Zero() : offsets[i - 1];
    return tween_detail::Mix(from, offsets[i], at - static_cast<float>(i));
}

// The offsets are drawn in begin rather than in apply, so one run follows a fixed set of swings
// and a new begin draws new ones.
Tween ShakeVec(const Ref<Object>& object, float duration, Vec3 strength, int vibrato, Vec3 Transform::* field) {
    Ref<Object> ref = object;
    auto start = std::make_shared<Vec3>();
    auto offsets = std::make_shared<std::vector<Vec3>>();
    return Shaped(
        object, duration,
        [ref, start, offsets, field, duration, strength, vibrato] {
            *start = ref->transform().*field;
            *offsets = ShakeOffsets(duration, strength, vibrato);
        },
        [ref, start, offsets, field](float, float fraction, int) {
            ref->transform().*field = *start + ShakeAt(*offsets, fraction);
        },
        Ease::Linear);
}
} // namespace

Tween Tween::PunchPosition(const Ref<Object>& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PunchVec(object, punch, duration, vibrato, elasticity, &Transform::localPosition);
}
Tween Tween::PunchScale(const Ref<Object>& object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return PunchVec(object, punch, duration, vibrato, elasticity, &Transform::localScale);
}
// The rotation is a single float, so it can't go through the Vec3 helper, but it follows the same
// wave.
Tween Tween::PunchRotation(const Ref<Object>& object, float degrees, float duration, int vibrato, float elasticity) {
    Ref<Object> ref = object;
    auto start = std::make_shared<float>();
    return Shaped(
        object, duration, [ref, start] { *start = ref->transform().localRotation; },
        [ref, start, degrees, duration, vibrato, elasticity](float, float fraction, int) {
            ref->transform().localRotation = *start + degrees * PunchWave(fraction, duration, vibrato, elasticity);
        },
        Ease::Linear);
}
Tween Tween::ShakePosition(const Ref<Object>& object, float duration, Vec3 strength, int vibrato) {
    return ShakeVec(object, duration, strength, vibrato, &Transform::localPosition);
}
Tween Tween::ShakeScale(const Ref<Object>& object, float duration, Vec3 strength, int vibrato) {
    return ShakeVec(object, duration, strength, vibrato, &Transform::localScale);
}
// Borrows the Vec3 offsets and uses x alone; the strength of y and z is 0.
Tween Tween::ShakeRotation(const Ref<Object>& object, float duration, float degrees, int vibrato) {
    Ref<Object> ref = object;
    auto start = std::make_shared<float>();
    auto offsets = std::make_shared<std::vector<Vec3>>();
    return Shaped(
        object, duration,
        [ref, start, offsets, duration, degrees, vibrato] {
            *start = ref->transform().localRotation;
            *offsets = ShakeOffsets(duration, Vec3(degrees, 0, 0), vibrato);
        },
        [ref, start, offsets](float, float fraction, int) {
            ref->transform().localRotation = *start + ShakeAt(*offsets, fraction).x;
        },
        Ease::Linear);
}
