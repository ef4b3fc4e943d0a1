#include "engine/ui/drawing/CanvasContents.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/render/pipeline/Scratch.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/drawing/CanvasMaterials.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Masks.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {
namespace {

StencilState InsideMasks(uint8_t depth, StencilOperation operation = StencilOperation::KEEP)
{
    return {depth == 0 ? Comparison::ALWAYS : Comparison::EQUAL, depth, operation};
}

/// Asks the groups, masks and filters on and above an object.
bool CanBeHitAt(const SceneObject& object, Vector2 point, const Camera* camera)
{
    bool isAllowed = CanvasGroup::AllowsRaycasts(object);
    bool isMasked = true;
    for (const SceneObject* level = &object; level && isAllowed; level = level->Parent()) {
        if (const ClippingMask* mask = isMasked ? FindEnabled<ClippingMask>(*level) : nullptr) {
            isAllowed = mask->GetRectTransform().ContainsScreenPoint(point, camera);
        }
        ForEachEnabled<PointerFilter>(
            *level, [&](PointerFilter& filter) { isAllowed = isAllowed && filter.AllowsPointerAt(point, camera); });
        const Canvas* canvas = level->GetComponent<Canvas>();
        isMasked = isMasked && !(canvas && canvas->OverridesSorting());
    }
    return isAllowed;
}

/// Past so many objects changed at once, each looked for among the others, a walk of the whole costs less.
constexpr size_t MOST_CHANGED = 256;

/// Adds the object unless it is there already. False when there are too many to walk each again.
bool AddChanged(std::vector<Handle<const SceneObject>>& changed, const SceneObject& object)
{
    const Handle<const SceneObject> handle = &object;
    if (std::ranges::find(changed, handle) == changed.end()) {
        changed.push_back(handle);
    }
    return changed.size() <= MOST_CHANGED;
}

/// Moves the entries from `first` on to the end of `aside`.
template <class T>
void SetAside(std::vector<T>& list, size_t first, std::vector<T>& aside)
{
    aside.insert(aside.end(), std::make_move_iterator(list.begin() + static_cast<ptrdiff_t>(first)),
                 std::make_move_iterator(list.end()));
    list.erase(list.begin() + static_cast<ptrdiff_t>(first), list.end());
}

/// Appends the entries that were set aside, each once it has been moved along.
template <class T, class Move>
void PutBack(std::vector<T>& aside, std::vector<T>& list, Move move)
{
    for (T& entry : aside) {
        move(entry);
        list.push_back(std::move(entry));
    }
}

} // namespace

void CanvasContents::MarkDirty()
{
    _isDirty = true;
    _changedObjects.clear();
    _changedParents.clear();
}

void CanvasContents::MarkDirty(const SceneObject& changed)
{
    if (!_isDirty && !AddChanged(_changedObjects, changed)) {
        MarkDirty();
    }
}

void CanvasContents::MarkChildrenDirty(const SceneObject& parent)
{
    if (!_isDirty && !AddChanged(_changedParents, parent)) {
        MarkDirty();
    }
}

void CanvasContents::MarkMeshDirty(Graphic& graphic)
{
    // One that is not updated, as while it is disabled, keeps no more than it would visit whole.
    if (_dueMeshes.size() > _items.size()) {
        _dueMeshes.clear();
        _isEveryMeshDue = true;
    }
    if (!_isEveryMeshDue) {
        _dueMeshes.emplace_back(&graphic);
    }
}

void CanvasContents::UpdateMeshes()
{
    Flatten();
    const MeshInputs inputs = CurrentInputs();
    const bool isEveryMeshDue = std::exchange(_isEveryMeshDue, false);
    const uint8_t changed = inputs.ChangedFrom(_inputs);
    if (!isEveryMeshDue && changed == READS_NOTHING_ELSE) {
        UpdateDueMeshes();
        return;
    }
    _inputs = inputs;
    // Graphics that the visits below mark again wait for the next update, as they would if they came earlier.
    _dueMeshes.clear();
    for (size_t index = 0; index < _items.size(); ++index) {
        Graphic* graphic = _items[index].graphic.Get();
        const bool isDue = graphic && (isEveryMeshDue || graphic->IsMeshDirty() || (graphic->ReadsOfMesh() & changed));
        if (isDue) {
            graphic->UpdateMesh(_root);
        }
    }
}

