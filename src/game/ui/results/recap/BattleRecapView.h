#pragma once

#include "base/containers/OrderedMap.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Halberd {

class BattleModel;
class SoldierConfig;
class HB_StandardIconButton;

/// The button that opens the battle recap popup with every soldier's figures.
class BattleRecapView final : public VantorComplientView
{
    DECLARE_TYPE(BattleRecapView, VantorComplientView);

public:
    static void Describe(TypeBuilder<BattleRecapView>& type);

    void ShowBattleRecap(int state);

private:
    void OnCustomTesselReady() override;
    const Ref<Sprite>& SmallPortrait(const SoldierConfig& soldier);

    Handle<HB_StandardIconButton> _battleRecapButton;
    Ref<Sprite> _battleRecapGenericIcon;
    Handle<BattleModel> _battleModel;

    /// Kept for the view's life: a portrait is loaded once.
    OrderedMap<uint32_t, Ref<Sprite>> _soldierIdToSmallPortrait;
};

} // namespace Halberd
