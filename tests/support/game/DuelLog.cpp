/*
 * Turns the events of one soldier's weapon and health into lists of values and readable lines.
 * Record only binds listeners, and the log fills while the fight runs, so it must stay at one
 * address for as long as they are bound.
 */
#include "support/game/DuelLog.h"

#include "ai/runtime/agents/Actor.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/stats/StatType.h"

#include <fmt/format.h>

namespace Testing {

using Halberd::HealthModule;
using Halberd::WeaponModule;

void DuelLog::Record(Quillon::Agent& soldier, std::function<float()> now)
{
    const auto weapon = soldier.GetModule<WeaponModule>();
    const auto note = [this, now, name = soldier.actor->sceneObject->Name()](const std::string& what) {
        lines.push_back(fmt::format("{:.2f} {} {}", now(), name, what));
    };
    // Only raises the flag; the shot event that follows reads and clears it. A failed shot and
    // then a good one give 1, 0 in shotsMissed.
    weapon->shotFailed.Bind({weapon.Get(), [this](WeaponModule&) { _isMissing = true; }});
    weapon->shot.Bind({weapon.Get(), [this, now, note](WeaponModule& shooter) {
                           // The three shot lists grow together, so one index names one shot in
                           // all of them.
                           shotTimes.push_back(now());
                           shotsMissed.push_back(_isMissing ? 1 : 0);
                           _isMissing = false;
                           shotsCritical.push_back(shooter.IsShotCritical());
                           note(fmt::format("shot {}", shooter.AmmoLeft()));
                       }});
    weapon->stateChanged.Bind({weapon.Get(), [this, now, note](WeaponModule& changed) {
                                   if (changed.State() == Halberd::WeaponState::RELOADING) {
                                       reloadTimes.push_back(now());
                                   }
                                   note(std::string(Base::EnumName(changed.State())));
                               }});
    const auto health = soldier.GetModule<HealthModule>();
    health->healthChanged.Bind({health.Get(), [this, note](HealthModule& changed) {
                                    healthAfterHits.push_back(changed.Health());
                                    note(fmt::format("health {:.3f}", changed.Health()));
                                }});
}

std::vector<Base::Ref<Halberd::Buff>> SureShots()
{
    using Halberd::Buff;
    using Halberd::StatType;
    // Both buffs carry their effect in the second argument, up for accuracy and down for
    // criticals.
    return {Base::New<Buff>(static_cast<int>(StatType::WS_ACCURACY), 1.0f, 0.0f, false, false),
            Base::New<Buff>(static_cast<int>(StatType::WS_CRIT_CHANCE), -1.0f, 0.0f, false, false)};
}

} // namespace Testing
