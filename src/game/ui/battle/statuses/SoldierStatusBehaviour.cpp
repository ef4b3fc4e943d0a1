/*
 * Keeps a soldier's running statuses sorted by priority and draws the front one. Insert and
 * RemoveStatus change the list and refresh the icon, SetTime restarts a status's clock, and
 * OnUpdate advances the clocks and sets the gauge. A status whose time is up stays listed until
 * RemoveStatus is called.
 */
#include "game/ui/battle/statuses/SoldierStatusBehaviour.h"

#include "base/tasks/Waits.h"
#include "engine/loop/Time.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>

namespace Halberd {

namespace {

/// -1 for a kind that has no place in the list, so that it goes first.
int PriorityOf(StatusKind kind)
{
    const auto& sorted = SoldierStatusBehaviour::SORTED_STATUS_TYPES;
    const auto found = std::find(sorted.begin(), sorted.end(), kind);
    return found == sorted.end() ? -1 : static_cast<int>(found - sorted.begin());
}

} // namespace

void SoldierStatusBehaviour::Describe(TypeBuilder<SoldierStatusBehaviour>& type)
{
    type.Field("icon", &Self::_icon);
    type.Field("background", &Self::_background);
}

void SoldierStatusBehaviour::OnStart()
{
    // Statuses may be added before the first frame, so the icon is cleared only if none is listed.
    if (_icon && _sortedActiveStatus.empty()) {
        _icon->SetSprite(nullptr);
    }
    if (_background) {
        _background->SetFillMethod(Engine::FillMethod::VERTICAL);
        _background->SetFillAmount(1);
        _background->Owner().SetActive(!_sortedActiveStatus.empty());
    }
}

Task<> SoldierStatusBehaviour::AddStatus(StatusKind kind, Ref<Engine::Sprite> sprite)
{
    // Done before the first wait, so the entry exists by the time the routine suspends.
    Insert(kind, std::move(sprite));
    co_await NextFrame();
}

void SoldierStatusBehaviour::Insert(StatusKind kind, Ref<Engine::Sprite> sprite)
{
    const auto listed = [kind](const StatusUI& status) { return status.type == kind; };
    // A kind is listed once; adding it again keeps its place, icon and clock.
    if (std::ranges::any_of(_sortedActiveStatus, listed)) {
        return;
    }
    const int priority = PriorityOf(kind);
    // Stops at the first status of lower rank: with FEAR (1) and BURN (10) listed, STUN (2) goes
    // between them. Equal ranks keep their order of arrival.
    const auto before = std::ranges::find_if(
        _sortedActiveStatus, [priority](const StatusUI& status) { return PriorityOf(status.type) > priority; });
    _sortedActiveStatus.insert(before, StatusUI{.type = kind, .icon = std::move(sprite)});
    ShowFirst();
    if (_background) {
        _background->Owner().SetActive(true);
    }
}

void SoldierStatusBehaviour::SetTime(StatusKind kind, float seconds)
{
    for (StatusUI& status : _sortedActiveStatus) {
        if (status.type == kind) {
            status.totalTime = seconds;
            status.elapsedTime = 0;
        }
    }
}

void SoldierStatusBehaviour::RemoveStatus(StatusKind kind)
{
    std::erase_if(_sortedActiveStatus, [kind](const StatusUI& status) { return status.type == kind; });
    if (_sortedActiveStatus.empty()) {
        if (_background) {
            _background->Owner().SetActive(false);
        }
        // ShowFirst reads the front of the list, which must not be empty.
        return;
    }
    ShowFirst();
}

void SoldierStatusBehaviour::ShowFirst()
{
    if (_icon) {
        _icon->SetSprite(_sortedActiveStatus.front().icon);
    }
}

void SoldierStatusBehaviour::OnUpdate()
{
    if (_isPaused || _sortedActiveStatus.empty()) {
        return;
    }
    const float deltaTime = Time::Delta();
    // Hidden statuses age too, so one that moves to the front shows its true time left.
    for (StatusUI& status : _sortedActiveStatus) {
        status.elapsedTime += deltaTime;
    }
    const StatusUI& shown = _sortedActiveStatus.front();
    // A status without duration shows an empty gauge rather than no number at all.
    const float left = shown.totalTime > 0 ? 1 - shown.elapsedTime / shown.totalTime : 0;
    if (_background) {
        // With 1 of 4 seconds gone the gauge stands at 0.75; past the end the value turns negative
        // and is held at 0.
        _background->SetFillAmount(std::max(0.0f, left));
    }
}

} // namespace Halberd