void CanvasContents::Draw(DrawList& list)
{
    // A picture may be taken at any moment of the frame.
    if (_isDirty || !_changedObjects.empty() || !_changedParents.empty()) {
        UpdateMeshes();
    }
    UpdateGroupsAndClips();
    for (Section& section : _sections) {
        for (size_t index = section.firstItem; index < section.endItem; ++index) {
            AddLook(_items[index], section.batcher);
        }
        section.batcher.Draw(_root, section.sortedBy->sortingOrder, list);
    }
}

uint8_t CanvasContents::MeshInputs::ChangedFrom(const MeshInputs& other) const
{
    const bool isDensityChanged = pixelsPerUnit != other.pixelsPerUnit || scaleChanges != other.scaleChanges;
    const bool isAtlasChanged = atlasGeneration != other.atlasGeneration;
    return (isDensityChanged ? READS_PIXEL_DENSITY : 0) | (isAtlasChanged ? READS_GLYPH_ATLAS : 0);
}

CanvasContents::MeshInputs CanvasContents::CurrentInputs() const
{
    const GlyphAtlas* atlas = FindGlobal<GlyphAtlas>();
    return {
        .pixelsPerUnit = _root.PixelsPerUnit(),
        .scaleChanges = Transform::ScaleChanges(),
        .atlasGeneration = atlas ? atlas->Generation() : 0,
    };
}

/// Visits the graphics that were marked or walked again, and that the canvas still draws, once each, in the order of
/// drawing, as a whole update would.
void CanvasContents::UpdateDueMeshes()
{
    const Scratch<std::vector<Handle<Graphic>>> marked;
    std::swap(*marked, _dueMeshes);
    const Scratch<std::vector<std::pair<size_t, Graphic*>>> due;
    for (const Handle<Graphic>& handle : *marked) {
        Graphic* graphic = handle.Get();
        const std::optional<size_t> span = graphic ? FindSpan(graphic->Owner()) : std::nullopt;
        if (span && FindEnabled<Graphic>(graphic->Owner()) == graphic) {
            due->emplace_back(*span, graphic);
        }
    }
    std::ranges::sort(*due);
    const auto repeated = std::ranges::unique(*due);
    due->erase(repeated.begin(), repeated.end());
    for (const auto& [span, graphic] : *due) {
        graphic->UpdateMesh(_root);
    }
}

std::optional<CanvasHit> CanvasContents::Raycast(Vector2 screenPoint)
{
    Flatten();
    Camera* camera = _root.EventCamera();
    const Vector3 position = _root.GetTransform().Position();
    const float canvasDistance = camera ? Math::Distance(camera->GetTransform().Position(), position) : 0;

    std::optional<CanvasHit> top;
    for (size_t index = _sections.size(); index-- > 0;) {
        const int order = _sections[index].sortedBy->sortingOrder;
        if (top && order <= top->sortingOrder) {
            continue;
        }
        if (const std::optional<PointerHit> hit = Raycast(_sections[index], screenPoint, camera)) {
            top = {*hit, order, canvasDistance};
        }
    }
    return top;
}

void CanvasContents::Flatten()
{
    if (std::exchange(_isDirty, false)) {
        FlattenAll();
    }
    _walked.clear();
    bool isWhole = true;
    for (size_t index = 0; index < _changedParents.size() && isWhole; ++index) {
        const SceneObject* parent = _changedParents[index].Get();
        isWhole = parent && (IsBeneathWalked(*parent) || WalkNewChildren(*parent));
    }
    for (size_t index = 0; index < _changedObjects.size() && isWhole; ++index) {
        const SceneObject* changed = _changedObjects[index].Get();
        isWhole = changed && (IsBeneathWalked(*changed) || WalkAgain(*changed));
    }
    if (!isWhole) {
        FlattenAll();
    }
    _changedParents.clear();
    _changedObjects.clear();
    _walked.clear();
}

