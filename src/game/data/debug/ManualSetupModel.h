#pragma once

#include "base/signals/Signal.h"
#include "base/types/Enum.h"
#include "base/types/Type.h"
#include "framework/tessel/IModel.h"

#include <array>
#include <string>

namespace Halberd {

class SoldierProgression;

/// The step of the QA tool's manual battle set-up that the tester is at.
enum class BattleManualSetupStateEnum
{
    MISC,
    ARENA,
    ORDER,
    TEAM,
    VALIDATE,
};
ENUM_NAMES(BattleManualSetupStateEnum, MISC, ARENA, ORDER, TEAM, VALIDATE)

/// A battle composed by hand: its mission and battle, arena and template, both sides' orders and tactics, the player's
/// five soldiers and up to three enemy waves of five. It is kept on the device as JSON with its fields' names.
struct ManualSetup
{
    static void Describe(TypeBuilder<ManualSetup>& type);

    /// Pads or cuts every array to the length the set-up is read at, taking a new set-up's values for what is
    /// missing, so that a text saved with short arrays cannot leave the tool unable to index its slots.
    void FitArrays();

    /// The text kept on the device: one line of JSON with the fields' names, in which each soldier also tells whether
    /// its guild has unlocked it. Only this text carries that member, which is read back as nothing: the soldiers'
    /// record itself, as saved or sent anywhere else, stays as it is.
    std::string SavedText() const;

    static constexpr char IS_GUILD_UNLOCKED_KEY[] = "isGuildUnlocked";

    uint32_t missionId = 0;
    int battleId = 0;
    bool useGameOverTimer = true;
    bool isPvp = false;
    bool loopBattle = false;
    bool automateBlueOrder = false;
    int arenaId = 0;
    std::string templateName;
    int arenaPreset = 0;
    std::vector<uint32_t> blueOrdersId{1, 2};
    std::vector<int> firstblueTactics = std::vector<int>(4);
    std::vector<int> secondblueTactics = std::vector<int>(4);
    bool useOrderCooldown = true;
    std::vector<uint32_t> redOrdersId{1, 2};
    std::vector<int> firstredTactics = std::vector<int>(4);
    std::vector<int> secondredTactics = std::vector<int>(4);

    /// By grid slot; an empty slot holds none.
    std::vector<Ref<SoldierProgression>> blueTeamSoldierProgressions = std::vector<Ref<SoldierProgression>>(5);

    /// Wave w, position p is slot 5 w + p.
    std::vector<Ref<SoldierProgression>> redTeamSoldierProgressions = std::vector<Ref<SoldierProgression>>(15);
    std::vector<int> redTeamStatuses = std::vector<int>(15);
};

/// The manual set-up being edited, and its step.
class ManualSetupModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(ManualSetupModel, Object);

public:
    BattleManualSetupStateEnum manualSetupState() const { return _manualSetupState; }

    /// Raises stateChanged only for another value.
    void manualSetupState(BattleManualSetupStateEnum state);

    void Reset() override {}
    void Destroy() override {}

    Signal<BattleManualSetupStateEnum> stateChanged;

    /// Raised by the set-up's controllers after each edit.
    Signal<const ManualSetup&> setupChanged;
    ManualSetup setup;

private:
    BattleManualSetupStateEnum _manualSetupState = BattleManualSetupStateEnum::MISC;
};

} // namespace Halberd
