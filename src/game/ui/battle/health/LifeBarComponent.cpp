/*
 * Shows one health number as layers of fill images: the life itself, a trail behind a drop and a
 * preview of a rise. Setup creates the images that the other methods fill, so it runs first.
 * SetHealth paints what shows at once and starts or resets two timers. The end of the heal timer
 * brings the main layer up to the new health; the end of the change timer raises the flag that
 * lets OnUpdate run the trail.
 */
#include "game/ui/battle/health/LifeBarComponent.h"

#include "engine/loop/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "framework/tessel/Timer.h"

#include <algorithm>
#include <cmath>

namespace Halberd {

void LifeBarComponent::Describe(TypeBuilder<LifeBarComponent>& type)
{
    type.Field("LifeBarSegmentTemplate", &Self::LifeBarSegmentTemplate);
    type.Field("normalContainer", &Self::normalContainer);
    type.Field("damageContainer", &Self::damageContainer);
    type.Field("healContainer", &Self::healContainer);
    type.Field("durationOfDamageBarClear", &Self::durationOfDamageBarClear);
    type.Field("durationBeforeDamageBarClears", &Self::durationBeforeDamageBarClears);
    type.Field("healDuration", &Self::healDuration);
    type.Field("primaryColor", &Self::primaryColor);
    type.Field("secondaryColor", &Self::secondaryColor);
    type.Field("healColor", &Self::healColor);
    type.Field("LIFE_PER_SEGMENT", &Self::LIFE_PER_SEGMENT);
}

// Images are appended, so this is meant to run once per component. Without both extra containers
// the damage and heal lists stay empty, and filling them does nothing.
void LifeBarComponent::Setup(int totalLife, bool isPlayerTeam)
{
    LIFE_PER_SEGMENT = static_cast<float>(totalLife);
    _rest = 1;
    const Color teamColor = isPlayerTeam ? primaryColor : secondaryColor;
    const Color otherColor = isPlayerTeam ? secondaryColor : primaryColor;
    _images.push_back(&CreateSegment(normalContainer ? normalContainer.Get() : &Owner(), teamColor));
    if (damageContainer && healContainer) {
        _damageImages.push_back(&CreateSegment(damageContainer.Get(), otherColor));
        _healImages.push_back(&CreateSegment(healContainer.Get(), healColor));
    }
    Fill(_healImages, 0);
    _currentHealth = totalLife;
    _currentDamageHealth = totalLife;
}

Engine::Image& LifeBarComponent::CreateSegment(SceneObject* container, Color color)
{
    auto& image = Instantiate(*LifeBarSegmentTemplate, container).RequireComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

// Gives each image its own slice of the health: full above the slice, empty below it, a share
// inside it. After a Setup with 200 there is one slice, so health 150 fills 150 / 200 = 0.75, and
// negative health fills 0.
void LifeBarComponent::Fill(const std::vector<Handle<Engine::Image>>& images, float health) const
{
    for (size_t index = 0; index < images.size(); ++index) {
        if (!images[index]) {
            continue;
        }
        const float segmentEnd = LIFE_PER_SEGMENT * static_cast<float>(index + 1);
        const float segmentStart = LIFE_PER_SEGMENT * static_cast<float>(index);
        float fill = 0;
        if (health >= segmentEnd) {
            fill = 1;
        } else if (health >= segmentStart) {
            fill = (health - segmentStart) / LIFE_PER_SEGMENT;
            if (index + 1 == images.size() && _rest != 0) {
                fill /= _rest;
            }
        }
        images[index]->SetFillAmount(fill);
    }
}

void LifeBarComponent::SetHealth(int health)
{
    if (!damageContainer) {
        Fill(_images, static_cast<float>(health));
        return;
    }
    // Compared with the health of the previous call, so _currentHealth may change only after this
    // block. A rise leaves the main layer alone until the heal timer stops.
    if (health > _currentHealth) {
        Fill(_healImages, static_cast<float>(health));
        if (_healTimer) {
            _healTimer->Reset(false);
        } else {
            _healTimer = New<Tessel::Timer>(healDuration, false);
            _healTimer->stopped.SetBound({this, &Self::OnHealTimerStopped}, true);
            _healTimer->Start();
        }
    } else if (_healTimer && _healTimer->IsRunning()) {
        Fill(_healImages, static_cast<float>(health));
    } else {
        Fill(_images, static_cast<float>(health));
    }
    _currentHealth = health;
    if (health > 0) {
        if (_changeHealthTimer) {
            _changeHealthTimer->Reset(false);
        } else {
            _changeHealthTimer = New<Tessel::Timer>(durationBeforeDamageBarClears, false);
            _changeHealthTimer->stopped.SetBound({this, &Self::OnChangeHealthTimerStopped}, true);
            _changeHealthTimer->Start();
        }
    } else {
        // With no health left both extra layers empty at once, and the timer goes too, or it would
        // start a trail later.
        Fill(_damageImages, 0);
        Fill(_healImages, 0);
        DisposeTimer(_changeHealthTimer);
    }
    // Halts a running trail; the next run starts from where it stands. If a trail from 200 to 150
    // has reached 175 when a hit lowers the health to 100, it waits at 175 and then runs from 175
    // to 100.
    _emptyingDamage = false;
}

void LifeBarComponent::OnHealTimerStopped(Tessel::Timer&)
{
    Fill(_healImages, 0);
    Fill(_images, static_cast<float>(_currentHealth));
}

void LifeBarComponent::OnChangeHealthTimerStopped(Tessel::Timer&)
{
    _emptyingDamage = true;
    _startDamageLerp = _currentDamageHealth;
    _startDamageLerpTime = Time::Now();
}

void LifeBarComponent::OnUpdate()
{
    if (!_emptyingDamage) {
        return;
    }
    const float progress = (Time::Now() - _startDamageLerpTime) / durationOfDamageBarClear;
    const float clamped = std::clamp(progress, 0.0f, 1.0f);
    // From 200 to 150, half way through the duration, this gives 200 + (150 - 200) * 0.5 = 175.
    // After a rise the same blend moves the trail up to the new health.
    const float damageHealth = static_cast<float>(_startDamageLerp) +
                               (static_cast<float>(_currentHealth) - static_cast<float>(_startDamageLerp)) * clamped;
    _currentDamageHealth = static_cast<int>(damageHealth);
    Fill(_damageImages, static_cast<float>(_currentDamageHealth));
    if (progress > 1) {
        _emptyingDamage = false;
    }
}

// Takes the member by reference: once it is null, the next SetHealth that needs the timer creates
// and binds a new one.
void LifeBarComponent::DisposeTimer(Ref<Tessel::Timer>& timer)
{
    if (timer) {
        // Unbound first, so that stopping it starts no trail.
        timer->Dispose();
        timer->Stop();
        timer = nullptr;
    }
}

void LifeBarComponent::OnDestroy()
{
    DisposeTimer(_changeHealthTimer);
    DisposeTimer(_healTimer);
}

} // namespace Halberd