void CanvasContents::FlattenAll()
{
    _groups.clear();
    _clips.clear();
    _items.clear();
    _spans.clear();
    _spanIndex.clear();
    _sectionCount = 0;
    _isEveryMeshDue = true;
    AddObject(_root.Owner(), {.sortedBy = &_root, .group = AddGroupsAbove(_root.Owner())});
    _sections.resize(_sectionCount);
}

/// Walks the changed object again in its place, or the nearest object above it that can be walked alone, and moves
/// what follows along. False when the whole must be walked instead.
bool CanvasContents::WalkAgain(const SceneObject& changed)
{
    for (const SceneObject* level = &changed; level; level = level->Parent()) {
        const std::optional<size_t> found = FindSpan(*level);
        if (found && *found == 0) {
            return false;
        }
        if (found && CanWalkAlone(_spans[*found])) {
            _walked.emplace_back(level);
            return WalkSpanAgain(*found);
        }
    }
    return false;
}

/// Walks the children that have no span yet, each after the span of its sibling before it, as long as the spans of the
/// others follow in their order; otherwise the whole parent. Children that only came after the others are walked
/// without a look at those, so that a row added to a long list costs what it costs in a short one.
bool CanvasContents::WalkNewChildren(const SceneObject& parent)
{
    const std::optional<size_t> found = FindSpan(parent);
    if (!found) {
        return WalkAgain(parent);
    }
    const std::vector<Ref<SceneObject>>& children = parent.Children();
    std::optional<size_t> before;
    size_t next = *found + 1;
    size_t first = 0;
    if (const std::optional<size_t> last = FindLastWalkedChild(_spans[*found])) {
        before = last;
        next = _spans[*last].end.spans;
        first = _spans[*found].childCount;
    }
    for (size_t index = first; index < children.size(); ++index) {
        const Ref<SceneObject>& child = children[index];
        if (!child->IsActiveInHierarchy()) {
            continue;
        }
        if (next < _spans[*found].end.spans && _spans[next].object == Handle<const SceneObject>(child)) {
            before = next;
            next = _spans[next].end.spans;
            continue;
        }
        const std::optional<bool> walked = before ? WalkNewChild(*before, *child) : std::nullopt;
        if (!walked) {
            return WalkAgain(parent);
        }
        if (!*walked) {
            return false;
        }
        before = _spans[*before].end.spans;
        next = _spans[*before].end.spans;
    }
    if (next != _spans[*found].end.spans) {
        return WalkAgain(parent);
    }
    _spans[*found].childCount = children.size();
    _spans[*found].childOrder = parent.ChildOrderVersion();
    return true;
}

/// The span of the parent's last child when the parent was walked, while only children after it have come since.
std::optional<size_t> CanvasContents::FindLastWalkedChild(const Span& parent) const
{
    const SceneObject& object = *parent.object;
    const size_t count = parent.childCount;
    if (parent.childOrder != object.ChildOrderVersion() || count == 0 || count > object.Children().size()) {
        return std::nullopt;
    }
    return FindSpan(*object.Children()[count - 1]);
}

/// A child without a canvas, after a sibling whose section goes on after it, goes on in that section: it is walked as
/// a span that was empty.
std::optional<bool> CanvasContents::WalkNewChild(size_t before, const SceneObject& child)
{
    const Span& sibling = _spans[before];
    if (!sibling.sortedBy || !sibling.endsOpen || child.GetComponent<Canvas>()) {
        return std::nullopt;
    }
    const Span empty = {
        .object = &child,
        .sortedBy = sibling.sortedBy,
        .group = sibling.group,
        .clip = sibling.clip,
        .maskDepth = sibling.maskDepth,
        .continuesSection = true,
        .endsOpen = true,
        .first = sibling.end,
        .end = sibling.end,
    };
    _walked.emplace_back(&child);
    return WalkSpanAgain(empty, sibling.end.spans);
}

