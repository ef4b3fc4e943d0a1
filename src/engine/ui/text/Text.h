#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextReadings.h"
#include "engine/ui/text/TextVariant.h"

#include <memory>
#include <optional>

namespace Engine {

class Bitmap;
class TextFitGroup;

/// Shows a text in its rectangle. See TextSettings for the settings and RichText for the markup.
///
/// Its mesh has one quad for each character that draws something, in the order of VertexBuilder::AddRect.
class Text : public Graphic, public LayoutInput
{
    DECLARE_TYPE(Text, Graphic);

public:
    static void Describe(TypeBuilder<Text>& type);

    ~Text() override;

    const std::string& GetText() const { return _text; }
    /// A text and what it reads in other languages, which the checks read it in. A plain string has no readings: the
    /// checks read it in other languages only where PlainTextReadings can tell how it was made.
    void SetText(ReadableText text);

    /// The text as a reader sees it: without its markup, in the case of its settings. Kept until the text or its case
    /// changes, as a play's waits and the checks read it at every frame.
    const std::string& SeenText() const;

    const TextSettings& Settings() const { return _settings; }
    void SetSettings(const TextSettings& settings);

    const Ref<Font>& GetFont() const { return _settings.font; }
    int FontSize() const { return _settings.fontSize; }
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetFont(Ref<Font> font) { Set(&TextSettings::font, std::move(font)); }
    void SetFontSize(int size) { Set(&TextSettings::fontSize, size); }
    void SetFontStyle(FontStyle style) { Set(&TextSettings::fontStyle, style); }
    void SetAlignment(Alignment alignment) { Set(&TextSettings::alignment, alignment); }
    void SetLineSpacing(float spacing) { Set(&TextSettings::lineSpacing, spacing); }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { Set(&TextSettings::horizontalOverflow, mode); }
    void SetVerticalOverflow(VerticalWrapMode mode) { Set(&TextSettings::verticalOverflow, mode); }

    /// The width without wrapping, and the height at the rectangle's present width. In a LayoutTrial, those of the
    /// text's variant there.
    float PreferredWidth();
    float PreferredHeight();

    /// Where the characters of the shown text stand, in local space.
    const TextLayout& GetLayout();

    /// The size that best fit gives the text in its rectangle by its own settings, whatever its ceiling.
    int FittedFontSize();
    /// Sets the text at this size at most, as a TextFitGroup does; none leaves it to its settings.
    void SetFontSizeCeiling(std::optional<int> ceiling);
    /// Tells the group from now on whenever the size that best fit gives the text may have changed.
    void JoinFitGroup(TextFitGroup& group);

    /// Adds the quads that another text would have with these settings, in this rectangle.
    void AddQuadsOf(std::string_view text, VertexBuilder& mesh) const;

    /// The same text as the languages that are not shown would put it here, for the checks: by the readings that it
    /// was set with, or else those that PlainTextReadings guesses, less those that read and draw as shown.
    virtual std::vector<TextVariant> Variants();
    /// Whether the languages that are not shown gave the text any reading, alike or not: false for one that only the
    /// language shown can judge, as a name or a text that the layer above cannot tell how it made.
    bool IsReadInOtherLanguages();
    /// Whether those readings were guessed from the shown text, as for one set as a plain string that the layer above
    /// could tell how it made.
    bool IsReadByGuessing();
    /// How a variant is laid out with these settings, in the case of the settings, with its own font, in `rect`.
    TextLayout LayoutOf(const TextVariant& variant, const Rect& rect) const;
    /// How the shown text would be laid out in another rectangle, as where a LayoutTrial puts it.
    TextLayout LayoutIn(const Rect& rect);
    /// Where the glyphs of such a layout would stand, as the quads of the mesh would, in local space. Empty for a
    /// layout that draws nothing.
    Rect InkOf(const TextLayout& layout) const;

    /// A layout's glyphs as the mesh would draw them, each quad with a picture of its own over the whole of its uv.
    struct GlyphPictures
    {
        VertexBuilder mesh;
        /// One for each quad, in the order of the mesh.
        std::vector<std::shared_ptr<const Bitmap>> pictures;
    };
    /// Those of a layout that no one draws, as a check sees a variant: the atlas stays as the drawn texts made it.
    GlyphPictures PicturesOf(const TextLayout& layout) const;

    LayoutSize Measure(Axis axis) override;
    Texture& MainTexture() override;
    /// Samples each glyph from the pixels of its own picture in the atlas, which its mesh's second coordinates give.
    Material& PlainMaterial() const override;
    void UpdateMesh(const Canvas& root) override;
    uint8_t ReadsOfMesh() const override { return READS_PIXEL_DENSITY | READS_GLYPH_ATLAS; }
    bool SnapsToPixels() const override { return true; }
    void OnRectChanged() override;

protected:
    /// What is laid out. A subclass may rewrite the text here.
    virtual std::string ShownText() { return _text; }
    /// The font that a language, by its label, shows this text in; none keeps the text's own.
    virtual Ref<Font> FontOfLanguage(std::string_view label) const { return nullptr; }

    void FillMesh(VertexBuilder& mesh) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// SetText for a scene's events, which pass plain strings.
    void SetPlainText(std::string text) { SetText(std::move(text)); }

    template <class T>
    static void DescribeSetting(TypeBuilder<Text>& type, std::string_view name, T TextSettings::* setting);

    template <class T>
    void Set(T TextSettings::* setting, T value)
    {
        TextSettings settings = _settings;
        settings.*setting = std::move(value);
        SetSettings(settings);
    }

    /// The shown text in the case of the settings.
    std::string LaidOutText();
    /// The settings under the ceiling.
    TextSettings LaidOutSettings() const;
    void ForgetLayout();
    void TellFitGroups();
    Vector2 MeasureVariant(const TextVariant& variant, float width) const;
    void AddQuads(const TextLayout& layout, VertexBuilder& mesh) const;

    /// The readings of other languages in the text's own font, or the font of each, and what they were made for; a
    /// check asks for them again and again.
    void UpdateVariants();

    std::string _text;
    Ref<TextReadings> _readings;
    TextSettings _settings;
    mutable std::optional<std::string> _seenText;

    std::vector<TextVariant> _variants;
    bool _isReadInOtherLanguages = false;
    std::string _variantsText;
    Ref<TextReadings> _variantsReadings;
    Ref<Font> _variantsFont;

    std::optional<int> _fontSizeCeiling;
    std::vector<Handle<TextFitGroup>> _fitGroups;

    std::optional<TextLayout> _layout;
    Rect _layoutRect;
    std::optional<int> _fittedFontSize;
    Rect _fittedRect;
    std::optional<float> _preferredWidth;
    /// A width, and the height that the text needs at it.
    std::optional<Vector2> _wrappedSize;

    /// What the mesh was made for.
    float _pixelsPerUnit = 1;
    int _atlasGeneration = 0;
};

} // namespace Engine
