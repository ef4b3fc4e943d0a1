/*
 * Keeps idle floating texts in one stack per damage type, found through a provider by the type's
 * name. RegisterAll has to run before a lookup can find them; ClearAll then empties the stacks but
 * leaves them registered.
 */
#include "game/battle/fx/FloatingTextStack.h"

#include "ai/foundation/registries/Provider.h"

namespace Halberd {

using Stacks = Quillon::Provider<FloatingTextStack>;

void FloatingTextStack::RegisterAll()
{
    for (const DamageType type : EnumValues<DamageType>()) {
        Stacks::Instance().Register(std::string(EnumName(type)), New<FloatingTextStack>());
    }
}

void FloatingTextStack::ClearAll()
{
    for (const DamageType type : EnumValues<DamageType>()) {
        if (const Ref<FloatingTextStack> stack = Of(EnumName(type))) {
            stack->Dispose();
        }
    }
}

Ref<FloatingTextStack> FloatingTextStack::Of(std::string_view damageTypeName)
{
    return Stacks::Instance().Get(damageTypeName);
}

Ref<FloatingText> FloatingTextStack::Pop()
{
    if (_texts.empty()) {
        return nullptr;
    }
    // The text pushed last leaves first: after A and B, this gives B.
    Ref<FloatingText> text = std::move(_texts.back());
    _texts.pop_back();
    return text;
}

} // namespace Halberd
