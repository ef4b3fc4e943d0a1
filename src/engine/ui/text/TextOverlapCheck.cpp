#include "engine/ui/text/TextOverlapCheck.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/layout/LayoutTrial.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextCase.h"
#include "engine/ui/text/TextFitCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <span>

namespace Engine {
namespace {

/// A glyph's edge is faint, and is ink from a quarter of its opacity. Something drawn over covers a point where it is
/// at least half opaque.
constexpr float INKED = 0.25f;
constexpr float OPAQUE = 0.5f;
/// Two pixels at least meet, so that a faint corner alone does not count.
constexpr int LEAST_CROSSING = 2;
/// Enough points to tell a crossing, which a text over a text of its size would otherwise find by the thousand.
constexpr size_t MOST_CROSSINGS = 64;

constexpr Rect EVERYWHERE = {-1e9f, -1e9f, 2e9f, 2e9f};

/// The canvas that sorts what lies beneath the object: the root, or a nested one with its own place in the order.
Canvas* SortingCanvasOf(const SceneObject& object)
{
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    while (canvas && !canvas->IsRoot() && !canvas->OverridesSorting()) {
        canvas = canvas->Owner().Parent()->GetComponentInParent<Canvas>();
    }
    return canvas;
}

/// The masks above the object, on its canvas. Those above a canvas sorted apart do not reach it.
Rect ClipOf(const SceneObject& object, const Canvas& canvas)
{
    Rect clip = EVERYWHERE;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (const ClippingMask* mask = FindEnabled<ClippingMask>(*above)) {
            clip = clip.Intersection(mask->GetRectTransform().BoundsIn(canvas.GetTransform()));
        }
        if (above == &canvas.Owner()) {
            break;
        }
    }
    return clip;
}

/// The alpha that the renderer and the canvas groups give the graphic.
float FadeOf(const Graphic& graphic)
{
    float alpha = graphic.RendererAlpha();
    for (const SceneObject* object = &graphic.Owner(); object; object = object->Parent()) {
        if (const CanvasGroup* group = FindEnabled<CanvasGroup>(*object)) {
            alpha *= group->Alpha();
            if (group->IgnoresParentGroups()) {
                break;
            }
        }
    }
    return alpha;
}

/// A pixel of the screen, in units of the canvas.
float PixelOf(Canvas& canvas)
{
    return 1 / canvas.ScaleFactor();
}

Matrix4 ToCanvas(const Graphic& graphic, const Canvas& canvas)
{
    return canvas.GetTransform().WorldToLocal() * graphic.GetTransform().LocalToWorld();
}

Rect Grown(const Rect& rect, float by)
{
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

float OpacityOfPixels(const Bitmap& pixels, Vector2 uv)
{
    const int x = std::clamp(static_cast<int>(uv.x * pixels.Width()), 0, pixels.Width() - 1);
    const int y = std::clamp(static_cast<int>(uv.y * pixels.Height()), 0, pixels.Height() - 1);
    return pixels.At(x, y).a / 255.0f;
}

/// The opacity of a texture at a point of it, or full where it keeps no pixels.
float OpacityOfTexture(const Texture& texture, Vector2 uv)
{
    if (!texture.GetType().IsA(TypeOf<Texture2D>())) {
        return 1;
    }
    return OpacityOfPixels(static_cast<const Texture2D&>(texture).Pixels(), uv);
}

/// Quads that VertexBuilder::AddRect adds, of two triangles.
constexpr size_t INDICES_OF_QUAD = 6;

/// What a graphic draws on its canvas.
class Drawn
{
public:
    Drawn(Graphic& graphic, const Canvas& canvas) : Drawn(graphic, canvas, ToCanvas(graphic, canvas)) {}

    /// Its mesh where `toCanvas` places it.
    Drawn(Graphic& graphic, const Canvas& canvas, const Matrix4& toCanvas)
        : _texture(&graphic.MainTexture()), _clip(ClipOf(graphic.Owner(), canvas)), _fade(FadeOf(graphic))
    {
        AddTriangles(graphic.Geometry(), toCanvas);
    }

    /// What a text would draw with glyphs that no one draws, where `toCanvas` places it.
    Drawn(Text& text, Text::GlyphPictures glyphs, const Canvas& canvas, const Matrix4& toCanvas)
        : _texture(&text.MainTexture()),
          _clip(ClipOf(text.Owner(), canvas)),
          _fade(FadeOf(text)),
          _pictures(std::move(glyphs.pictures))
    {
        AddTriangles(glyphs.mesh, toCanvas);
    }

    bool IsSeen() const { return _fade > 0 && !_triangles.empty(); }
    /// Around what is seen of it.
    const Rect& Bounds() const { return _bounds; }

    /// How opaque it is drawn at a point of the canvas.
    float OpacityAt(Vector2 point) const
    {
        if (!_clip.Contains(point)) {
            return 0;
        }
        float opacity = 0;
        for (const Triangle& triangle : _triangles) {
            if (triangle.bounds.Contains(point)) {
                opacity = std::max(opacity, OpacityOf(triangle, point));
            }
        }
        return opacity * _fade;
    }

    /// The pixels, a `pixel` of the canvas wide, where the ink of both meets: where both draw, or where no clear pixel
    /// parts them, so that a player reads them as one. It stops at MOST_CROSSINGS, as a text laid over a long one of
    /// its size would otherwise visit every pixel of every pair of their glyphs.
    std::vector<Vector2> Crossings(const Drawn& other, float pixel) const
    {
        std::vector<Vector2> crossings;
        std::set<std::pair<int, int>> seen;
        for (const Triangle& own : _triangles) {
            for (const Triangle& theirs : other._triangles) {
                const Rect shared = own.bounds.Intersection(Grown(theirs.bounds, pixel)).Intersection(_clip);
                for (int row = static_cast<int>(std::floor(shared.y / pixel)); row * pixel < shared.YMax(); ++row) {
                    for (int column = static_cast<int>(std::floor(shared.x / pixel)); column * pixel < shared.XMax();
                         ++column) {
                        const Vector2 point((column + 0.5f) * pixel, (row + 0.5f) * pixel);
                        if (!seen.contains({column, row}) && IsInkedAt(own, point) &&
                            other.IsInkedBeside(theirs, point, pixel)) {
                            seen.emplace(column, row);
                            crossings.push_back(point);
                        }
                        if (crossings.size() >= MOST_CROSSINGS) {
                            return crossings;
                        }
                    }
                }
            }
        }
        return crossings;
    }

    /// Whether the graphic would be drawn as it was, given that its mesh and place are as they were: the triangles
    /// follow from those, and what is seen of them from the texture, the masks and the fade.
    bool LooksAsBefore(Graphic& graphic, const Canvas& canvas) const
    {
        return _texture == &graphic.MainTexture() && _fade == FadeOf(graphic) &&
               _clip == ClipOf(graphic.Owner(), canvas);
    }

private:
    struct Triangle
    {
        std::array<Vector2, 3> corners;
        std::array<Vector2, 3> uvs;
        std::array<float, 3> alphas;
        Rect bounds;
        /// Its glyph's own picture, or none where it is drawn from the texture.
        const Bitmap* picture = nullptr;
    };

    /// The mesh's triangles that are seen inside the clip, with a picture for each quad where the mesh has them.
    void AddTriangles(const VertexBuilder& mesh, const Matrix4& toCanvas)
    {
        const std::span<const Vertex> vertices = mesh.Vertices();
        const std::span<const uint32_t> indices = mesh.Indices();
        for (size_t first = 0; first + 2 < indices.size(); first += 3) {
            Triangle triangle;
            if (!_pictures.empty()) {
                triangle.picture = _pictures.at(first / INDICES_OF_QUAD).get();
            }
            for (size_t corner = 0; corner < 3; ++corner) {
                const Vertex& vertex = vertices[indices[first + corner]];
                triangle.corners[corner] = Vector2(Math::TransformPoint(toCanvas, vertex.position));
                triangle.uvs[corner] = vertex.uv;
                triangle.alphas[corner] = vertex.color.a;
            }
            const auto& [a, b, c] = triangle.corners;
            triangle.bounds = Rect::FromMinMax(Math::Min(a, Math::Min(b, c)), Math::Max(a, Math::Max(b, c)));
            const Rect seen = triangle.bounds.Intersection(_clip);
            if (seen.width > 0 && seen.height > 0) {
                _bounds = _triangles.empty() ? seen
                                             : Rect::FromMinMax(Math::Min(_bounds.Min(), seen.Min()),
                                                                Math::Max(_bounds.Max(), seen.Max()));
                _triangles.push_back(triangle);
            }
        }
    }

    bool IsInkedAt(const Triangle& triangle, Vector2 point) const
    {
        return _clip.Contains(point) && OpacityOf(triangle, point) * _fade >= INKED;
    }

    /// At the point or a pixel beside it, along either axis.
    bool IsInkedBeside(const Triangle& triangle, Vector2 point, float pixel) const
    {
        const std::array<Vector2, 5> steps = {{{0, 0}, {pixel, 0}, {-pixel, 0}, {0, pixel}, {0, -pixel}}};
        return std::ranges::any_of(steps, [&](Vector2 step) { return IsInkedAt(triangle, point + step); });
    }

    float OpacityOf(const Triangle& triangle, Vector2 point) const
    {
        const auto& [a, b, c] = triangle.corners;
        const float area = Cross(b - a, c - a);
        if (std::abs(area) < std::numeric_limits<float>::epsilon()) {
            return 0;
        }
        const float u = Cross(c - b, point - b) / area;
        const float v = Cross(a - c, point - c) / area;
        const float w = 1 - u - v;
        if (u < 0 || v < 0 || w < 0) {
            return 0;
        }
        const Vector2 uv = triangle.uvs[0] * u + triangle.uvs[1] * v + triangle.uvs[2] * w;
        const float alpha = triangle.alphas[0] * u + triangle.alphas[1] * v + triangle.alphas[2] * w;
        const float ink = triangle.picture ? OpacityOfPixels(*triangle.picture, uv) : OpacityOfTexture(*_texture, uv);
        return alpha * ink;
    }

    const Texture* _texture;
    Rect _clip;
    float _fade;
    std::vector<std::shared_ptr<const Bitmap>> _pictures;
    Rect _bounds;
    std::vector<Triangle> _triangles;
};

/// What a text's look on its canvas follows from: its mesh, its place in the world, and the groups that fade it and
/// the masks that clip it, as they stood when it was last looked at. While none has changed, nothing of its look can
/// have, so that a frame in which nothing moved costs a few comparisons for each text.
class Sources
{
public:
    Sources() = default;

    explicit Sources(const Text& text)
        : _meshVersion(text.MeshVersion()),
          _placeVersion(text.GetTransform().Version()),
          _rendererAlpha(text.RendererAlpha())
    {
        for (const SceneObject* above = &text.Owner(); above; above = above->Parent()) {
            if (const CanvasGroup* group = above->GetComponent<CanvasGroup>()) {
                _groups.push_back({group, group->IsEnabled(), group->Alpha(), group->IgnoresParentGroups()});
            }
            if (const ClippingMask* mask = above == &text.Owner() ? nullptr : above->GetComponent<ClippingMask>()) {
                const RectTransform& rect = mask->GetRectTransform();
                _masks.push_back({mask, mask->IsEnabled(), rect.GetTransform().Version(), rect.LocalRect()});
            }
        }
    }

    bool AreAsBefore(const Text& text, const Canvas& canvas) const
    {
        return text.IsActiveAndEnabled() && canvas.IsShown() && text.MeshVersion() == _meshVersion &&
               text.GetTransform().Version() == _placeVersion && text.RendererAlpha() == _rendererAlpha &&
               std::ranges::all_of(_groups, &Group::IsAsBefore) && std::ranges::all_of(_masks, &Clip::IsAsBefore);
    }

private:
    struct Group
    {
        Handle<const CanvasGroup> group;
        bool isEnabled = false;
        float alpha = 1;
        bool ignoresParents = false;

        bool IsAsBefore() const
        {
            return group && group->IsEnabled() == isEnabled && group->Alpha() == alpha &&
                   group->IgnoresParentGroups() == ignoresParents;
        }
    };

    struct Clip
    {
        Handle<const ClippingMask> mask;
        bool isEnabled = false;
        uint32_t placeVersion = 0;
        Rect local;

        bool IsAsBefore() const
        {
            if (!mask || mask->IsEnabled() != isEnabled) {
                return false;
            }
            const RectTransform& rect = mask->GetRectTransform();
            return rect.GetTransform().Version() == placeVersion && rect.LocalRect() == local;
        }
    };

    uint32_t _meshVersion = 0;
    uint32_t _placeVersion = 0;
    float _rendererAlpha = 1;
    std::vector<Group> _groups;
    std::vector<Clip> _masks;
};

/// A text as a language that is not shown would draw it: its label, the text as a reader sees it, and its glyphs.
struct Reading
{
    std::string label;
    std::string seen;
    Drawn drawn;
    /// What it was drawn from: the variant's text, or none for the text's own, in its box, where it stood.
    std::string text;
    Rect box;
    Matrix4 toCanvas{};

    bool IsOf(std::string_view label, std::string_view variant, const Rect& place, const Matrix4& matrix) const
    {
        return this->label == label && text == variant && box == place && toCanvas == matrix;
    }
};

/// A variant as the text would draw it in its box, where `toCanvas` places it.
Reading ReadingOf(Text& text, const TextVariant& variant, const Canvas& canvas, const Matrix4& toCanvas)
{
    const std::string seen = RichText::StripTags(Cased(variant.text, text.Settings().textCase, true));
    const Rect& box = text.GetRectTransform().LocalRect();
    const TextLayout layout = text.LayoutOf(variant, box);
    return {variant.label, seen, Drawn(text, text.PicturesOf(layout), canvas, toCanvas), variant.text, box, toCanvas};
}

/// Where a running LayoutTrial of `root` places the graphic on its canvas: a trial places rectangles without moving
/// their objects.
Matrix4 ToCanvasInTrial(const Graphic& graphic, const Canvas& canvas, const RectTransform& root)
{
    Vector3 shift(0);
    for (const RectTransform* rect = &graphic.GetRectTransform(); rect; rect = rect->Parent()) {
        const Vector2 moved = rect->GetPlacement().placedAt - Vector2(rect->GetTransform().LocalPosition());
        if (const RectTransform* parent = rect->Parent(); parent && moved != Vector2(0)) {
            const Transform& around = parent->GetTransform();
            shift += around.TransformPoint(Vector3(moved, 0)) - around.TransformPoint(Vector3(0));
        }
        if (rect == &root) {
            break;
        }
    }
    return canvas.GetTransform().WorldToLocal() * Math::Compose(shift, Math::IDENTITY, Vector3(1)) *
           graphic.GetTransform().LocalToWorld();
}

/// Whether a row lays the two out one after the other, as a figure and its goal that read as one: their boxes cannot
/// meet, and their glyphs only where one runs out of its box, which the TextFitCheck reports.
bool AreSideBySide(const Text& one, const Text& other)
{
    const SceneObject* row = one.Owner().Parent();
    return row && row == other.Owner().Parent() && FindEnabled<HorizontalLayoutGroup>(*row);
}

/// Whether the object is `above` or lies beneath it.
bool IsBeneath(const SceneObject& object, const SceneObject& above)
{
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at == &above) {
            return true;
        }
    }
    return false;
}

