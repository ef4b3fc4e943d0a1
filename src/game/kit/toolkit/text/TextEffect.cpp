/*
 * Ties an effect to the CustomText on its own object. Updating the registration leaves the old
 * text first, because finding the new one overwrites the only handle to it.
 */
#include "game/kit/toolkit/text/TextEffect.h"

#include "engine/ui/graphics/VertexBuilder.h"
#include "game/kit/toolkit/text/CustomText.h"

namespace Halberd {

void TextEffect::TryUpdateRegistration()
{
    TryUnregisterEffect();
    FindTextAndRegisterEffect();
}

void TextEffect::FindTextAndRegisterEffect()
{
    _customText = &Owner().RequireComponent<CustomText>();
    _customText->RegisterEffect(*this);
}

void TextEffect::TryUnregisterEffect()
{
    if (_customText) {
        _customText->UnregisterEffect(*this);
    }
}

} // namespace Halberd