bool CanvasContents::IsBeneathWalked(const SceneObject& object) const
{
    for (const SceneObject* level = &object; level; level = level->Parent()) {
        if (std::ranges::find(_walked, level) != _walked.end()) {
            return true;
        }
    }
    return false;
}

/// A canvas beneath the root can always be. An object without one only while its last section goes on after it, and it
/// either goes on in the section before it or opens that one; a canvas that comes or goes beneath it changes that.
bool CanvasContents::CanWalkAlone(const Span& span) const
{
    const bool hasCanvas = span.object->GetComponent<Canvas>() != nullptr;
    if (!span.sortedBy || hasCanvas != span.hasCanvas) {
        return false;
    }
    return hasCanvas || SharesSection(span);
}

bool CanvasContents::SharesSection(const Span& span)
{
    const size_t opened = span.end.sections - span.first.sections;
    return !span.hasCanvas && span.endsOpen && opened == (span.continuesSection ? 0 : 1);
}

bool CanvasContents::WalkSpanAgain(size_t index)
{
    const Span old = _spans[index];
    return WalkSpanAgain(old, index);
}

/// `old` is the span at `index`, or an empty one that a new object takes there.
bool CanvasContents::WalkSpanAgain(const Span& old, size_t index)
{
    const SceneObject& object = *old.object;
    const bool sharesSection = SharesSection(old);

    const Scratch<std::vector<Item>> items;
    const Scratch<std::vector<Group>> groups;
    const Scratch<std::vector<Clip>> clips;
    const Scratch<std::vector<Section>> sections;
    const Scratch<std::vector<Span>> spans;
    SetAside(_items, old.end.items, *items);
    SetAside(_groups, old.end.groups, *groups);
    SetAside(_clips, old.end.clips, *clips);
    SetAside(_sections, old.end.sections, *sections);
    SetAside(_spans, old.end.spans, *spans);
    _items.resize(old.first.items);
    _groups.resize(old.first.groups);
    _clips.resize(old.first.clips);
    for (size_t removed = index; removed < _spans.size(); ++removed) {
        const auto found = _spanIndex.find(_spans[removed].object);
        if (found != _spanIndex.end() && found->second == removed) {
            _spanIndex.erase(found);
        }
    }
    _spans.resize(index);

    // Sections are used again in order, as in a whole walk. The last one of an object without a canvas holds the
    // items that follow it too, so it ends further on.
    const size_t shared = old.end.sections - 1;
    const size_t sharedEnd = sharesSection ? _sections[shared].endItem : 0;
    _sectionCount = old.first.sections;
    _isSectionOpen = old.continuesSection;
    if (object.IsActiveInHierarchy()) {
        AddObject(object,
                  {.sortedBy = old.sortedBy.Get(), .group = old.group, .clip = old.clip, .maskDepth = old.maskDepth});
    }
    if (sharesSection && (_sectionCount != old.end.sections || !_isSectionOpen)) {
        return false;
    }
    _sections.resize(_sectionCount);

    const Shift shift = {old.end, Current()};
    if (sharesSection) {
        _sections[shared].endItem = sharedEnd + shift.newEnd.items - shift.oldEnd.items;
    }
    PutBack(*items, _items, [&](Item& item) {
        item.group = shift.Group(item.group);
        item.clip = shift.Clip(item.clip);
    });
    PutBack(*groups, _groups, [&](Group& group) { group.parent = shift.Group(group.parent); });
    PutBack(*clips, _clips, [&](Clip& clip) { clip.parent = shift.Clip(clip.parent); });
    PutBack(*sections, _sections, [&](Section& section) {
        section.firstItem += shift.newEnd.items - shift.oldEnd.items;
        section.endItem += shift.newEnd.items - shift.oldEnd.items;
    });
    const size_t firstPutBack = _spans.size();
    PutBack(*spans, _spans, [&](Span& span) {
        span.group = shift.Group(span.group);
        span.clip = shift.Clip(span.clip);
        shift.Move(span.first);
        shift.Move(span.end);
    });
    for (size_t moved = firstPutBack; moved < _spans.size(); ++moved) {
        IndexSpan(moved);
    }
    _sectionCount = _sections.size();

    // The spans that hold this one, those of the objects above it, end sooner or later now.
    for (const SceneObject* level = object.Parent(); level && level != _root.Owner().Parent();
         level = level->Parent()) {
        if (const std::optional<size_t> outer = FindSpan(*level)) {
            shift.Move(_spans[*outer].end);
        }
    }
    return true;
}

