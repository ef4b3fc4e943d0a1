/*
 * Draws the currency tiles of the header bar. SetTile picks one of two looks for a tile, a plain
 * icon with its amount or an energy gauge with a countdown, makes that look from its template when
 * it is first needed and hides the other. Later amounts go to the look on show, except that while
 * a gain's motion plays the count-up owns the plain amount and only its end value moves.
 * PlayMotion flies particles to the plain look's icon, and they wear the icon that SetTile kept.
 * Taps arrive from the button that the pool hands to each tile and leave as signals that carry the
 * currency's id.
 */
#include "game/ui/header/CurrencyWidgets.h"

#include "engine/animation/animator/Animator.h"
#include "engine/effects/ParticleRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/materials/PropertyId.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/MotionUIParticles.h"
#include "game/kit/motion/tweens/ValueTweens.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"

namespace Halberd {
namespace {

constexpr char ENERGY_WIDGET_NAME[] = "EnergyRefreshWidget";
constexpr char NO_ATLAS_ICON_PATH[] = "UI/CurrencyIcons_NoAtlas/";

bool IsUsable(const Ref<Sprite>& sprite)
{
    return sprite != nullptr;
}

std::string AmountText(int amount)
{
    // The amount passes through a float, which holds every whole number only up to 16,777,216:
    // 16,777,217 reaches the formatter as 16,777,216.
    return StringFormatHelper::LargeNumberFormat(static_cast<float>(amount), false,
                                                 StringFormatHelper::LARGE_NUMBER_FORMAT_LONG_LENGTH);
}

/// Shows the image with its sprite when the sprite can be drawn, and says so when it cannot.
void SetEnergySprite(Image& image, const Ref<Sprite>& sprite, std::string_view warning)
{
    const bool isUsable = IsUsable(sprite);
    // The owning object is switched rather than the image alone. An unusable sprite is not
    // assigned, so the image keeps the one it had while it is hidden.
    image.Owner().SetActive(isUsable);
    if (isUsable) {
        image.SetSprite(sprite);
    } else {
        LiveLogger::LogWarning(warning);
    }
}

} // namespace

void CurrencyWidget::Describe(TypeBuilder<CurrencyWidget>& type)
{
    type.Field("currencyIcon", &Self::_currencyIcon).Required();
    // The fields that are not Required may stay unset. The cap text is tested before use, and
    // whoever takes the tween from CounterTween has to test it too.
    type.Field("counterTween", &Self::_counterTween);
    type.Field("currencyAmount", &Self::_currencyAmount).Required();
    type.Field("currencyCap", &Self::_currencyCap);
}

void CurrencyWidget::SetCurrencyTile(Ref<Sprite> icon, int amount, int cap)
{
    _currencyIcon->SetSprite(std::move(icon));
    UpdateCurrencyAmount(amount, cap);
}

void CurrencyWidget::UpdateCurrencyAmount(int amount, int cap)
{
    _currencyAmount->SetText(AmountText(amount));
    // NO_CAP is the largest int and stands for no cap at all, so it must never be printed: the cap
    // text is hidden instead.
    const bool hasCap = cap != NO_CAP;
    if (_currencyCap) {
        _currencyCap->Owner().SetActive(hasCap);
        if (hasCap) {
            _currencyCap->SetText("/" + AmountText(cap));
        }
    }
    // An amount of 100 or 120 with a cap of 100 counts as at the cap, and 99 does not. Without a
    // cap the answer is no for every amount, because hasCap is tested first.
    const bool isAtCap = hasCap && amount >= cap;
    // The colour is written on both outcomes, so that an amount that drops below its cap turns
    // white again.
    _currencyAmount->SetColor(isAtCap ? CustomColorHelper::ELECTRIC_BLUE : CustomColorHelper::PUR_WHITE);
}

void EnergyRefreshWidget::Describe(TypeBuilder<EnergyRefreshWidget>& type)
{
    type.Field("refreshTimer", &Self::_refreshTimer);
    type.Field("iconFill", &Self::_iconFill).Required();
    type.Field("iconFillBackground", &Self::_iconFillBackground).Required();
    type.Field("iconFillBackgroundLight", &Self::_iconFillBackgroundLight).Required();
    type.Field("iconLightBack", &Self::_iconLightBack).Required();
    type.Field("iconFlare", &Self::_iconFlare).Required();
    type.Field("animator", &Self::_animator);
}

float EnergyRefreshWidget::FillAmount(int amount, int cap)
{
    // Keeps the division below from a zero cap, and gives an empty gauge for a negative one.
    if (cap <= 0) {
        return 0;
    }
    // Both sides become floats first, since a division of ints would give 0 for everything below
    // the cap. 3 of 12 gives 0.25, 15 of 12 is held at 1, and a negative amount is held at 0.
    return std::clamp(static_cast<float>(amount) / static_cast<float>(cap), 0.0f, 1.0f);
}

// This hides the base class's method of the same name instead of overriding it, as the parameters
// differ. It ends in the virtual UpdateCurrencyAmount, which brings the text, the gauge and the
// animator into line with the amount in one step.
void EnergyRefreshWidget::SetCurrencyTile(const EnergySprites& sprites, int amount, int cap,
                                          const std::string& refreshTimer)
{
    RefreshTimer(refreshTimer);
    SetEnergySprite(*_iconFill, sprites.iconFill, "Trying to set a dirty texture as currency icon fill");
    SetEnergySprite(*_iconFillBackground, sprites.iconFillBackground,
                    "Trying to set a dirty texture as currency icon fill background");
    SetEnergySprite(*_iconFillBackgroundLight, sprites.iconFillBackgroundLight,
                    "Trying to set a dirty texture as currency icon fill background light");
    SetEnergySprite(*_iconLightBack, sprites.iconLightBack,
                    "Trying to set a dirty texture as currency icon light back and flare");
    // The flare wears the same sprite as the light back. It is switched by hand here, so that one
    // unusable sprite is not warned about twice.
    _iconFlare->Owner().SetActive(IsUsable(sprites.iconLightBack));
    if (IsUsable(sprites.iconLightBack)) {
        _iconFlare->SetSprite(sprites.iconLightBack);
    }
    // The gauge's background takes the place of the currency icon that is inherited from the plain
    // widget.
    _currencyIcon->SetSprite(sprites.iconBackground);
    UpdateCurrencyAmount(amount, cap);
}

/// The gauge follows every change of the amount, not only a new tile.
void EnergyRefreshWidget::UpdateCurrencyAmount(int amount, int cap)
{
    CurrencyWidget::UpdateCurrencyAmount(amount, cap);
    _iconFill->SetFillAmount(FillAmount(amount, cap));
    if (_animator) {
        // The flag is written on every change, both ways: 5 of 5 sets it, and spending one clears
        // it again.
        _animator->SetBool("IsFull", amount >= cap);
    }
}

void EnergyRefreshWidget::RefreshTimer(const std::string& refreshTimer)
{
    // The countdown text is an optional field, so a widget without one ignores the timer.
    if (!_refreshTimer) {
        return;
    }
    _refreshTimer->SetText(refreshTimer);
    // An empty text hides the countdown, which is how callers take it away once nothing is
    // refilling.
    _refreshTimer->Owner().SetActive(!refreshTimer.empty());
}

void HeaderCurrencyWidget::Describe(TypeBuilder<HeaderCurrencyWidget>& type)
{
    type.Field("currencyWidgetTemplate", &Self::_currencyWidgetTemplate).Required();
    type.Field("energyRefreshWidgetTemplate", &Self::_energyRefreshWidgetTemplate).Required();
    type.Field("plusIcon", &Self::_plusIcon).Required();
    type.Field("currencyGainedMotion", &Self::_currencyGainedMotion);
    type.Field("particleTemplate", &Self::_particleTemplate);
    type.Field("motionTargetDummy", &Self::_motionTargetDummy);
}

void HeaderCurrencyWidget::Init()
{
    // A tile without a button stays a pure display: it shows its currency and reports no taps.
    if (!button) {
        return;
    }
    if (!button->IsInitialized()) {
        button->InitButton();
    }
    // The header view calls Init again whenever it redraws a pooled tile, so the listeners of the
    // earlier call are removed before they are set anew.
    CleanUp();
    button->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnNormalClick}});
    button->SetState(ButtonStateEnum::SELECTED, {.callback = {this, &Self::OnSelectedClick}});
}

