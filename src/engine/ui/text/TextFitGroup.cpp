#include "engine/ui/text/TextFitGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"

#include <algorithm>
#include <optional>

namespace Engine {

void TextFitGroup::Describe(TypeBuilder<TextFitGroup>& type)
{
    type.Field("texts", &TextFitGroup::_texts);
}

void TextFitGroup::Refresh()
{
    std::optional<int> shared;
    for (const Handle<Text>& text : _texts) {
        if (text && text->Settings().bestFit && text->Owner().IsActiveInHierarchy() && !text->GetText().empty()) {
            const int size = text->FittedFontSize();
            shared = shared ? std::min(*shared, size) : size;
        }
    }
    for (const Handle<Text>& text : _texts) {
        if (text && text->Settings().bestFit) {
            text->SetFontSizeCeiling(shared);
        }
    }
}

/// Without its group, each text shrinks on its own again.
void TextFitGroup::OnDisable()
{
    for (const Handle<Text>& text : _texts) {
        if (text) {
            text->SetFontSizeCeiling(std::nullopt);
        }
    }
}

} // namespace Engine
