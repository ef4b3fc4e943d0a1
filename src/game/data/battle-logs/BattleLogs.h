/*
 * Declares the records of what happens in a battle, each a small subclass that adds its own
 * wording, and in many cases its own fields, to AbstractLog or AbstractLogWithTarget. The
 * classifiers are const once a record is made, whereas the added fields are public and start at
 * defaults. DataClassifier::AddEntry raises its signal at once, so the fields have to be filled
 * before a record is filed, or listeners read the defaults. LogWriter later picks records by
 * classifier and by type.
 */
#pragma once

#include "game/data/abilities/AbilityState.h"
#include "game/data/battle-logs/AbstractLog.h"
#include "game/data/battle/DamageType.h"
#include "game/data/orders/OrderState.h"
#include "game/data/stats/StatType.h"
#include "game/data/stats/StatusKind.h"

namespace Halberd {

// Named here only as the argument of a Ref, so a declaration is enough. Code that reads through
// OrderStateChangedLog::config needs the full definition.
class OrderConfig;

// The kinds of record. Each is made from its classifiers and agents, and then given its own fields.

class AbilityLog final : public AbstractLog
{
    DECLARE_TYPE(AbilityLog, AbstractLog);

public:
    using AbstractLog::AbstractLog;

    std::string Description() const override;

    /// The ability's behaviour tree.
    std::string btName;
    AbilityState state = AbilityState::NONE;

private:
    std::vector<std::string> CsvFields() const override;
};

class BuffLog final : public AbstractLog
{
    DECLARE_TYPE(BuffLog, AbstractLog);

public:
    using AbstractLog::AbstractLog;

    std::string Description() const override;

    int buffId = 0;

private:
    std::vector<std::string> CsvFields() const override;
};

// Spells out a change of a stat, where BuffLog carries no more than the buff's id.
class BuffDebugLog final : public AbstractLog
{
    DECLARE_TYPE(BuffDebugLog, AbstractLog);

public:
    using AbstractLog::AbstractLog;

    std::string Description() const override;

    StatType statId{};
    float modifier = 0;
    float duration = 0;

private:
    std::vector<std::string> CsvFields() const override;
};

class StatusLog final : public AbstractLog
{
    DECLARE_TYPE(StatusLog, AbstractLog);

public:
    using AbstractLog::AbstractLog;

    std::string Description() const override;

    // Value-initialised, so it holds the enumeration's zero value until the maker of the record
    // sets it.
    StatusKind status{};
    float duration = 0;

private:
    std::vector<std::string> CsvFields() const override;
};

/// Tells which soldier an agent is.
class SoldierConfigLog final : public AbstractLog
{
    DECLARE_TYPE(SoldierConfigLog, AbstractLog);

public:
    using AbstractLog::AbstractLog;

    std::string Description() const override { return " config registered"; }

    // LogWriter::ConfigsFromData maps sourceId to this and skips a record in which it is empty. It
    // finds the record by SOLDIER_CONFIG at any position, but SerializeLog leaves the record out
    // only when that classifier comes first.
    Ref<SoldierConfig> config;
};

class OrderMainAgentChangedLog final : public AbstractLog
{
    DECLARE_TYPE(OrderMainAgentChangedLog, AbstractLog);

public:
    using AbstractLog::AbstractLog;

    std::string Description() const override { return "is new main agent"; }
};

// Has no CsvFields of its own, so the inherited one serves, and `config` and `state` add nothing
// to it.
class OrderStateChangedLog final : public AbstractLog
{
    DECLARE_TYPE(OrderStateChangedLog, AbstractLog);

public:
    using AbstractLog::AbstractLog;

    std::string Description() const override;

    Ref<const OrderConfig> config;
    OrderState state = OrderState::NONE;
};

/// The source is the one whose health changed, and the target the one who changed it.
class HealthChangeLog final : public AbstractLogWithTarget
{
    DECLARE_TYPE(HealthChangeLog, AbstractLogWithTarget);

public:
    using AbstractLogWithTarget::AbstractLogWithTarget;

    std::string Description() const override;

    float healthChange = 0;

private:
    std::vector<std::string> CsvFields() const override;
};

// Carries the current health and the type of damage besides the change that HealthChangeLog holds.
class HealthChangeDebugLog final : public AbstractLogWithTarget
{
    DECLARE_TYPE(HealthChangeDebugLog, AbstractLogWithTarget);

public:
    using AbstractLogWithTarget::AbstractLogWithTarget;

    std::string Description() const override;

    float currentHealth = 0;
    float healthChange = 0;
    DamageType damageType = DamageType::NONE;

private:
    std::vector<std::string> CsvFields() const override;
};

/// The source is the victim.
class KillLog final : public AbstractLogWithTarget
{
    DECLARE_TYPE(KillLog, AbstractLogWithTarget);

public:
    using AbstractLogWithTarget::AbstractLogWithTarget;

    // The source is the subject of the phrase, so the victim comes before these words and the
    // killer, as the target, after them.
    std::string Description() const override { return "has been kill by"; }
};

class TargetLog final : public AbstractLogWithTarget
{
    DECLARE_TYPE(TargetLog, AbstractLogWithTarget);

public:
    using AbstractLogWithTarget::AbstractLogWithTarget;

    std::string Description() const override { return "took for target"; }
};

} // namespace Halberd