void HeaderCurrencyWidget::CleanUp()
{
    // The button may be missing, because the pool assigns whatever GetComponent finds on the tile.
    if (button) {
        button->RemoveStateListener(ButtonStateEnum::NORMAL, {this, &Self::OnNormalClick});
        button->RemoveStateListener(ButtonStateEnum::SELECTED, {this, &Self::OnSelectedClick});
    }
}

void HeaderCurrencyWidget::OnDestroy()
{
    _onButtonNormalState.Dispose();
    _onButtonSelectedState.Dispose();
    CleanUp();
}

/// Made once, as the tile's first child, and shown from then on instead of the other look.
template <class W>
W& HeaderCurrencyWidget::ShowWidget(Handle<W>& widget, const Ref<Template>& widgetTemplate)
{
    // The handle is the tile's own member, passed by reference. Filling it here is what makes the
    // next call skip the creation and reuse the same widget.
    if (!widget) {
        SceneObject& object = Instantiate(*widgetTemplate, &Owner());
        object.SetSiblingIndex(0);
        object.transform.SetLocalScale(Math::ONE);
        widget = &object.RequireComponent<W>();
    }
    widget->Owner().SetActive(true);
    return *widget;
}

void HeaderCurrencyWidget::SetTile(const Content& content)
{
    // 0 is the id of a Content that nobody filled in. Such a call leaves the tile exactly as it
    // was, so callers have to give a real id even for counts that belong to no item.
    if (content.id == 0) {
        return;
    }
    // A countdown or a fill sprite is enough to ask for the energy look. The event's attempts rely
    // on this: with an empty countdown their fill sprite still selects the gauge.
    const bool isPlain = content.refreshTimer.empty() && !content.iconFill;
    if (isPlain) {
        if (_energyRefreshWidget) {
            _energyRefreshWidget->Owner().SetActive(false);
        }
        ShowWidget(_currencyWidget, _currencyWidgetTemplate).SetCurrencyTile(content.icon, content.amount, content.cap);
    } else {
        if (_currencyWidget) {
            _currencyWidget->Owner().SetActive(false);
        }
        EnergyRefreshWidget& energy = ShowWidget(_energyRefreshWidget, _energyRefreshWidgetTemplate);
        // The tile's instance id at the end gives the energy widgets of different tiles different
        // names.
        energy.Owner().SetName(ENERGY_WIDGET_NAME + std::to_string(Owner().InstanceId()));
        const EnergyRefreshWidget::EnergySprites sprites{
            .iconFill = content.iconFill,
            .iconFillBackground = content.iconFillBackground,
            .iconBackground = content.icon,
            .iconLightBack = content.iconLightBack,
            .iconFillBackgroundLight = content.iconFillBackgroundLight,
        };
        energy.SetCurrencyTile(sprites, content.amount, content.cap, content.refreshTimer);
    }
    _plusIcon->Owner().SetActive(content.isItemRefillable);
    // The tap handlers send this id, so from here on a tap reports the new currency.
    _currencyID = content.id;
    // Kept for the particles, which are made only at the first gain and take their texture from
    // it.
    _currentIcon = content.icon;
}

