#pragma once

#include "engine/ui/text/Text.h"
#include "game/data/localization/CultureInfoEx.h"

namespace Engine {
class Font;
class VertexBuilder;
} // namespace Engine

namespace Halberd {

class LocalizationModel;
class TextEffect;

/// The text of every screen. It takes the font of the player's language, and lets text effects rework its mesh.
class CustomText : public Text
{
    DECLARE_TYPE(CustomText, Text);

public:
    /// An effect that is registered already stays where it is.
    void RegisterEffect(TextEffect& effect);
    /// False when it was not registered.
    bool UnregisterEffect(TextEffect& effect);

protected:
    /// The font that the language replaces the authored one with.
    Ref<Font> FontOfLanguage(std::string_view label) const override;
    void OnCreate() override;
    void OnDestroy() override;
    void FillMesh(VertexBuilder& mesh) override;

private:
    void UpdateFont(const CultureInfoEx& culture);

    std::vector<Handle<TextEffect>> _effects;
    Handle<LocalizationModel> _localizationModel;
    /// The authored font, from which each replacement is chosen.
    Ref<Font> _baseFont;
};

} // namespace Halberd
