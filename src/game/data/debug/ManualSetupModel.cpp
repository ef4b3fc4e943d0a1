/*
 * Ties the fields of a hand-composed battle to their saved names, evens out its array lengths,
 * builds the text to keep, and announces a change of editing step. SavedText writes the set-up
 * first and then adds one member per soldier to the result. FitArrays works on the set-up in place
 * and is meant for one whose arrays may be short or long.
 */
#include "game/data/debug/ManualSetupModel.h"

#include "base/json/Json.h"
#include "base/types/JsonWriter.h"
#include "game/data/soldiers/SoldierProgression.h"

#include <algorithm>

namespace Halberd {

// These names are the keys of the saved text, so renaming one cuts its field off from texts saved
// earlier. SavedText also looks up the two team arrays by name.
void ManualSetup::Describe(TypeBuilder<ManualSetup>& type)
{
    type.Field("missionId", &ManualSetup::missionId);
    type.Field("battleId", &ManualSetup::battleId);
    type.Field("useGameOverTimer", &ManualSetup::useGameOverTimer);
    type.Field("isPvp", &ManualSetup::isPvp);
    type.Field("loopBattle", &ManualSetup::loopBattle);
    type.Field("automateBlueOrder", &ManualSetup::automateBlueOrder);
    type.Field("arenaId", &ManualSetup::arenaId);
    type.Field("templateName", &ManualSetup::templateName);
    type.Field("arenaPreset", &ManualSetup::arenaPreset);
    type.Field("blueOrdersId", &ManualSetup::blueOrdersId);
    type.Field("firstblueTactics", &ManualSetup::firstblueTactics);
    type.Field("secondblueTactics", &ManualSetup::secondblueTactics);
    type.Field("useOrderCooldown", &ManualSetup::useOrderCooldown);
    type.Field("redOrdersId", &ManualSetup::redOrdersId);
    type.Field("firstredTactics", &ManualSetup::firstredTactics);
    type.Field("secondredTactics", &ManualSetup::secondredTactics);
    type.Field("blueTeamSoldierProgressions", &ManualSetup::blueTeamSoldierProgressions);
    type.Field("redTeamSoldierProgressions", &ManualSetup::redTeamSoldierProgressions);
    type.Field("redTeamStatuses", &ManualSetup::redTeamStatuses);
}

namespace {

// Keeps the leading values and fills the rest from the same places in the defaults. With defaults
// {1, 2}, {7} is resized to {7, 0} and then becomes {7, 2}, while {7, 8, 9} is cut to {7, 8} and
// nothing is copied.
template <class T>
void FitTo(std::vector<T>& values, const std::vector<T>& defaults)
{
    const size_t given = std::min(values.size(), defaults.size());
    values.resize(defaults.size());
    std::copy(defaults.begin() + static_cast<std::ptrdiff_t>(given), defaults.end(),
              values.begin() + static_cast<std::ptrdiff_t>(given));
}

} // namespace

void ManualSetup::FitArrays()
{
    // A fresh set-up supplies both lengths and filler, so they follow the initialisers in the
    // struct.
    const ManualSetup defaults;
    FitTo(blueOrdersId, defaults.blueOrdersId);
    FitTo(firstblueTactics, defaults.firstblueTactics);
    FitTo(secondblueTactics, defaults.secondblueTactics);
    FitTo(redOrdersId, defaults.redOrdersId);
    FitTo(firstredTactics, defaults.firstredTactics);
    FitTo(secondredTactics, defaults.secondredTactics);
    FitTo(blueTeamSoldierProgressions, defaults.blueTeamSoldierProgressions);
    FitTo(redTeamSoldierProgressions, defaults.redTeamSoldierProgressions);
    FitTo(redTeamStatuses, defaults.redTeamStatuses);
}

std::string ManualSetup::SavedText() const
{
    Json saved = JsonWriter().Write(*this);
    const std::pair<const char*, const std::vector<Ref<SoldierProgression>>*> teams[] = {
        {"blueTeamSoldierProgressions", &blueTeamSoldierProgressions},
        {"redTeamSoldierProgressions", &redTeamSoldierProgressions},
    };
    for (const auto& [key, soldiers] : teams) {
        Json::Array& slots = saved.At(key).AsArray();
        for (size_t slot = 0; slot < slots.size() && slot < soldiers->size(); ++slot) {
            // An empty slot has no soldier to ask, so its element stays as it was written.
            if (const Ref<SoldierProgression>& soldier = (*soldiers)[slot]) {
                slots[slot].Set(IS_GUILD_UNLOCKED_KEY, soldier->IsGuildUnlocked());
            }
        }
    }
    return saved.ToText();
}

void ManualSetupModel::manualSetupState(BattleManualSetupStateEnum state)
{
    if (state == _manualSetupState) {
        return;
    }
    // Stored before the signal, so a listener that reads the step back gets the new one.
    _manualSetupState = state;
    stateChanged.Execute(state);
}

} // namespace Halberd