void HeaderCurrencyWidget::RefreshTimer(const std::string& timer)
{
    // A tile that has never shown an energy ignores the countdown. A hidden energy look takes the
    // text but stays hidden, as only the countdown's own object is switched.
    if (_energyRefreshWidget) {
        _energyRefreshWidget->RefreshTimer(timer);
    }
}

void HeaderCurrencyWidget::UpdateCurrencyAmount(int amount, int cap)
{
    if (IsCountingUp()) {
        // Writing the text now would be undone by the running count. If it is heading for 120 and
        // the amount becomes 130, it simply goes on to 130.
        _currencyWidget->CounterTween()->to = static_cast<float>(amount);
        return;
    }
    // A hidden look is passed over, since SetTile writes its amount again when that look is next
    // shown.
    if (_currencyWidget && _currencyWidget->Owner().IsActiveSelf()) {
        _currencyWidget->UpdateCurrencyAmount(amount, cap);
    }
    if (_energyRefreshWidget && _energyRefreshWidget->Owner().IsActiveSelf()) {
        _energyRefreshWidget->UpdateCurrencyAmount(amount, cap);
    }
}

/// The gain motion owns the amount until it ends, and only learns where to end.
bool HeaderCurrencyWidget::IsCountingUp() const
{
    // UpdateCurrencyAmount uses the widget and its tween untested after a yes, so both must stay
    // part of this condition.
    return _currencyGainedMotion && _currencyGainedMotion->IsPlaying() && _currencyWidget &&
           _currencyWidget->CounterTween();
}

