#pragma once

#include "game/net/requests/TesselCommonPushActivityRequest.h"

namespace Halberd {

class SoldierProgression;

/// An activity that changes one soldier, whose stats and place in the sorted lists then follow.
class BaseSoldierProgressionRequest : public TesselCommonPushActivityRequest
{
    DECLARE_TYPE(BaseSoldierProgressionRequest, TesselCommonPushActivityRequest);

public:
    const uint32_t soldierId;

protected:
    BaseSoldierProgressionRequest(std::string name, uint32_t soldier);

    /// Empty for a soldier that the player has no record of.
    Ref<SoldierProgression> FindSoldierProgression() const;

    virtual void UpdateProgression() = 0;
    virtual void NotifySoldierChanges() = 0;

private:
    void OnAccepted() override;
};

/// Crafts the piece of one of a soldier's gear slots, counted from 0, and equips it.
class CraftGearPieceRequest : public BaseSoldierProgressionRequest
{
    DECLARE_TYPE(CraftGearPieceRequest, BaseSoldierProgressionRequest);

public:
    CraftGearPieceRequest(uint32_t slot, uint32_t soldier);

    const uint32_t slotId;

    /// 0 when the soldier has no such slot.
    const uint32_t itemId;

protected:
    void UpdateProgression() override;
    void NotifySoldierChanges() override;
    void Equip();

private:
    uint32_t FindGearItemId() const;
};

/// Equips a piece that the player holds.
class AssignGearPieceRequest final : public CraftGearPieceRequest
{
    DECLARE_TYPE(AssignGearPieceRequest, CraftGearPieceRequest);

public:
    AssignGearPieceRequest(uint32_t slot, uint32_t soldier);

private:
    void UpdateProgression() override { Equip(); }
};

class CraftGearIngredientRequest final : public TesselCommonPushActivityRequest
{
    DECLARE_TYPE(CraftGearIngredientRequest, TesselCommonPushActivityRequest);

public:
    explicit CraftGearIngredientRequest(uint32_t item);

    const uint32_t itemId;

private:
    void OnAccepted() override;
};

} // namespace Halberd
