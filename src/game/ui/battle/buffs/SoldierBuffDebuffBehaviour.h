#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "game/battle/modules/StatModule.h"
#include "game/data/stats/StatType.h"
#include "game/helpers/ui/CustomColorHelper.h"

#include <deque>

namespace Engine {
class Template;
}

namespace Halberd {

class Buff;
class BuffStackBehaviour;

/// The rows of stat changes over a soldier: four main stats in the first row, six further buffs in a side row. It keeps
/// which change each stack shows, merges identical permanent changes into one stack, and recycles the stacks.
class SoldierBuffDebuffBehaviour final : public Component
{
    DECLARE_TYPE(SoldierBuffDebuffBehaviour, Component);

public:
    static constexpr char ANCHORING_BOOL[] = "Anchoring";
    static constexpr char TIMEOUT_BOOL[] = "TimeOut";
    static constexpr char DISPEL_BOOL[] = "Dispel";
    /// Added to a permanent stack's backing for each change that it shows.
    static constexpr Color PERMANENT_STACK_COLOR{0, 0, 0, 0.2f};

    static void Describe(TypeBuilder<SoldierBuffDebuffBehaviour>& type);

    /// Whether the request has a stack at all.
    static bool IsShown(const StatModule::BuffRequest& request);

    /// The stack of the request: the one of an identical permanent change, the one it already has, or a fresh one.
    BuffStackBehaviour& GetFreeStack(const StatModule::BuffRequest& request);
    BuffStackBehaviour& GetFreeStack(StatType stat);
    void AddBuff(const StatModule::BuffRequest& request, BuffStackBehaviour& stack);
    void ApplyBuff(const StatModule::BuffRequest& request, BuffStackBehaviour& stack);
    void RemoveBuff(const Buff& buff, bool endedNaturally);
    void PauseStacks();
    void ResumeStacks();

    /// A stack whose removal has played.
    void ReturnStack(BuffStackBehaviour& stack);

    /// The shown stacks, by the buff ids that they show.
    const OrderedMap<int, Handle<BuffStackBehaviour>>& Buffs() const { return _buffs; }
    const OrderedMap<int, Handle<BuffStackBehaviour>>& Debuffs() const { return _debuffs; }

private:
    BuffStackBehaviour* FindPermanentTwin(const StatModule::BuffRequest& request) const;
    BuffStackBehaviour* FindRegistered(const StatModule::BuffRequest& request) const;
    void Leave(BuffStackBehaviour& stack, bool endedNaturally, bool wasPermanent);

    Ref<Engine::Template> _buffMediumIconTemplate;
    Ref<Engine::Template> _buffMediumIconSecondaryTemplate;
    Handle<SceneObject> _buffStack;
    Handle<SceneObject> _secondaryBuffStack;

    std::deque<Handle<BuffStackBehaviour>> _availableBuffs;
    std::deque<Handle<BuffStackBehaviour>> _sideAvailableBuffs;
    OrderedMap<int, Handle<BuffStackBehaviour>> _buffs;
    OrderedMap<int, Handle<BuffStackBehaviour>> _debuffs;
    OrderedMap<int, StatModule::BuffRequest> _appliedBuffDebuffs;
    Color _initialBuffColor = CustomColorHelper::BUFF_PERMANENT_GREEN.WithAlpha(0);
    Color _initialDebuffColor = CustomColorHelper::DEBUFF_PERMANENT_RED.WithAlpha(0);
};

} // namespace Halberd
