#pragma once

#include "game/data/battle/BattleStateType.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class BattleModel;

/// Mutes the music while the battle is paused, from the arena's set-up to the battle's end.
class BattleAudioClipView final : public VantorComplientView
{
    DECLARE_TYPE(BattleAudioClipView, VantorComplientView);

public:
    static void Describe(TypeBuilder<BattleAudioClipView>& type) {}

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnBattleStateChanged(BattleStateType state);
    void OnPaused(bool isPaused);

    Handle<BattleModel> battleModel;
};

/// Plays a sound as the battle enters each of the states that the scene lists, once the main bank is loaded.
class BattleStateAudioClipView final : public VantorComplientView
{
    DECLARE_TYPE(BattleStateAudioClipView, VantorComplientView);

public:
    static void Describe(TypeBuilder<BattleStateAudioClipView>& type);

    std::vector<BattleStateType> battleStateEnums;
    /// Parallel to the states: the event of each, without "event:/"; an empty one plays nothing.
    std::vector<std::string> fmodEventKeys;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnMainBankLoaded(const std::string& bankName);
    void OnBattleStateChanged(BattleStateType state);

    Handle<BattleModel> _battleModel;
};

} // namespace Halberd