std::optional<size_t> CanvasContents::FindSpan(const SceneObject& object) const
{
    const auto found = _spanIndex.find(&object);
    if (found == _spanIndex.end() || found->second >= _spans.size() || _spans[found->second].object != found->first) {
        return std::nullopt;
    }
    return found->second;
}

void CanvasContents::IndexSpan(size_t index)
{
    _spanIndex[_spans[index].object] = index;
}

CanvasContents::Marks CanvasContents::Current() const
{
    return {_items.size(), _groups.size(), _clips.size(), _sectionCount, _spans.size()};
}

void CanvasContents::Shift::Move(Marks& marks) const
{
    // Unsigned arithmetic wraps, so a list that grew shorter is moved back all the same.
    marks.items += newEnd.items - oldEnd.items;
    marks.groups += newEnd.groups - oldEnd.groups;
    marks.clips += newEnd.clips - oldEnd.clips;
    marks.sections += newEnd.sections - oldEnd.sections;
    marks.spans += newEnd.spans - oldEnd.spans;
}

int CanvasContents::Shift::Moved(int index, size_t oldEnd, size_t newEnd)
{
    const int end = static_cast<int>(oldEnd);
    return index >= end ? index - end + static_cast<int>(newEnd) : index;
}

int CanvasContents::AddGroupsAbove(const SceneObject& object)
{
    return object.Parent() ? AddGroup(*object.Parent(), AddGroupsAbove(*object.Parent())) : NONE;
}

/// Returns the group that governs what lies beneath the object.
int CanvasContents::AddGroup(const SceneObject& object, int parent)
{
    CanvasGroup* group = FindEnabled<CanvasGroup>(object);
    if (!group) {
        return parent;
    }
    _groups.push_back({group, group->IgnoresParentGroups() ? NONE : parent});
    return Count(_groups) - 1;
}

void CanvasContents::AddObject(const SceneObject& object, Scope scope)
{
    Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas && !canvas->IsEnabled()) {
        return;
    }
    const size_t span = _spans.size();
    _spans.push_back({
        .object = &object,
        .sortedBy = scope.sortedBy,
        .group = scope.group,
        .clip = scope.clip,
        .maskDepth = scope.maskDepth,
        .hasCanvas = canvas != nullptr,
        .continuesSection = _isSectionOpen,
        .first = Current(),
        .childCount = object.Children().size(),
        .childOrder = object.ChildOrderVersion(),
    });
    IndexSpan(span);
    if (canvas && canvas->OverridesSorting()) {
        scope = {.sortedBy = canvas, .group = scope.group};
    }
    scope.group = AddGroup(object, scope.group);

    _isSectionOpen = _isSectionOpen && !canvas;
    AddGraphicAndChildren(object, scope);
    _isSectionOpen = _isSectionOpen && !canvas;
    _spans[span].end = Current();
    _spans[span].endsOpen = _isSectionOpen;
}

