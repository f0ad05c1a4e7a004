#pragma once
#include "base/Maths.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <string>

/// The kind of a tooltip; each kind has a template and a pool of its own.
enum class TooltipType : std::int32_t {
    None = 0,
    Bark = 1,
    UI = 2,
    Tutorial = 3,
    FreeSpinWheel = 4,
    CustomisationShare = 5,
};
ENUM_NAMES(TooltipType, None, Bark, UI, Tutorial, FreeSpinWheel, CustomisationShare)

/// The side of the target on which the bubble opens, in degrees.
enum class DirectionEnum : std::int32_t {
    Top = 0,
    TopRight = 45,
    Right = 90,
    BottomRight = 135,
    Bottom = 180,
    BottomLeft = 225,
    Left = 270,
    TopLeft = 315,
};
ENUM_NAMES(DirectionEnum, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft)

struct Direction {
    DirectionEnum value = DirectionEnum::Top;
    Direction() = default;
    explicit Direction(DirectionEnum v) : value(v) {}
    RECORD(Direction, value)
};

/// Everything one show of a tooltip takes, in the order the service's show operation lists it.
struct TooltipArgs {
    TooltipType type = TooltipType::None;
    Ref<Object> trans;
    Direction direction;
    std::string key;
    std::string param1;
    std::string param2;
    bool ifTimed = false;
    Vec3 offset;
    float lifeTime = 0;
    bool ifCloseOnClick = true;
    bool ifCloseOnOtherOpen = false;
    bool ifFollowTrans = false;
    std::function<void()> toolTipCloseStartCallback;
    std::function<void()> tooltipClosedCallback;
    bool isUnderUI = false;
    bool tapToContinue = false;
    bool okayButton = false;

    /// What a tooltip described on an object or in code sets from its own fields of the same names, with `key`;
    /// the rest as above.
    template <class Fields>
    static TooltipArgs From(const Fields& fields, const std::string& key) {
        TooltipArgs args;
        args.type = fields.type;
        args.trans = fields.trans;
        args.direction = fields.direction;
        args.key = key;
        args.param1 = fields.param1;
        args.param2 = fields.param2;
        args.ifTimed = fields.ifTimed;
        args.offset = fields.offset;
        args.lifeTime = fields.lifeTime;
        args.ifCloseOnClick = fields.ifCloseOnClick;
        args.ifCloseOnOtherOpen = fields.ifCloseOnOtherOpen;
        return args;
    }
};
