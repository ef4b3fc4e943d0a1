#pragma once

#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/watchers/AbstractAllSoldierWatcher.h"
#include "game/data/effects/Buff.h"

namespace Halberd {

/// Whether a buff may stack with one of the same kind.
enum class DuplicableEnum
{
    ALL = 0,
    DUPLICABLE = 1,
    NOT_DUPLICABLE = 2
};
ENUM_NAMES(DuplicableEnum, ALL, DUPLICABLE, NOT_DUPLICABLE)

/// Reports a soldier that another agent put under a control status, or renewed one, and writes under
/// "BlackboardKeyOrigin" who did it: a deployed agent's parent soldier, else the agent itself.
class AllCCStatusWatcher : public AbstractAllSoldierBlackboardWatcher<StatusModule>
{
    DECLARE_TYPE(AllCCStatusWatcher, AbstractAllSoldierBlackboardWatcher<StatusModule>);

public:
    static constexpr char KEY_CC[] = "SoldiersCC";
    static constexpr char KEY_ORIGIN[] = "OriginCC";

    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;

protected:
    void OnDispose() override;
    void SetParams() override;
    void BindSignals(StatusModule& module) override;
    void UnbindSignals(StatusModule& module) override;
    void WriteAdditionalDataInBlackboard(Quillon::Agent& watchingAgent, StatusModule& targetModule) override;

    virtual void OnStatusAddedOrUpdated(StatusModule& module, StatusKind status, float duration);
    virtual bool MatchStatus(StatusKind status) const;

    static bool IsSelfInflicted(const StatusModule& module);

private:
    const Quillon::Symbol _blackboardSymbolOrigin = DeclareParameter("BlackboardKeyOrigin");
    std::string _blackboardKeyOrigin;
};

/// The same for the one status "Status"; a positive status counts even when the soldier gave it to itself.
class AllStatusWatcher final : public AllCCStatusWatcher
{
    DECLARE_TYPE(AllStatusWatcher, AllCCStatusWatcher);

private:
    void SetParams() override;
    void OnStatusAddedOrUpdated(StatusModule& module, StatusKind status, float duration) override;
    bool MatchStatus(StatusKind status) const override { return status == _status; }

    const Quillon::Symbol _statusSymbol = DeclareParameter("Status");
    StatusKind _status = StatusKind::BLIND;
};

/// Tags a soldier's watching agents when a buff of the watched kind and duplicability is attached to it.
class BuffAttachmentWatcher final : public AbstractAllSoldierWatcher<StatModule>
{
    DECLARE_TYPE(BuffAttachmentWatcher, AbstractAllSoldierWatcher<StatModule>);

private:
    void SetParams() override;
    void BindSignals(StatModule& module) override;
    void UnbindSignals(StatModule& module) override;
    void OnBuffAdded(StatModule& module, Buff& buff);

    const Quillon::Symbol _watchBuffSymbol = DeclareParameter("WatchBuff");
    const Quillon::Symbol _watchDuplicableSymbol = DeclareParameter("WatchDuplicable");
    BuffKind _buffsWatched = BuffKind::ALL;
    DuplicableEnum _duplicableWatched = DuplicableEnum::ALL;
};

} // namespace Halberd
