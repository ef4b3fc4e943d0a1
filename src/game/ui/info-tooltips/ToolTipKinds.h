#pragma once

#include "game/data/kinds/UnlockableType.h"
#include "game/ui/info-tooltips/AbstractToolTip.h"

namespace Halberd {

class ItemConfig;

/// The name, description and owned quantity of an item or currency.
class ItemToolTip final : public AbstractToolTip
{
    DECLARE_TYPE(ItemToolTip, AbstractToolTip);

public:
    ItemToolTip() { Init(); }

    void Init() override;
    using AbstractToolTip::PrepareToShow;
    void PrepareToShow(RectTransform& targetTransform, uint32_t id, CanvasRenderMode renderMode);

    /// What the player holds of the item: their experience for the commander's experience, the guild war's shards of
    /// a soldier's token while the war runs.
    static int OwnedQuantity(uint32_t id, const ItemConfig* item);
};

/// A portrait of the portrait chooser, and whether the player has unlocked it.
class PortraitToolTip final : public AbstractToolTip
{
    DECLARE_TYPE(PortraitToolTip, AbstractToolTip);

public:
    PortraitToolTip() { Init(); }

    void Init() override;
    using AbstractToolTip::PrepareToShow;
    void PrepareToShow(RectTransform& targetTransform, const ItemConfig& itemConfig, bool unlocked,
                       CanvasRenderMode renderMode);
};

/// The gacha odds category that is open, and its drop rate.
class OddsCategoryToolTip final : public AbstractToolTip
{
    DECLARE_TYPE(OddsCategoryToolTip, AbstractToolTip);

public:
    OddsCategoryToolTip() { Init(); }

    void Init() override;
    using AbstractToolTip::PrepareToShow;
    void PrepareToShow(RectTransform& targetTransform, uint32_t id, CanvasRenderMode renderMode);
};

/// A soldier of the team bonuses: their name, faction and expertise.
class TeamBonusTooltip final : public AbstractToolTip
{
    DECLARE_TYPE(TeamBonusTooltip, AbstractToolTip);

public:
    TeamBonusTooltip() { Init(); }

    void Init() override;
    using AbstractToolTip::PrepareToShow;
    void PrepareToShow(RectTransform& targetTransform, uint32_t soldierId, CanvasRenderMode renderMode);
};

/// A soldier's active and passive abilities, and the levels at which they unlock.
class AbilitiesToolTip final : public AbstractToolTip
{
    DECLARE_TYPE(AbilitiesToolTip, AbstractToolTip);

public:
    AbilitiesToolTip() { Init(); }

    void Init() override;
    using AbstractToolTip::PrepareToShow;
    void PrepareToShow(RectTransform& targetTransform, uint32_t soldierId, CanvasRenderMode renderMode);

private:
    /// The unlock level of an ability, 0 without a rule for it.
    static int UnlockLevel(UnlockableType type);

    bool _initialized = false;
};

} // namespace Halberd
