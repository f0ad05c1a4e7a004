/*
 * Moves a car from waypoint to waypoint with one tween per leg. StartMove times the leg through
 * Speed, and the tween's completion calls Moving, which sets the look, advances the index and
 * starts the next leg.
 */
#include "game/events/ui/map/CarTransform.h"

#include "engine/draw/SpriteRenderer.h"

#include <cmath>

REGISTER(CarTransform)

void CarTransform::Start() {
    if (wayPointList.Count() == 0) return;
    // The first leg then targets this same point, so its distance and duration are 0 and its
    // completion applies the first look. The authored index must lie inside the list.
    transform().SetPosition(wayPointList[waypointIndex].wayPoint_->transform().Position());
    StartMove();
}

void CarTransform::OnDisable() {
    // Without this the leg's completion would go on to start another.
    leg.Kill();
}

void CarTransform::StartMove() {
    const Vec3 target = wayPointList[waypointIndex].wayPoint_->transform().Position();
    Speed(target);
    Ref<CarTransform> self(this);
    leg = Tween::Move(ObjectRef(), target, moveTime).SetEase(Ease::Linear).OnComplete([self] {
        if (self) self->Moving();
    });
}

void CarTransform::Speed(Vec3 target) {
    const Vec3 from = transform().Position();
    const float distance = (target - from).Length();
    // A distance of 12 at speed 4 takes 3; the sign of the speed does not matter, and speed 0
    // gives 0.
    moveTime = speed != 0 ? std::fabs(distance / speed) : 0.f;
}

void CarTransform::Moving() {
    // Read before the index advances, because a point's look belongs to the leg leaving it.
    const auto& reached = wayPointList[waypointIndex];
    SetData(reached.carDirection, reached.layerIndex);
    waypointIndex += 1;
    if (waypointIndex >= wayPointList.Count()) waypointIndex = 0;
    StartMove();
}

void CarTransform::SetData(Direction dir, int layerIndex) {
    if (!carSprite) return;
    carSprite->sortingOrder = layerIndex;
    switch (dir) {
    case Direction::DOWN: carSprite->sprite = down; break;
    case Direction::RIGHT: carSprite->sprite = right; break;
    case Direction::LEFT: carSprite->sprite = left; break;
    default: carSprite->sprite = up; break;
    }
}
