/*
 * Builds readable reports on damage, weapon shots and soldier stats in text buffers shared by the
 * whole process. A damage report starts with InitDamageLog, gains a line for each step, and is
 * closed by ConcludeDamageLog before it is printed or appended to a file. The soldier stats report
 * likewise starts with its own Init call, while a weapon report is built and printed in one call.
 * The amounts of damage come from the caller, and the logger only records them.
 */
#include "game/helpers/logs/StatsConditionalLogger.h"

#include "ai/runtime/agents/Agent.h"
#include "base/Error.h"
#include "base/files/Files.h"
#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/text/Numbers.h"
#include "engine/scene/SceneObject.h"
#include "game/data/stats/Stat.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// Every float in the reports passes through here, so all have the same text form.
std::string Number(float value)
{
    return Numbers::ToText(value);
}

/// "NAME(ID)", or empty for an agent without an actor.
std::string AgentText(const Quillon::Agent& agent)
{
    if (!agent.actor || !agent.actor->sceneObject) {
        return {};
    }
    return fmt::format("{}({})", agent.actor->sceneObject->Name(), agent.id);
}

} // namespace

// All methods share this one state, so only one damage report can be in progress at a time.
StatsConditionalLogger::Reports& StatsConditionalLogger::State()
{
    return Global<Reports>();
}

void StatsConditionalLogger::AppendLine(std::string& report, std::string_view line)
{
    report += line;
    report += '\n';
}

void StatsConditionalLogger::Log(std::string_view line)
{
    Console::Log(line);
}

// Starts a new report and drops the text of the previous one, finished or not. The source may be
// null.
void StatsConditionalLogger::InitDamageLog(Quillon::Agent& destination, Quillon::Agent* source)
{
    Reports& state = State();
    // The names are not read yet; ConcludeDamageLog looks them up and allows for either agent
    // being gone by then.
    state.damageDestinationAgent = &destination;
    state.damageSourceAgent = source;
    state.stringBuilder.clear();
}

void StatsConditionalLogger::LogOriginalDamage(float damage)
{
    AppendLine(State().stringBuilder, fmt::format("Original damage = {} dmg.", Number(damage)));
}

// The damage is the amount after the modifier, worked out by the caller. The overloads add the
// modifier's value and then its details to the same sentence.
void StatsConditionalLogger::LogDamageAfterApplying(float damage, std::string_view modifierName)
{
    AppendLine(State().stringBuilder,
               fmt::format("Damage after applying '{}' mod = {} dmg.", modifierName, Number(damage)));
}

void StatsConditionalLogger::LogDamageAfterApplying(float damage, std::string_view modifierName, float modifierValue)
{
    AppendLine(State().stringBuilder, fmt::format("Damage after applying '{}' mod [{}] = {} dmg.", modifierName,
                                                  Number(modifierValue), Number(damage)));
}

void StatsConditionalLogger::LogDamageAfterApplying(float damage, std::string_view modifierName, float modifierValue,
                                                    std::string_view modifierDetails)
{
    AppendLine(State().stringBuilder, fmt::format("Damage after applying '{}' mod [{}] ({}) = {} dmg.", modifierName,
                                                  Number(modifierValue), modifierDetails, Number(damage)));
}

// Heals go into the same buffer as damage, so they appear among the lines of the current report.
void StatsConditionalLogger::LogHeal(float healReceived, float healthChange)
{
    AppendLine(State().stringBuilder,
               fmt::format("Heal modifified by heal received [{}] : {}", Number(healReceived), Number(healthChange)));
}

// Closes the report with the final amount and then puts a heading on top. Call it once per
// InitDamageLog, since each call adds another closing line and another heading.
void StatsConditionalLogger::ConcludeDamageLog(float finalDamage)
{
    Reports& state = State();
    AppendLine(state.stringBuilder, fmt::format("Final damage apply to health = {} dmg.", Number(finalDamage)));
    const Quillon::Agent* source = state.damageSourceAgent.Get();
    std::string sourceText = source ? AgentText(*source) : std::string();
    // A null source and a source without an actor both end up here. The destination has no such
    // substitute, and its name just stays empty.
    if (sourceText.empty()) {
        sourceText = "DEAD_AGENT";
    }
    const Quillon::Agent* destination = state.damageDestinationAgent.Get();
    const std::string destinationText = destination ? AgentText(*destination) : std::string();
    // The heading names the final damage, which is known only now, so it is inserted at the front
    // instead of being written first.
    state.stringBuilder.insert(
        0, fmt::format("{} received {} dmg from {}.\n", destinationText, Number(finalDamage), sourceText));
}

// The buffer is kept, so the same report can be printed and also appended to a file.
void StatsConditionalLogger::PrintDamageLogToEngineConsole()
{
    Console::Log(State().stringBuilder);
}

void StatsConditionalLogger::AppendDamageLogToFile(std::string_view path)
{
    Files::Append(std::filesystem::path(path), State().stringBuilder);
}

