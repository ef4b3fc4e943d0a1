#pragma once

#include "engine/ui/text/Text.h"
#include "game/data/localization/CultureInfoEx.h"

namespace Engine {
class Font;
class VertexBuilder;
} // namespace Engine

namespace Halberd {

class LocalizationModel;
class LocalizationTrace;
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

    /// While texts are checked in every language: the text in each other language, where the catalogue gave it out,
    /// in the font that the language replaces its own with.
    std::vector<TextVariant> Variants() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void FillMesh(VertexBuilder& mesh) override;

private:
    void UpdateFont(const CultureInfoEx& culture);
    std::vector<TextVariant> MakeVariants(LocalizationTrace& trace) const;

    std::vector<Handle<TextEffect>> _effects;
    Handle<LocalizationModel> _localizationModel;
    /// The authored font, from which each replacement is chosen.
    Ref<Font> _baseFont;
    /// The variants of the text and font that they were made for; a check asks for them again and again.
    std::vector<TextVariant> _variants;
    std::string _variantsText;
    Ref<Font> _variantsFont;
};

} // namespace Halberd