/// Visits the graphics that the canvas draws, in the order that it draws them: each object's before those beneath it.
void ForEachDrawn(const SceneObject& object, const Canvas& canvas, FunctionRef<void(Graphic&)> visit)
{
    if (const Canvas* own = object.GetComponent<Canvas>(); own && own != &canvas) {
        if (!own->IsEnabled() || own->OverridesSorting()) {
            return;
        }
    }
    if (Graphic* graphic = FindEnabled<Graphic>(object)) {
        visit(*graphic);
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            ForEachDrawn(*child, canvas, visit);
        }
    }
}

} // namespace

struct TextOverlapCheck::Followed
{
    Handle<Text> text;
    Handle<Canvas> canvas;
    uint32_t meshVersion = 0;
    Matrix4 toCanvas{};
    /// The box that its mesh was laid out in.
    Rect box;
    std::optional<Drawn> drawn;
    /// What its look was last worked out from.
    Sources sources;
    /// Since when it has looked so.
    int frame = 0;
    bool isJudged = false;
    /// How it would be drawn in each language that is not shown, where it reads or stands otherwise there.
    std::vector<Reading> readings;

    const Reading* ReadingIn(std::string_view label) const
    {
        const auto found = std::ranges::find(readings, label, &Reading::label);
        return found == readings.end() ? nullptr : &*found;
    }

