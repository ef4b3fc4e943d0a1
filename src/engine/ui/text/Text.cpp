/*
 * Lays out a text, turns its glyphs into textured quads and answers how much room it needs.
 * Changes of text or settings pass through SetText or SetSettings, which drop the kept results and
 * mark layout and mesh dirty; sizes and layouts are worked out again only when asked for. For
 * drawing, UpdateMesh records the pixel density, and FillMesh turns GetLayout into quads and hands
 * the text to whichever checks exist. Preferred sizes come from the plain settings, while what is
 * drawn also obeys the font size ceiling.
 */
#include "engine/ui/text/Text.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/drawing/CanvasMaterials.h"
#include "engine/ui/layout/LayoutTrial.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/LineBreaks.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/SeenTexts.h"
#include "engine/ui/text/TextFitCheck.h"
#include "engine/ui/text/TextFitGroup.h"
#include "engine/ui/text/TextLookCheck.h"
#include "engine/ui/text/TextOverlapCheck.h"

#include <algorithm>

namespace Engine {
namespace {

/// In pixels. Beyond these, glyphs are stretched.
constexpr float SMALLEST_GLYPH = 4;
constexpr float LARGEST_GLYPH = 256;
/// In pixels. Larger glyphs look evenly spaced on whole pixels.
constexpr float LARGEST_SUBPIXEL_GLYPH = 36;

/// Where a glyph is drawn: at what size, from which whole pixel, at which step between pixels.
struct GlyphPlace
{
    Glyph glyph;
    float pixelSize = 0;
    /// Pixels per unit of the canvas at that size.
    float density = 1;
    // In pixels, whole in both directions; the fraction of x is left to step.
    Vector2 pen;
    int step = 0;
};

// At font size 20 and 1.5 pixels per unit, the glyph is 30 pixels large and the density 1.5. A pen
// at x 10.2 is then at pixel 15.3; if there were 4 steps, it would round to 15.25, which is pixel
// 15 and step 1.
GlyphPlace PlaceOf(const TextLayout::GroupGlyph& shown, const TextLayout::Character& character, float pixelsPerUnit)
{
    const float pixelSize = Math::Clamp(character.fontSize * pixelsPerUnit, SMALLEST_GLYPH, LARGEST_GLYPH);
    // Taken from the clamped size, so that a glyph held at 256 pixels for a font size of 300 is
    // stretched back to 300 units when PlaceQuad divides by it.
    const float density = pixelSize / character.fontSize;
    const Vector2 exactPen = (character.position + shown.offset * character.fontSize) * density;

    const float steps = pixelSize <= LARGEST_SUBPIXEL_GLYPH ? GlyphAtlas::SUBPIXEL_STEPS : 1;
    const float steppedX = std::round(exactPen.x * steps) / steps;
    // The floor comes after the rounding, so with 4 steps 15.9 becomes pixel 16 at step 0, not a
    // fifth step of pixel 15. Left of zero it still gives a step that is not negative: -0.25 is
    // pixel -1 at step 3.
    const Vector2 pen(std::floor(steppedX), std::round(exactPen.y));
    const int step = Math::Clamp(Math::RoundToInt((steppedX - pen.x) * steps), 0, GlyphAtlas::SUBPIXEL_STEPS - 1);
    return {.glyph = {.face = character.glyph.face, .index = shown.index},
            .pixelSize = pixelSize,
            .density = density,
            .pen = pen,
            .step = step};
}

/// The quad around the pen, in pixels, in local space.
Rect PlaceQuad(const GlyphPlace& place, const Rect& quad)
{
    return Rect::FromMinMax((place.pen + quad.Min()) / place.density, (place.pen + quad.Max()) / place.density);
}

void AddGlyph(const TextLayout::GroupGlyph& shown, const TextLayout::Character& character, Color color,
              float pixelsPerUnit, VertexBuilder& mesh)
{
    const GlyphPlace place = PlaceOf(shown, character, pixelsPerUnit);
    const GlyphAtlas::Entry entry = Global<GlyphAtlas>().Find(place.glyph, place.pixelSize, place.step);
    if (entry.quad.width > 0) {
        // An emoji keeps its own colours; only the text's alpha, as in a fade, reaches it.
        mesh.AddRect(PlaceQuad(place, entry.quad), entry.uv, entry.isColored ? Color(1, 1, 1, color.a) : color);
        // The place in the glyph's own picture, in the texture's pixels, from which the plain material samples it.
        for (Vertex& corner : mesh.Vertices().last(4)) {
            // Runs from 0 at the picture's smallest corner to its size in texels at the largest.
            // The last four vertices are those of the rectangle just added.
            corner.uv2 = (corner.uv - entry.uv.Min()) / entry.uv.Size() * entry.texels;
        }
    }
}

} // namespace

template <class T>
void Text::DescribeSetting(TypeBuilder<Text>& type, std::string_view name, T TextSettings::* setting)
{
    // The setter goes through Set and so through SetSettings, which makes a change by name drop
    // the kept layout just as one from code does.
    type.Property(
        name, [setting](const Text& text) { return text._settings.*setting; },
        [setting](Text& text, T value) { text.Set(setting, std::move(value)); });
}

void Text::Describe(TypeBuilder<Text>& type)
{
    type.Property("text", &Text::GetText, &Text::SetPlainText);
    DescribeSetting(type, "font", &TextSettings::font);
    DescribeSetting(type, "fontSize", &TextSettings::fontSize);
    DescribeSetting(type, "fontStyle", &TextSettings::fontStyle);
    DescribeSetting(type, "alignment", &TextSettings::alignment);
    DescribeSetting(type, "lineSpacing", &TextSettings::lineSpacing);
    DescribeSetting(type, "letterSpacing", &TextSettings::letterSpacing);
    DescribeSetting(type, "horizontalOverflow", &TextSettings::horizontalOverflow);
    DescribeSetting(type, "verticalOverflow", &TextSettings::verticalOverflow);
    DescribeSetting(type, "richText", &TextSettings::richText);
    DescribeSetting(type, "bestFit", &TextSettings::bestFit);
    DescribeSetting(type, "minFontSize", &TextSettings::minFontSize);
    DescribeSetting(type, "runningText", &TextSettings::runningText);
    DescribeSetting(type, "breaksAtBlanksOnly", &TextSettings::breaksAtBlanksOnly);
    DescribeSetting(type, "breaksBetweenSyllables", &TextSettings::breaksBetweenSyllables);
    DescribeSetting(type, "textCase", &TextSettings::textCase);
    type.Method("SetText", &Text::SetPlainText);
}

Text::~Text()
{
    // The index may not exist at this moment. While it does, it holds a bare pointer to this text,
    // which has to leave with it.
    if (SeenTexts* seenTexts = FindGlobal<SeenTexts>()) {
        seenTexts->Forget(*this);
    }
}

const std::string& Text::SeenText() const
{
    if (!_seenText) {
        // The case is applied before the tags are stripped, as Cased needs the keepcase tags to
        // know which runs to leave alone.
        _seenText = RichText::StripTags(Cased(_text, _settings.textCase, true));
    }
    return *_seenText;
}

std::string Text::LaidOutText()
{
    return Cased(ShownText(), _settings.textCase, _settings.richText);
}

TextSettings Text::LaidOutSettings() const
{
    TextSettings settings = _settings;
    if (_fontSizeCeiling) {
        // The ceiling can only lower the size: 40 under a ceiling of 28 gives 28, and under one of
        // 50 it stays 40.
        settings.fontSize = std::min(settings.fontSize, *_fontSizeCeiling);
    }
    return settings;
}

void Text::SetText(ReadableText text)
{
    // Compared before the next line moves the new readings in.
    const bool readsOtherwise = text.readings != _readings;
    _readings = std::move(text.readings);
    if (text.text != _text) {
        _text = std::move(text.text);
        // The kept seen text goes together with the note to SeenTexts, which reads it again at its
        // next lookup; a stale one would file the text under its old line.
        _seenText.reset();
        Global<SeenTexts>().NoteChange(*this);
        ForgetLayout();
    } else if (readsOtherwise && IsCreated()) {
        // Laid out as it stands, but not as a trial in another language would have it.
        Layout::ForgetTrials(GetRectTransform());
    }
}

std::vector<TextVariant> Text::Variants()
{
    UpdateVariants();
    return _variants;
}

bool Text::IsReadInOtherLanguages()
{
    UpdateVariants();
    return _isReadInOtherLanguages;
}

bool Text::IsReadByGuessing()
{
    UpdateVariants();
    // Without readings of its own, the text can only have got them from the guess in
    // UpdateVariants.
    return _isReadInOtherLanguages && !_readings;
}

void Text::UpdateVariants()
{
    Ref<TextReadings> readings = _readings;
    if (const PlainTextReadings* plain = FindGlobal<PlainTextReadings>(); !readings && plain) {
        readings = plain->guess;
    }
    // Text, readings and font are the key of the kept variants. They are stored before the early
    // return below, so that having no variants is remembered too.
    if (_text == _variantsText && readings == _variantsReadings && GetFont() == _variantsFont) {
        return;
    }
    _variantsText = _text;
    _variantsReadings = readings;
    _variantsFont = GetFont();
    _variants.clear();
    _isReadInOtherLanguages = false;
    if (!readings || _text.empty()) {
        return;
    }
    for (TextVariant& reading : readings->Read(_text)) {
        // Set before the filter, so a text whose every reading looks as shown has no variants and
        // still counts as read in other languages.
        _isReadInOtherLanguages = true;
        reading.font = FontOfLanguage(reading.label);
        // "OK" that reads "OK" in the same font is dropped as a variant. In another font it is
        // kept, since its glyphs may take other room.
        const bool drawsAsShown = !reading.font || reading.font == GetFont();
        // It may read there as shown, which is judged as it is.
        if (drawsAsShown && (reading.text == _text || Contains(reading.others, _text))) {
            continue;
        }
        _variants.push_back(std::move(reading));
    }
}

void Text::SetSettings(const TextSettings& settings)
{
    if (settings != _settings) {
        // Of the settings, only the case enters the seen text; a new font or size leaves SeenTexts
        // alone.
        if (settings.textCase != _settings.textCase) {
            _seenText.reset();
            Global<SeenTexts>().NoteChange(*this);
        }
        _settings = settings;
        ForgetLayout();
    }
}

float Text::PreferredWidth()
{
    // A trial's variant is measured afresh and never stored, so that the kept width stays that of
    // the shown text.
    if (const TextVariant* variant = LayoutTrial::VariantOf(*this)) {
        return MeasureVariant(*variant, Math::INFINITE).x;
    }
    if (!_preferredWidth) {
        // Measured without the ceiling, which is why SetFontSizeCeiling may leave the preferred
        // sizes as they are.
        _preferredWidth = TextLayout::Measure(LaidOutText(), _settings).x;
    }
    return *_preferredWidth;
}

float Text::PreferredHeight()
{
    const float width = GetRectTransform().Size().x;
    if (const TextVariant* variant = LayoutTrial::VariantOf(*this)) {
        return MeasureVariant(*variant, width).y;
    }
    // The height holds for one width only: kept as 200 by 48, it is measured again once the
    // rectangle is 180 wide.
    if (!_wrappedSize || _wrappedSize->x != width) {
        _wrappedSize = Vector2(width, TextLayout::Measure(LaidOutText(), _settings, width).y);
    }
    return _wrappedSize->y;
}

const TextLayout& Text::GetLayout()
{
    const Rect& rect = GetRectTransform().LocalRect();
    // The rectangle is compared here, so a resize needs no reset. The returned reference lasts
    // until the layout is next made or dropped.
    if (!_layout || _layoutRect != rect) {
        _layoutRect = rect;
        _layout = TextLayout(LaidOutText(), LaidOutSettings(), rect);
    }
    return *_layout;
}

int Text::FittedFontSize()
{
    const Rect& rect = GetRectTransform().LocalRect();
    if (!_fittedFontSize || _fittedRect != rect) {
        _fittedRect = rect;
        // A text held at 20 by its ceiling in a rectangle that allows 30 still answers 30;
        // otherwise a ceiling derived from this size would feed back into it.
        _fittedFontSize = TextLayout(LaidOutText(), _settings, rect).FontSize();
    }
    return *_fittedFontSize;
}

void Text::SetFontSizeCeiling(std::optional<int> ceiling)
{
    if (ceiling != _fontSizeCeiling) {
        _fontSizeCeiling = ceiling;
        // The fitted and preferred sizes do not depend on the ceiling, so they stay, and the
        // groups are not told: a group that sets a ceiling is not called back for it.
        _layout.reset();
        MarkMeshDirty();
    }
}

void Text::JoinFitGroup(TextFitGroup& group)
{
    // Groups that have died are dropped here, and joining the same group twice keeps one handle.
    std::erase_if(_fitGroups, [](const Handle<TextFitGroup>& joined) { return !joined; });
    if (!Contains(_fitGroups, Handle<TextFitGroup>(&group))) {
        _fitGroups.emplace_back(&group);
    }
}

void Text::AddQuadsOf(std::string_view text, VertexBuilder& mesh) const
{
    // A layout of its own, which leaves the kept one for the shown text untouched.
    AddQuads(TextLayout(text, LaidOutSettings(), GetRectTransform().LocalRect()), mesh);
}

Vector2 Text::MeasureVariant(const TextVariant& variant, float width) const
{
    // The settings without the ceiling, to match the preferred sizes of the shown text. LayoutOf
    // takes them under the ceiling, to match what is drawn.
    TextSettings settings = _settings;
    if (variant.font) {
        settings.font = variant.font;
    }
    return TextLayout::Measure(Cased(variant.text, settings.textCase, settings.richText), settings, width);
}

TextLayout Text::LayoutOf(const TextVariant& variant, const Rect& rect) const
{
    TextSettings settings = LaidOutSettings();
    if (variant.font) {
        settings.font = variant.font;
    }
    return TextLayout(Cased(variant.text, settings.textCase, settings.richText), settings, rect);
}

TextLayout Text::LayoutIn(const Rect& rect)
{
    return TextLayout(LaidOutText(), LaidOutSettings(), rect);
}

Rect Text::InkOf(const TextLayout& layout) const
{
    // Starts as none rather than as an empty rectangle, which would pull the union towards the
    // origin.
    std::optional<Rect> ink;
    for (const TextLayout::GroupGlyph& shown : layout.Glyphs()) {
        const TextLayout::Character& character = layout.Characters()[shown.character];
        if (IsBlank(character.source.code)) {
            continue;
        }
        // The same placement as AddGlyph uses, at the density of the last UpdateMesh, or 1 before
        // the first.
        const GlyphPlace place = PlaceOf(shown, character, _pixelsPerUnit);
        const Rect quad = Global<GlyphAtlas>().QuadOf(place.glyph, place.pixelSize, place.step);
        if (quad.width > 0) {
            const Rect placed = PlaceQuad(place, quad);
            ink = ink ? Rect::FromMinMax(Math::Min(ink->Min(), placed.Min()), Math::Max(ink->Max(), placed.Max()))
                      : placed;
        }
    }
    return ink.value_or(Rect());
}

Text::GlyphPictures Text::PicturesOf(const TextLayout& layout) const
{
    GlyphPictures drawn;
    const float alpha = GetColor().a;
    for (const TextLayout::GroupGlyph& shown : layout.Glyphs()) {
        const TextLayout::Character& character = layout.Characters()[shown.character];
        if (IsBlank(character.source.code)) {
            continue;
        }
        const GlyphPlace place = PlaceOf(shown, character, _pixelsPerUnit);
        GlyphAtlas::Picture picture = Global<GlyphAtlas>().PictureOf(place.glyph, place.pixelSize, place.step);
        if (picture.bitmap) {
            const std::optional<Color>& tagged = character.source.color;
            // White, so that the tint adds nothing but alpha: a tag's 0.5 on a text at 0.5 gives
            // 0.25.
            const Color tint(1, 1, 1, tagged ? tagged->a * alpha : alpha);
            drawn.mesh.AddRect(PlaceQuad(place, picture.quad), {0, 0, 1, 1}, tint);
            // Added only along with a quad, which keeps the pictures and the quads in step.
            drawn.pictures.push_back(std::move(picture.bitmap));
        }
    }
    return drawn;
}

LayoutSize Text::Measure(Axis axis)
{
    return {.preferred = axis == Axis::HORIZONTAL ? PreferredWidth() : PreferredHeight()};
}

Texture& Text::MainTexture()
{
    return Global<GlyphAtlas>().GetTexture();
}

Material& Text::PlainMaterial() const
{
    return *Global<CanvasMaterials>().glyphs;
}

void Text::UpdateMesh(const Canvas& root)
{
    // Set before the base class goes on, because placing the glyphs reads the density. The atlas
    // generation is noted as well, since the mesh holds coordinates into the atlas.
    SetMeshValue(_pixelsPerUnit, root.PixelsPerUnitOf(GetTransform()));
    SetMeshValue(_atlasGeneration, Global<GlyphAtlas>().Generation());
    Graphic::UpdateMesh(root);
}

void Text::FillMesh(VertexBuilder& mesh)
{
    AddQuads(GetLayout(), mesh);
    // The mesh is new and holds the glyphs alone. A text that draws nothing cannot be seen cut.
    if (TextFitCheck* check = FindGlobal<TextFitCheck>(); check && !mesh.IsEmpty()) {
        check->Inspect(*this, mesh.Bounds());
    }
    // Unlike the fit check, this one and the next are also told of a text that draws nothing.
    if (TextOverlapCheck* check = FindGlobal<TextOverlapCheck>()) {
        check->Inspect(*this);
    }
    if (TextLookCheck* check = FindGlobal<TextLookCheck>()) {
        check->Inspect(*this);
    }
}

void Text::OnRectChanged()
{
    Graphic::OnRectChanged();
    // The kept layout and fitted size compare rectangles themselves; only the groups have to be
    // told.
    TellFitGroups();
}

void Text::OnEnable()
{
    Graphic::OnEnable();
    TellFitGroups();
}

void Text::OnDisable()
{
    Graphic::OnDisable();
    TellFitGroups();
}

void Text::ForgetLayout()
{
    // Everything that depends on text or settings goes at once. The variants are left out, as
    // UpdateVariants compares what they were made for.
    _layout.reset();
    _fittedFontSize.reset();
    _preferredWidth.reset();
    _wrappedSize.reset();
    MarkLayoutDirty();
    MarkMeshDirty();
    TellFitGroups();
}

void Text::TellFitGroups()
{
    for (const Handle<TextFitGroup>& group : _fitGroups) {
        // A group may have died since it was joined; its handle then gives null and is passed
        // over.
        if (TextFitGroup* joined = group.Get()) {
            joined->MarkChanged(*this);
        }
    }
}

void Text::AddQuads(const TextLayout& layout, VertexBuilder& mesh) const
{
    const Color own = GetColor();
    for (const TextLayout::GroupGlyph& shown : layout.Glyphs()) {
        const TextLayout::Character& character = layout.Characters()[shown.character];
        if (!IsBlank(character.source.code)) {
            const std::optional<Color>& tagged = character.source.color;
            // A colour tag replaces the text's own colour but not its fade: a tag's alpha of 0.5
            // on a text at 0.8 gives 0.4.
            AddGlyph(shown, character, tagged ? tagged->WithAlpha(tagged->a * own.a) : own, _pixelsPerUnit, mesh);
        }
    }
}

} // namespace Engine
