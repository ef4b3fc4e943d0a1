#include "engine/ui/text/TextFitGroup.h"

#include "base/containers/Lists.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Text.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

void AddOnce(std::vector<Handle<Text>>& texts, Text& text)
{
    std::erase_if(texts, [](const Handle<Text>& member) { return !member; });
    if (!Contains(texts, Handle<Text>(&text))) {
        texts.emplace_back(&text);
    }
}

void SetCeilings(const std::vector<Handle<Text>>& texts, std::optional<int> ceiling)
{
    for (const Handle<Text>& text : texts) {
        if (text && (text->Settings().bestFit || !ceiling)) {
            text->SetFontSizeCeiling(ceiling);
        }
    }
}

} // namespace

void TextFitGroup::Describe(TypeBuilder<TextFitGroup>& type)
{
    type.Field("texts", &TextFitGroup::_texts);
    type.Field("followers", &TextFitGroup::_followers);
}

void TextFitGroup::Add(Text& text)
{
    AddOnce(_texts, text);
}

void TextFitGroup::AddFollower(Text& text)
{
    AddOnce(_followers, text);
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
    SetCeilings(_texts, shared);
    SetCeilings(_followers, shared);
}

/// Without its group, each text shrinks on its own again.
void TextFitGroup::OnDisable()
{
    SetCeilings(_texts, std::nullopt);
    SetCeilings(_followers, std::nullopt);
}

} // namespace Engine
