/*
 * Tracks the cinematic that is playing and signals its start and end. SetBattleCinematicPlay
 * records the cinematic and raises PLAY; EndCinematic raises SKIP or STOP and returns the event to
 * NONE, after which another end is ignored until the next start. The record of seen order
 * cinematics lives in Preferences, apart from this state.
 */
#include "game/data/cinematics/BattleCinematicModel.h"

#include "base/object/Global.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Time.h"
#include "game/helpers/device/PrefHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

std::string PlayedKey(FxType fx)
{
    return fmt::format("{}_{}", PrefHelper::ORDER_CINEMATICS_PLAYED, EnumName(fx));
}

} // namespace

void BattleCinematicModel::SetBattleCinematicPlay(BattleCinematicType type, std::string_view cinematicName,
                                                  FxType orderCinematicFxEnum)
{
    if (type == BattleCinematicType::NONE) {
        return;
    }
    if (type == BattleCinematicType::ORDER) {
        _currentOrderCinematicFxEnum = orderCinematicFxEnum;
    }
    const auto seconds = static_cast<int32_t>(Time::UtcNow().ToUnixSeconds());
    // An empty name becomes "0": an INTRO without a name at second 1000 gives "INTRO_0_1000".
    _currentCinematicId = fmt::format("{}_{}_{}", EnumName(type), cinematicName.empty() ? "0" : cinematicName, seconds);
    _currentCinematicType = type;
    _currentCinematicEvent = BattleCinematicEvent::PLAY;
    // Raised last, so that listeners find the new type, id and event in the model.
    battleCinematicEvent.Execute(BattleCinematicEvent::PLAY);
}

bool BattleCinematicModel::IsSkippable() const
{
    return _currentCinematicType != BattleCinematicType::ABILITY &&
           _currentCinematicType != BattleCinematicType::BOSS_ARRIVAL;
}

bool BattleCinematicModel::IsFxEnumAlreadyPlayed(FxType fx)
{
    // Only a stored 1 counts, which is what AddFxEnumToOrderCinematicsFxEnumPlayed writes.
    return Global<Preferences>().GetInt(PlayedKey(fx)) == 1;
}

void BattleCinematicModel::AddFxEnumToOrderCinematicsFxEnumPlayed(FxType fx)
{
    Global<Preferences>().SetInt(PlayedKey(fx), 1);
}

void BattleCinematicModel::AddCinematicFlashConfig(CinematicFlashConfig flash)
{
    // Stored before the signal, which carries no data: listeners can read it through FlashConfig.
    _cinematicFlashConfig = std::move(flash);
    cinematicFlashConfigAdded.Execute();
}

void BattleCinematicModel::EndCinematic(BattleCinematicEvent event)
{
    if (_currentCinematicEvent != BattleCinematicEvent::PLAY) {
        return;
    }
    battleCinematicEvent.Execute(event);
    _currentOrderCinematicFxEnum = FxType::NONE;
    _currentCinematicEvent = BattleCinematicEvent::NONE;
}

} // namespace Halberd