    /// Sees it as it is now, and forgets when it was judged if that has changed.
    void Refresh()
    {
        Text* shown = text.Get();
        if (shown && drawn && canvas && sources.AreAsBefore(*shown, *canvas)) {
            return;
        }
        Canvas* sorting = shown && shown->IsActiveAndEnabled() ? SortingCanvasOf(shown->Owner()) : nullptr;
        if (!sorting || !sorting->IsShown() || shown->Geometry().IsEmpty()) {
            Forget();
            return;
        }
        const Matrix4 place = ToCanvas(*shown, *sorting);
        sources = Sources(*shown);
        if (drawn && canvas.Get() == sorting && meshVersion == shown->MeshVersion() && place == toCanvas &&
            drawn->LooksAsBefore(*shown, *sorting)) {
            return;
        }
        canvas = sorting;
        meshVersion = shown->MeshVersion();
        toCanvas = place;
        box = shown->GetRectTransform().LocalRect();
        drawn.emplace(*shown, *sorting);
        frame = Time::FrameCount();
        isJudged = false;
    }

    bool IsReady(int now) const { return drawn && drawn->IsSeen() && frame < now; }

private:
    void Forget()
    {
        if (drawn) {
            drawn.reset();
            canvas = nullptr;
            isJudged = false;
            readings.clear();
        }
    }
};