void CanvasContents::AddGraphicAndChildren(const SceneObject& object, Scope scope)
{
    Graphic* graphic = FindEnabled<Graphic>(object);
    Mask* mask = graphic ? FindEnabled<Mask>(object) : nullptr;
    const Item own = {graphic, scope.group, scope.clip};
    if (graphic) {
        MarkMeshDirty(*graphic);
        const StencilOperation operation = mask ? StencilOperation::INCREMENT : StencilOperation::KEEP;
        AddItem(scope, {graphic, own.group, own.clip, InsideMasks(scope.maskDepth, operation), mask});
    }

    scope.maskDepth += mask ? 1 : 0;
    if (const RectMask* clip = FindEnabled<RectMask>(object)) {
        _clips.push_back({&clip->GetRectTransform(), scope.clip});
        scope.clip = Count(_clips) - 1;
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            AddObject(*child, scope);
        }
    }

    if (mask) {
        AddItem(scope, {graphic, own.group, own.clip, InsideMasks(scope.maskDepth, StencilOperation::DECREMENT)});
    }
}

void CanvasContents::AddItem(const Scope& scope, Item item)
{
    // Sections are used again in order, so one whose items have not changed keeps its mesh.
    if (!std::exchange(_isSectionOpen, true)) {
        ++_sectionCount;
        _sections.resize(std::max(_sections.size(), _sectionCount));
        _sections[_sectionCount - 1].sortedBy = scope.sortedBy;
        _sections[_sectionCount - 1].firstItem = _items.size();
    }
    _items.push_back(item);
    _sections[_sectionCount - 1].endItem = _items.size();
}

void CanvasContents::UpdateGroupsAndClips()
{
    for (Group& group : _groups) {
        group.alpha = group.source->Alpha() * (group.parent == NONE ? 1 : _groups[group.parent].alpha);
    }
    for (Clip& clip : _clips) {
        const Rect own = clip.source->BoundsIn(_root.GetTransform());
        clip.rect = clip.parent == NONE ? own : own.Intersection(_clips[clip.parent].rect);
    }
}

void CanvasContents::AddLook(const Item& item, CanvasBatcher& batcher) const
{
    Graphic& graphic = *item.graphic;
    Color tint = graphic.RendererColor();
    tint.a *= item.group == NONE ? 1 : _groups[item.group].alpha;
    const bool isMaskShape = item.stencil.operation != StencilOperation::KEEP;
    if (graphic.Geometry().IsEmpty() || (tint.a <= 0 && !isMaskShape)) {
        return;
    }

    const bool needsShapeMaterial = isMaskShape && !graphic.OwnMaterial();
    const BatchKey key = {
        .material = needsShapeMaterial ? Global<CanvasMaterials>().maskShape.Get() : &graphic.GetMaterial(),
        .texture = &graphic.MainTexture(),
        .stencil = item.stencil,
        .writesColor = !isMaskShape || (item.mask && item.mask->showGraphic),
    };
    batcher.Add({
        .graphic = item.graphic,
        .meshVersion = graphic.MeshVersion(),
        .placeVersion = graphic.GetTransform().Version(),
        .tint = tint,
        .clip = item.clip == NONE ? std::nullopt : std::optional(_clips[item.clip].rect),
        .key = key,
    });
}

std::optional<PointerHit> CanvasContents::Raycast(const Section& section, Vector2 screenPoint, Camera* camera) const
{
    for (size_t index = section.endItem; index-- > section.firstItem;) {
        const Item& item = _items[index];
        const Graphic* graphic = item.graphic.Get();
        if (!graphic || !graphic->raycastTarget || item.stencil.operation == StencilOperation::DECREMENT) {
            continue;
        }
        const RectTransform& rect = graphic->GetRectTransform();
        if (rect.ContainsScreenPoint(screenPoint, camera) && CanBeHitAt(graphic->Owner(), screenPoint, camera)) {
            const Vector3 position = *rect.ScreenToWorld(screenPoint, camera);
            const float distance = camera ? Math::Distance(camera->GetTransform().Position(), position) : 0;
            return PointerHit{&graphic->Owner(), camera, position, distance};
        }
    }
    return std::nullopt;
}

} // namespace Engine