std::string StatsConditionalLogger::GetSkillArmorDetails(float skillArmor, std::span<const float> modifiers)
{
    // Indexing a span does not check its bounds, so the count must be tested before the first two
    // modifiers are read.
    if (modifiers.size() < 2) {
        throw IndexError(fmt::format("A skill armour's details need two modifiers, not {}", modifiers.size()));
    }
    std::string details = fmt::format("original armor [{}] modified by {} reduced by potency {}", Number(skillArmor),
                                      Number(modifiers[0]), Number(modifiers[1]));
    // The third modifier is optional, and any beyond it are ignored.
    if (modifiers.size() >= 3) {
        details += " divided by dot duration " + Number(modifiers[2]);
    }
    return details;
}

// Describes one shot and prints it at once. With bsDmg 2 and a raw damage of 50 the first line
// gives 100; a critical hit with criticalDamageMinusReduction 0.5 then reports 50 added. The final
// damage is printed as given, not summed here.
void StatsConditionalLogger::LogWeaponSuccessfulShot(const Stat& weaponStats, float rawDamage, float finalDamage,
                                                     bool isCritical, float criticalDamage,
                                                     float criticalDamageMinusReduction)
{
    std::string& report = State().weaponLogStringBuilder;
    // The weapon report has its own buffer, so clearing it leaves a damage report in progress
    // untouched. Only the latest shot is kept.
    report.clear();
    AppendLine(report, fmt::format("Dealing weapon damage: {}", Number(weaponStats.bsDmg * rawDamage)));
    AppendLine(report, fmt::format("Weapon damage : {}, bsDmg : {}", Number(rawDamage), Number(weaponStats.bsDmg)));
    if (isCritical) {
        AppendLine(report, fmt::format("Crit damage {}. Target stat damage reduction {}", Number(criticalDamage),
                                       Number(weaponStats.criticalDamageReduction)));
        const float critical = weaponStats.bsDmg * rawDamage * criticalDamageMinusReduction;
        AppendLine(report, fmt::format("Adding critical damage {} : dmg = {}", Number(critical), Number(finalDamage)));
    }
    Console::Log(report);
}

// Call this before the Append methods for a new soldier, or the lines join those of the previous
// one.
void StatsConditionalLogger::InitSoldierStatsLog()
{
    State().soldierStatStringBuilder.clear();
}

void StatsConditionalLogger::AppendLineToSoldierStatsLog(std::string_view line)
{
    AppendLine(State().soldierStatStringBuilder, line);
}

void StatsConditionalLogger::AppendGearBonusToSoldierStatsLog(const OrderedMap<uint32_t, float>& gearBonusByStatId)
{
    for (const auto& [statId, bonus] : gearBonusByStatId) {
        // Bonuses of zero or less get no line.
        if (bonus > 0) {
            AppendLineToSoldierStatsLog(fmt::format("Gear bonus on {} = {}", statId, Number(bonus)));
        }
    }
}

void StatsConditionalLogger::AppendPowerRatingCalculationToSoldierStatsLog(
    const Stat& stats, int statId, const OrderedMap<int, float>& powerModifierByStatId)
{
    const float* modifier = powerModifierByStatId.Find(statId);
    // A stat without a modifier gets no line.
    if (!modifier) {
        return;
    }
    // A value of 40 with a modifier of 1.5 is reported as 40 x 1.5 = 60.
    const float value = stats[statId];
    AppendLineToSoldierStatsLog(fmt::format("Power rating of stat {} = {} x {} = {}", statId, Number(value),
                                            Number(*modifier), Number(value * *modifier)));
}

// Copies only the stats listed in BATTLE_STAT_IDS, keyed by the number of their StatType.
OrderedMap<uint32_t, float> StatsConditionalLogger::BattleStatValues(const Stat& stats)
{
    OrderedMap<uint32_t, float> values;
    for (const StatType stat : Stat::BATTLE_STAT_IDS) {
        values.Add(static_cast<uint32_t>(stat), stats[stat]);
    }
    return values;
}

// Goes straight to the console and leaves the buffers alone. An agent without an actor appears as
// an empty name.
void StatsConditionalLogger::LogLifesteal(const Quillon::Agent& owner, const Quillon::Agent& target, float lifeSteal)
{
    Console::Log(fmt::format("{} steals {} life from {}", AgentText(owner), Number(lifeSteal), AgentText(target)));
}

void StatsConditionalLogger::PrintSoldierStatsLogToEngineConsole()
{
    Console::Log(State().soldierStatStringBuilder);
}

// Returns the live buffer, not a copy, so the text changes with the next report. The same holds
// for the two getters below.
const std::string& StatsConditionalLogger::DamageLog()
{
    return State().stringBuilder;
}

const std::string& StatsConditionalLogger::WeaponLog()
{
    return State().weaponLogStringBuilder;
}

const std::string& StatsConditionalLogger::SoldierStatsLog()
{
    return State().soldierStatStringBuilder;
}

} // namespace Halberd