struct TextOverlapCheck::Sight
{
    const Drawn& drawn;
    std::string seen;
};

TextOverlapCheck::TextOverlapCheck() = default;
TextOverlapCheck::~TextOverlapCheck() = default;

void TextOverlapCheck::Inspect(Text& text)
{
    if (!std::exchange(_isListening, true)) {
        Global<CanvasSystem>().meshesFilled.Add({this, &TextOverlapCheck::Review});
    }
    for (const TextVariant& variant : text.Variants()) {
        AddUnique(_labels, variant.label);
    }
    std::unique_ptr<Followed>& followed = _followed[&text];
    if (!followed || followed->text.Get() != &text) {
        followed = std::make_unique<Followed>();
        followed->text = &text;
    }
}

void TextOverlapCheck::Review()
{
    const int now = Time::FrameCount();
    std::erase_if(_followed, [](const auto& entry) { return !entry.second->text; });
    std::vector<Followed*> ready;
    for (auto& [text, followed] : _followed) {
        followed->Refresh();
        if (followed->IsReady(now)) {
            ready.push_back(followed.get());
        }
    }
    ReadInOtherLanguages(ready);
    // Each pair of which one has changed, in the order of the list: the pairs of two that were judged as they stand
    // are not looked at again.
    for (size_t changed = 0; changed < ready.size(); ++changed) {
        if (ready[changed]->isJudged) {
            continue;
        }
        for (size_t partner = 0; partner < ready.size(); ++partner) {
            if (partner == changed || (partner < changed && !ready[partner]->isJudged)) {
                continue;
            }
            const Followed& one = *ready[std::min(changed, partner)];
            const Followed& other = *ready[std::max(changed, partner)];
            if (one.canvas == other.canvas && !AreSideBySide(*one.text, *other.text)) {
                JudgeInEveryLanguage(one, other);
            }
        }
    }
    for (Followed* followed : ready) {
        followed->isJudged = true;
    }
}

