/*
 * On destruction, walks the described fields of the widget's type and unloads the image of each
 * one that carries the clean-up mark.
 */
#include "game/kit/toolkit/widgets/BaseAutoCleanUpWidget.h"

#include "base/types/TypeInfo.h"
#include "engine/ui/graphics/Image.h"
#include "framework/extensions/ImageExtensions.h"

namespace Halberd {

void BaseAutoCleanUpWidget::OnDestroy()
{
    // Casting to void gives the start of the most derived object, from which the fields are
    // viewed.
    const void* instance = dynamic_cast<const void*>(this);
    for (const FieldInfo* field : GetType().Fields()) {
        const auto* mark = field->FindMark<AutoCleanUpImage>();
        // The static_cast below relies on this exact type check; a mark on another type of field
        // is ignored.
        if (!mark || &field->Type() != &ValueTypeOf<Handle<Image>>()) {
            continue;
        }
        field->View(instance, [mark](const void* value) {
            const Image* image = static_cast<const Handle<Image>*>(value)->Get();
            mark->forceUnload ? ImageExtensions::ForceUnload(image) : ImageExtensions::Unload(image);
        });
    }
}

} // namespace Halberd