void HeaderCurrencyWidget::PlayMotion(Handle<Graphic> source, int current, int delta)
{
    if (!_particleTemplate) {
        LiveLogger::LogWarning("The header tile has no particle template for the gain motion");
        return;
    }
    // The dummy goes with the canvas of an earlier gain's screen when that screen is unloaded.
    if (!source || !_motionTargetDummy) {
        return;
    }
    // The particles go with an earlier gain's source when it is destroyed.
    if (!_particleInitialized || !_particles) {
        InitParticles(*source);
    }

    // InitParticles has made the plain look by now, so the widget itself needs no test. With 120
    // now and a gain of 20 the count runs from 100 to 120.
    if (const Handle<NumberCounterMotionTween> counter = _currencyWidget->CounterTween()) {
        counter->from = static_cast<float>(current - delta);
        counter->to = static_cast<float>(current);
        // While the sparks fly the tile still shows what there was before the gain.
        counter->SpecificUpdate(0);
    }

    // The dummy sits on the source's canvas so that the particles fly in one space even when the two canvases differ.
    RectTransform& dummy = _motionTargetDummy->GetRectTransform();
    if (const Handle<Canvas> canvas = source->Owner().GetComponentInParent<Canvas>()) {
        // The new parent comes before the scale and the position, so that both are applied under
        // it.
        dummy.Owner().SetParent(&canvas->Owner());
    }
    // The sparks fly to the dummy's centre, which lies on the icon's only with the icon's size as well as its pivot. A
    // world position needs no conversion to the canvas's units, whatever the screen's shape makes its scale.
    dummy.GetTransform().SetLocalScale(Math::ONE);
    dummy.SetPivot(_motionTargetTransform->Pivot());
    dummy.SetSizeDelta(_motionTargetTransform->Size());
    dummy.GetTransform().SetPosition(_motionTargetTransform->GetTransform().Position());

    // The particles stay a child of the source they were made on, but each gain gives them its own
    // source to start from.
    _particles->source = source;
    _currencyGainedMotion->PlayForward();
}

/// Once per tile: the particles are made on the first gain's source and wear the currency's icon.
void HeaderCurrencyWidget::InitParticles(Graphic& source)
{
    SceneObject& object = Instantiate(*_particleTemplate, &source.Owner());
    _particles = &object.RequireComponent<MovingMotionUIParticles>();
    _particles->Init();
    GiveParticlesTheIcon();

    // The gain always counts on the plain look.
    CurrencyWidget& plain = ShowWidget(_currencyWidget, _currencyWidgetTemplate);
    // Both steps have a delay of 0, so the flight and the count start together. A look without a
    // counter gets the flight alone.
    std::vector<MotionSequence::SequenceElt> steps{{.clip = _particles.Get(), .delay = 0}};
    if (const Handle<NumberCounterMotionTween> counter = plain.CounterTween()) {
        steps.push_back({.clip = counter.Get(), .delay = 0});
    }
    // When the particles are made again after their source was destroyed, this replaces the steps
    // that named the old ones.
    _currencyGainedMotion->RebuildSequence(std::move(steps));

    _particles->destination = _motionTargetDummy.Get();
    // PlayMotion copies the pivot, the size and the position of this rectangle on every gain, so
    // it has to be the plain look's icon and not the energy's.
    _motionTargetTransform = &plain.GetCurrencyImage()->GetRectTransform();
    _motionTargetDummy->GetTransform().SetPosition(_motionTargetTransform->GetTransform().Position());
    _particleInitialized = true;
}

void HeaderCurrencyWidget::GiveParticlesTheIcon()
{
    if (!_currentIcon) {
        LiveLogger::LogError("currentIcon is null");
        // Without an icon the particles keep the texture of their template and the motion still
        // plays.
        return;
    }
    ParticleRenderer& renderer = _particles->Owner().RequireComponent<ParticleSystem>().GetRenderer();
    if (!renderer.sharedMaterial) {
        LiveLogger::LogError("Cannot get material");
        return;
    }
    // A sprite that shares an atlas page is read from its own file, since the particles draw the whole texture.
    const Ref<Sprite> whole = _currentIcon->mayJoinAtlas
                                  ? AssetBundlesHelper::LoadSpriteOrFallback(NO_ATLAS_ICON_PATH + _currentIcon->name)
                                  : _currentIcon;
    renderer.OwnMaterial().SetTexture(ShaderProperties::MAIN_TEXTURE, &whole->SourceTexture());
}

void HeaderTilePoolWidget::AddTile(int index, const std::monostate& args)
{
    TilePoolWidget::AddTile(index, args);
    // The base class has just appended the new tile, so the last one is the one to complete. The
    // call above therefore has to come first.
    HeaderCurrencyWidget& tile = *_tiles.back();
    // The button is only found here. Its listeners are set by the tile's Init, which the header
    // view calls when it fills the tile.
    tile.button = tile.Owner().GetComponent<HB_BaseButton>();
}

} // namespace Halberd
