/*
 * Keeps the books on which stack shows which change, and picks, fills and recycles the stacks. A
 * request enters through GetFreeStack, which registers it by buff id, and ApplyBuff then makes the
 * stack visible. RemoveBuff unregisters the id and lets Leave play the removal, after which the
 * stack comes back through ReturnStack. The two registries, the applied requests and each stack's
 * ownerCount have to change together, or a merged stack would leave too early or never.
 */
#include "game/ui/battle/buffs/SoldierBuffDebuffBehaviour.h"

#include "engine/animation/animator/Animator.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/effects/Buff.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/battle/buffs/BuffStackBehaviour.h"

namespace Halberd {

using Request = StatModule::BuffRequest;

namespace {

// A duration of zero or less marks a change without a time limit, the same boundary at which
// BuffStackBehaviour keeps its fill full.
bool IsPermanent(const Request& request)
{
    return request.duration <= 0;
}

// Searches the primary icons before the secondary ones. An empty result tells GetFreeStack to
// leave the sprite as it is.
std::string_view IconPathOf(StatType stat)
{
    using Icons = std::span<const BattleHelper::BuffIcon>;
    for (const Icons icons : {Icons(BattleHelper::PRIMARY_BUFF), Icons(BattleHelper::SECONDARY_BUFF)}) {
        for (const BattleHelper::BuffIcon& icon : icons) {
            if (icon.stat == stat) {
                return icon.iconPath;
            }
        }
    }
    return {};
}

} // namespace

void SoldierBuffDebuffBehaviour::Describe(TypeBuilder<SoldierBuffDebuffBehaviour>& type)
{
    type.Field("buffMediumIconTemplate", &Self::_buffMediumIconTemplate).Required();
    type.Field("buffMediumIconSecondaryTemplate", &Self::_buffMediumIconSecondaryTemplate).Required();
    type.Field("buffStack", &Self::_buffStack).Required();
    type.Field("secondaryBuffStack", &Self::_secondaryBuffStack).Required();
}

// A primary stat qualifies as buff and as debuff alike, while the check for a secondary one also
// depends on the direction.
bool SoldierBuffDebuffBehaviour::IsShown(const Request& request)
{
    const auto stat = static_cast<StatType>(request.buffStatIndex);
    return !request.hideInHealthbar &&
           (BattleHelper::IsPrimaryBuff(stat) || BattleHelper::IsSecondaryBuff(stat, request.isBuff));
}

// Finds the stack of an applied change with the same stat, direction, flat value and percentage.
// If id 5 already shows a permanent flat 10 on a stat, an equal request with id 8 gets the stack
// of id 5. The values are compared exactly, so the slightest difference leads to a separate stack.
BuffStackBehaviour* SoldierBuffDebuffBehaviour::FindPermanentTwin(const Request& request) const
{
    // Only permanent changes merge, and only with permanent ones: a timed stack drains away on its own.
    for (const auto& [id, applied] : _appliedBuffDebuffs) {
        const bool isTwin = IsPermanent(applied) && applied.buffStatIndex == request.buffStatIndex &&
                            applied.isBuff == request.isBuff && applied.statFlatValue == request.statFlatValue &&
                            applied.statPercentValue == request.statPercentValue;
        if (!isTwin) {
            continue;
        }
        if (request.isBuff && _buffs.Contains(id)) {
            return _buffs.At(id).Get();
        }
        if (_debuffs.Contains(id)) {
            return _debuffs.At(id).Get();
        }
    }
    return nullptr;
}

// Finds the stack that this buff id already has, so that a repeated request does not take a second
// one.
BuffStackBehaviour* SoldierBuffDebuffBehaviour::FindRegistered(const Request& request) const
{
    if (!_appliedBuffDebuffs.Contains(request.buffId)) {
        return nullptr;
    }
    if (request.isBuff && _buffs.Contains(request.buffId)) {
        return _buffs.At(request.buffId).Get();
    }
    return _debuffs.Contains(request.buffId) ? _debuffs.At(request.buffId).Get() : nullptr;
}

// Tries the request's own stack first, then that of a permanent twin, and only then a recycled or
// new one. Just the last kind is set up here: running Initialize on a stack in use would reset its
// ownerCount and lose the changes merged into it.
BuffStackBehaviour& SoldierBuffDebuffBehaviour::GetFreeStack(const Request& request)
{
    BuffStackBehaviour* stack = FindRegistered(request);
    if (!stack && IsPermanent(request)) {
        stack = FindPermanentTwin(request);
    }
    if (!stack) {
        const auto stat = static_cast<StatType>(request.buffStatIndex);
        stack = &GetFreeStack(stat);
        // The flag follows the same primary test that chose the queue, so the stack later returns
        // to the queue of its own row.
        stack->Initialize(*this, !BattleHelper::IsPrimaryBuff(stat));
        stack->Owner().SetAsLastSibling();
        stack->Owner().SetActive(true);
        // The images stay off until ApplyBuff enables them.
        for (const Handle<Engine::Image>& image : stack->IconImages()) {
            if (image) {
                image->SetEnabled(false);
            }
        }
        if (const Handle<Engine::Image> permanent = stack->PermanentIcon()) {
            // This colour has alpha 0 and also wipes the shade left from an earlier use. A timed
            // change keeps the backing transparent, while AddBuff raises it to 0.2 for the first
            // permanent change and to 0.4 for the second.
            permanent->SetColor(request.isBuff ? _initialBuffColor : _initialDebuffColor);
        }
        if (const Handle<Engine::Animator> animator = stack->GetAnimator()) {
            // A recycled stack still carries the flag that played its last removal.
            animator->SetBool(TIMEOUT_BOOL, false);
            animator->SetBool(DISPEL_BOOL, false);
        }
        stack->SetDuration(request.duration);
        const std::string_view iconPath = IconPathOf(stat);
        if (!iconPath.empty() && stack->StatIcon()) {
            stack->StatIcon()->SetSprite(
                GameAccessor::Assets().Load<Engine::Sprite>(iconPath, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH));
        }
    }
    AddBuff(request, *stack);
    return *stack;
}

// Takes the stack that has been free the longest, skipping handles whose stack no longer exists,
// and instantiates a new one under the matching row when the queue runs empty.
BuffStackBehaviour& SoldierBuffDebuffBehaviour::GetFreeStack(StatType stat)
{
    const bool isPrimary = BattleHelper::IsPrimaryBuff(stat);
    std::deque<Handle<BuffStackBehaviour>>& available = isPrimary ? _availableBuffs : _sideAvailableBuffs;
    while (!available.empty()) {
        const Handle<BuffStackBehaviour> stack = available.front();
        available.pop_front();
        if (stack) {
            return *stack;
        }
    }
    const Ref<Engine::Template>& original = isPrimary ? _buffMediumIconTemplate : _buffMediumIconSecondaryTemplate;
    SceneObject& created = Instantiate(*original, isPrimary ? _buffStack.Get() : _secondaryBuffStack.Get());
    return created.RequireComponent<BuffStackBehaviour>();
}

void SoldierBuffDebuffBehaviour::AddBuff(const Request& request, BuffStackBehaviour& stack)
{
    if (const Handle<Engine::Image> fill = stack.FillIcon()) {
        fill->SetColor(request.isBuff ? CustomColorHelper::BUFF_GREEN : CustomColorHelper::DEBUFF_RED);
    }
    OrderedMap<int, Handle<BuffStackBehaviour>>& registry = request.isBuff ? _buffs : _debuffs;
    // A repeated id must not count twice, since RemoveBuff takes it off only once. The stored
    // request below is still replaced by the newest.
    if (!registry.Contains(request.buffId)) {
        registry.Set(request.buffId, &stack);
        stack.ownerCount += 1;
        // Each permanent change that the stack shows darkens its backing.
        if (IsPermanent(request) && stack.PermanentIcon()) {
            stack.PermanentIcon()->SetColor(stack.PermanentIcon()->GetColor() + PERMANENT_STACK_COLOR);
        }
    }
    _appliedBuffDebuffs.Set(request.buffId, request);
}

void SoldierBuffDebuffBehaviour::ApplyBuff(const Request&, BuffStackBehaviour& stack)
{
    // Inactive children are included, so that images below a switched-off object are enabled as
    // well.
    for (Engine::Image* image : stack.Owner().GetComponentsInChildren<Engine::Image>(Inactive::INCLUDE)) {
        image->SetEnabled(true);
    }
    stack.Owner().SetActive(true);
    if (const Handle<Engine::Animator> animator = stack.GetAnimator()) {
        animator->SetBool(ANCHORING_BOOL, true);
    }
}

void SoldierBuffDebuffBehaviour::RemoveBuff(const Buff& buff, bool endedNaturally)
{
    const int id = buff.Id();
    const bool inBuffs = _buffs.Contains(id);
    const bool inDebuffs = _debuffs.Contains(id);
    // Changes that never got a stack, such as those hidden from the health bar, end here.
    if (!inBuffs && !inDebuffs) {
        return;
    }
    // The buff's own direction matters only when the id is in both registries; otherwise the one
    // that holds it decides.
    const bool fromDebuffs = inBuffs && inDebuffs ? buff.IsDebuff() : inDebuffs;
    OrderedMap<int, Handle<BuffStackBehaviour>>& registry = fromDebuffs ? _debuffs : _buffs;
    const Handle<BuffStackBehaviour> stack = registry.At(id);
    registry.Remove(id);
    const Request* applied = _appliedBuffDebuffs.Find(id);
    // Worked out before the removal below, because the pointer refers to the stored request.
    const bool wasPermanent = applied && IsPermanent(*applied);
    _appliedBuffDebuffs.Remove(id);
    if (stack) {
        Leave(*stack, endedNaturally, wasPermanent);
    }
}

// Takes one change off the stack and starts its removal when none is left. With three merged
// permanent changes, the first to go lowers ownerCount from 3 to 2 and the backing's alpha from
// 0.6 to 0.4.
void SoldierBuffDebuffBehaviour::Leave(BuffStackBehaviour& stack, bool endedNaturally, bool wasPermanent)
{
    stack.ownerCount -= 1;
    if (stack.ownerCount > 0) {
        // Other merged changes still show here: the stack stays, one shade lighter.
        if (wasPermanent && stack.PermanentIcon()) {
            stack.PermanentIcon()->SetColor(stack.PermanentIcon()->GetColor() - PERMANENT_STACK_COLOR);
        }
        return;
    }
    const Handle<Engine::Animator> animator = stack.GetAnimator();
    if (!animator) {
        // With no animation to wait for, the stack is returned directly.
        stack.DisableObject();
        return;
    }
    animator->SetBool(ANCHORING_BOOL, false);
    // The end of the animation started here calls DisableObject, so the stack is not yet free when
    // this method returns.
    animator->SetBool(endedNaturally ? TIMEOUT_BOOL : DISPEL_BOOL, true);
}

void SoldierBuffDebuffBehaviour::ReturnStack(BuffStackBehaviour& stack)
{
    // A stack that a newer change took up again before its removal had played is not free.
    if (stack.ownerCount > 0) {
        stack.Owner().SetActive(true);
        return;
    }
    std::deque<Handle<BuffStackBehaviour>>& available =
        stack.linkToSecondaryQueue ? _sideAvailableBuffs : _availableBuffs;
    // A stack queued twice would be handed out to two different changes.
    if (std::ranges::find(available, Handle<BuffStackBehaviour>(&stack)) == available.end()) {
        available.emplace_back(&stack);
    }
}

void SoldierBuffDebuffBehaviour::PauseStacks()
{
    // A merged stack is listed under several ids and visited once for each, which is harmless
    // because the speed is assigned, not scaled.
    for (const auto* registry : {&_buffs, &_debuffs}) {
        for (const Handle<BuffStackBehaviour>& stack : registry->Values()) {
            if (stack && stack->GetAnimator()) {
                stack->GetAnimator()->speed = 0;
            }
        }
    }
}

void SoldierBuffDebuffBehaviour::ResumeStacks()
{
    for (const auto* registry : {&_buffs, &_debuffs}) {
        for (const Handle<BuffStackBehaviour>& stack : registry->Values()) {
            if (stack && stack->GetAnimator()) {
                stack->GetAnimator()->speed = 1;
            }
        }
    }
}

} // namespace Halberd
