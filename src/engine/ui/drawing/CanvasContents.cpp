#include "engine/ui/drawing/CanvasContents.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/drawing/CanvasMaterials.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Masks.h"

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

} // namespace

void CanvasContents::UpdateMeshes()
{
    Flatten();
    for (size_t index = 0; index < _items.size(); ++index) {
        if (Graphic* graphic = _items[index].graphic.Get()) {
            graphic->UpdateMesh(_root);
        }
    }
}

void CanvasContents::Draw(DrawList& list)
{
    // A picture may be taken at any moment of the frame.
    if (_isDirty) {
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
    if (!std::exchange(_isDirty, false)) {
        return;
    }
    _groups.clear();
    _clips.clear();
    _items.clear();
    _sectionCount = 0;
    AddObject(_root.Owner(), {.sortedBy = &_root, .group = AddGroupsAbove(_root.Owner())});
    _sections.resize(_sectionCount);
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
    if (canvas && canvas->OverridesSorting()) {
        scope = {.sortedBy = canvas, .group = scope.group};
    }
    scope.group = AddGroup(object, scope.group);

    _isSectionOpen = _isSectionOpen && !canvas;
    AddGraphicAndChildren(object, scope);
    _isSectionOpen = _isSectionOpen && !canvas;
}

void CanvasContents::AddGraphicAndChildren(const SceneObject& object, Scope scope)
{
    Graphic* graphic = FindEnabled<Graphic>(object);
    Mask* mask = graphic ? FindEnabled<Mask>(object) : nullptr;
    const Item own = {graphic, scope.group, scope.clip};
    if (graphic) {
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