void TextOverlapCheck::ReadInOtherLanguages(const std::vector<Followed*>& ready)
{
    // Those whose boxes a layout makes are read in a trial of it for each language, as the fit check judges them.
    std::vector<RectTransform*> roots;
    for (Followed* followed : ready) {
        if (followed->isJudged) {
            continue;
        }
        Text& text = *followed->text;
        if (RectTransform* root = TextFitCheck::SizedFrom(text)) {
            AddUnique(roots, root);
            continue;
        }
        followed->readings.clear();
        for (const TextVariant& variant : text.Variants()) {
            followed->readings.push_back(ReadingOf(text, variant, *followed->canvas, followed->toCanvas));
        }
    }
    for (RectTransform* root : roots) {
        ReadInTrials(*root, ready);
    }
}

void TextOverlapCheck::ReadInTrials(RectTransform& root, const std::vector<Followed*>& ready)
{
    // Those of the texts that the layout places that are judged, with their variants.
    std::vector<Followed*> judged;
    std::vector<Text*> texts;
    for (Followed* followed : ready) {
        if (IsBeneath(followed->text->Owner(), root.Owner())) {
            judged.push_back(followed);
            texts.push_back(followed->text.Get());
            // A text may read otherwise in other languages since it was filled, as the same in its own.
            for (const TextVariant& variant : followed->text->Variants()) {
                AddUnique(_labels, variant.label);
            }
        }
    }
    // A text that has not changed keeps each reading that the trial leaves as it was, so that a row that comes to a
    // long list has its own read, and the others only looked at where they stand.
    std::vector<std::vector<Reading>> earlier(judged.size());
    for (size_t index = 0; index < judged.size(); ++index) {
        earlier[index] = std::exchange(judged[index]->readings, {});
    }
    // Those that were judged as they stand, and read otherwise now, are judged again.
    std::vector<bool> isReadAnew(judged.size(), false);
    for (const std::string& label : _labels) {
        const LayoutTrial::Variants trial = LayoutTrial::Variants::InLanguage(label, 0);
        LayoutTrial::Run(root, trial, texts, [&] {
            for (size_t index = 0; index < judged.size(); ++index) {
                Followed& followed = *judged[index];
                Text& text = *followed.text;
                const Canvas& canvas = *followed.canvas;
                const Matrix4 toCanvas = ToCanvasInTrial(text, canvas, root);
                const TextVariant* found = trial.Of(text);
                const std::string_view variant = found ? std::string_view(found->text) : std::string_view();
                const Rect& box = text.GetRectTransform().LocalRect();
                const auto kept = std::ranges::find_if(earlier[index], [&](const Reading& reading) {
                    return reading.IsOf(label, variant, box, toCanvas);
                });
                if (followed.isJudged && kept != earlier[index].end()) {
                    followed.readings.push_back(std::move(*kept));
                    continue;
                }
                if (found) {
                    followed.readings.push_back(ReadingOf(text, *found, canvas, toCanvas));
                } else if (box != followed.box) {
                    // Its own text, in the box that the others' leave it: its mesh holds its lines in the shown box.
                    Drawn drawn(text, text.PicturesOf(text.LayoutIn(box)), canvas, toCanvas);
                    followed.readings.push_back({label, text.SeenText(), std::move(drawn), {}, box, toCanvas});
                } else if (toCanvas != followed.toCanvas) {
                    // Its own text, moved by the others'.
                    followed.readings.push_back(
                        {label, text.SeenText(), Drawn(text, canvas, toCanvas), {}, box, toCanvas});
                } else {
                    continue;
                }
                isReadAnew[index] = true;
            }
        });
    }
    for (size_t index = 0; index < judged.size(); ++index) {
        if (isReadAnew[index] || judged[index]->readings.size() != earlier[index].size()) {
            judged[index]->isJudged = false;
        }
    }
}

