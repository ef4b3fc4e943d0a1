#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/Handle.h"
#include "engine/logging/SharedConditionalLogger.h"

#include <span>
#include <string>

namespace Quillon {
class Agent;
}

/// Runs a call of the stats logger in a build that lists LOG_STAT in LOG_SWITCHES; elsewhere neither the call nor its
/// arguments run: `LOG_STAT(LogOriginalDamage(damage));`.
#define LOG_STAT(call)                                                                                                 \
    do {                                                                                                               \
        if constexpr (::Halberd::StatsConditionalLogger::IS_ON) {                                                      \
            ::Halberd::StatsConditionalLogger::call;                                                                   \
        }                                                                                                              \
    } while (false)

namespace Halberd {

struct Stat;

/// Reports, for whoever tunes the combat numbers, how a hit's damage, a heal, a shot and a soldier's stats were
/// worked out. Each report is built line by line and written to the console in one entry. The reports live for the
/// process and a report stays until it is begun again.
class StatsConditionalLogger
{
public:
    static constexpr bool IS_ON = Base::IsLogSwitchOn("LOG_STAT");

    static void Log(std::string_view line);

    static void InitDamageLog(Quillon::Agent& destination, Quillon::Agent* source);
    static void LogOriginalDamage(float damage);
    static void LogDamageAfterApplying(float damage, std::string_view modifierName);
    static void LogDamageAfterApplying(float damage, std::string_view modifierName, float modifierValue);
    static void LogDamageAfterApplying(float damage, std::string_view modifierName, float modifierValue,
                                       std::string_view modifierDetails);
    static void LogHeal(float healReceived, float healthChange);

    /// Puts the header "NAME(ID) received N dmg from SOURCE." first, SOURCE being "DEAD_AGENT" for a source without
    /// an actor.
    static void ConcludeDamageLog(float finalDamage);
    static void PrintDamageLogToEngineConsole();

    /// Adds the damage report to the end of the file, which it makes if need be; the report is not emptied.
    static void AppendDamageLogToFile(std::string_view path);

    /// The details of a skill-armour modifier: the armour, the modifier, the potency and, when given, the duration of
    /// the damage over time. There are at least two modifiers.
    static std::string GetSkillArmorDetails(float skillArmor, std::span<const float> modifiers);

    static void LogWeaponSuccessfulShot(const Stat& weaponStats, float rawDamage, float finalDamage, bool isCritical,
                                        float criticalDamage, float criticalDamageMinusReduction);

    static void InitSoldierStatsLog();
    static void AppendLineToSoldierStatsLog(std::string_view line);
    static void AppendGearBonusToSoldierStatsLog(const OrderedMap<uint32_t, float>& gearBonusByStatId);
    static void AppendPowerRatingCalculationToSoldierStatsLog(const Stat& stats, int statId,
                                                              const OrderedMap<int, float>& powerModifierByStatId);

    /// The five battle stats of a set of stats, by stat id.
    static OrderedMap<uint32_t, float> BattleStatValues(const Stat& stats);
    static void LogLifesteal(const Quillon::Agent& owner, const Quillon::Agent& target, float lifeSteal);
    static void PrintSoldierStatsLogToEngineConsole();

    /// The reports so far.
    static const std::string& DamageLog();
    static const std::string& WeaponLog();
    static const std::string& SoldierStatsLog();

private:
    struct Reports
    {
        Handle<Quillon::Agent> damageDestinationAgent;
        Handle<Quillon::Agent> damageSourceAgent;
        std::string stringBuilder;
        std::string weaponLogStringBuilder;
        std::string soldierStatStringBuilder;
    };

    static Reports& State();
    static void AppendLine(std::string& report, std::string_view line);
};

} // namespace Halberd
