#pragma once

#include "base/object/Ref.h"
#include "game/data/ui/ButtonStateEnum.h"

#include <array>

namespace Engine {
class Sprite;
}

namespace Halberd {

/// The button that starts a battle which has a price.
struct DeployButtonData
{
    ButtonStateEnum buttonState{};
    Ref<Sprite> icon;
    int price = 0;
};

struct FreeDeployButtonData
{
    ButtonStateEnum buttonState{};
};

/// The button that opens the choice of tactics.
struct TacticsButtonData
{
    ButtonStateEnum buttonState{};
};

struct OrderData
{
    Ref<Sprite> icon;
};

/// The slots of the two selected orders.
struct OrdersData
{
    std::array<OrderData, 2> orders;
};

} // namespace Halberd