void TextOverlapCheck::JudgeInEveryLanguage(const Followed& one, const Followed& other)
{
    Judge(one, other, {}, {*one.drawn, one.text->SeenText()}, {*other.drawn, other.text->SeenText()});
    std::vector<std::string_view> labels;
    for (const std::vector<Reading>* readings : {&one.readings, &other.readings}) {
        for (const Reading& reading : *readings) {
            AddUnique(labels, std::string_view(reading.label));
        }
    }
    for (const std::string_view label : labels) {
        const auto sightIn = [&](const Followed& followed) -> Sight {
            const Reading* reading = followed.ReadingIn(label);
            return reading ? Sight{reading->drawn, reading->seen} : Sight{*followed.drawn, followed.text->SeenText()};
        };
        Judge(one, other, label, sightIn(one), sightIn(other));
    }
}

void TextOverlapCheck::Judge(const Followed& one, const Followed& other, std::string_view label, const Sight& oneSight,
                             const Sight& otherSight)
{
    Canvas& canvas = *one.canvas;
    if (!oneSight.drawn.IsSeen() || !otherSight.drawn.IsSeen() ||
        !Grown(oneSight.drawn.Bounds(), PixelOf(canvas)).Overlaps(otherSight.drawn.Bounds())) {
        return;
    }
    const std::vector<Vector2> crossings = oneSight.drawn.Crossings(otherSight.drawn, PixelOf(canvas));
    if (crossings.size() < LEAST_CROSSING) {
        return;
    }
    Rect crossed = Rect::FromMinMax(crossings.front(), crossings.front());
    for (Vector2 point : crossings) {
        crossed = Rect::FromMinMax(Math::Min(crossed.Min(), point), Math::Max(crossed.Max(), point));
    }
    crossed = Grown(crossed, PixelOf(canvas));
    // What the canvas draws after the first of the two and before the second.
    const Text* under = nullptr;
    const Text* over = nullptr;
    std::vector<Drawn> between;
    ForEachDrawn(canvas.Owner(), canvas, [&](Graphic& graphic) {
        if (over) {
            return;
        }
        if (&graphic == one.text.Get() || &graphic == other.text.Get()) {
            (under ? over : under) = static_cast<const Text*>(&graphic);
        } else if (under && !graphic.GetType().IsA(TypeOf<Text>()) &&
                   graphic.GetRectTransform().BoundsIn(canvas.GetTransform()).Overlaps(crossed)) {
            between.emplace_back(graphic, canvas);
        }
    });
    if (!over) {
        return;
    }
    const auto isCovered = [&](Vector2 point) {
        return std::ranges::any_of(between, [&](const Drawn& drawn) { return drawn.OpacityAt(point) >= OPAQUE; });
    };
    if (std::ranges::count_if(crossings, [&](Vector2 point) { return !isCovered(point); }) >= LEAST_CROSSING) {
        const bool isOneOver = over == one.text.Get();
        Report(label, *over, (isOneOver ? oneSight : otherSight).seen, *under,
               (isOneOver ? otherSight : oneSight).seen);
    }
}

void TextOverlapCheck::Report(std::string_view label, const Text& over, std::string_view overSeen, const Text& under,
                              std::string_view underSeen)
{
    const std::string language = label.empty() ? "" : fmt::format("[{}] ", label);
    std::string report = fmt::format("{} {}{}: \"{}\" over {}: \"{}\"", REPORT, language, over.Owner().Path(), overSeen,
                                     under.Owner().Path(), underSeen);
    if (_reported.insert(report).second) {
        Console::Warning(report);
    }
}

} // namespace Engine
