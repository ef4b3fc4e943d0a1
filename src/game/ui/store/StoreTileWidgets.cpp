/*
 * Fills the small widgets that a store tile is built from: title, tags, bonus line, stock line and
 * the sub tiles for gains and timers. Callers pass ready text, picture paths or sprites, and each
 * setter pushes them straight into the parts bound in Describe. Parts marked Required are used
 * without a null check, while the optional ones are tested first. Only the tag panel keeps a
 * running state: Init creates its pool, ClearTags restarts the count, and each AddTag takes the
 * next place.
 */
#include "game/ui/store/StoreTileWidgets.h"

#include "base/text/Unicode.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextFitGroup.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/localization/TextRecipe.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/header/CurrencyWidgets.h"
#include "game/ui/store/StorePictures.h"

namespace Halberd {
namespace {

constexpr char TAG_GLOW[] = "UI/Store/StoreBackgrounds/StoreTile_Glow";
constexpr char TAG_NORMAL_BACKGROUND[] = "UI/Store/StoreBackgrounds/BgStoreOfferTag_Normal";
constexpr char TAG_URGENT_BACKGROUND[] = "UI/Store/StoreBackgrounds/BgStoreOfferTag_Urgent";

/// Shown exactly when a sprite was had: an empty path gives none, one that does not load the generic icon.
bool ShowSprite(Image* image, std::string_view path)
{
    // An absent image returns before anything is loaded, so optional pictures cost nothing when a
    // layout leaves them out.
    if (!image) {
        return false;
    }
    Ref<Sprite> sprite = StorePictures::Load(path);
    // Has to be read before the move on the next line, since the local reference can no longer be
    // relied on afterwards.
    const bool isShown = sprite != nullptr;
    image->SetSprite(std::move(sprite));
    image->Owner().SetActive(isShown);
    return isShown;
}

void SetGain(CurrencyWidget& widget, Ref<Sprite> icon, int amount)
{
    // The bonus, currency and energy sub tiles all come through here, so each passes the same
    // NO_CAP and a change here reaches all three.
    widget.SetCurrencyTile(std::move(icon), amount, CurrencyWidget::NO_CAP);
}

} // namespace

void StoreOfferTitleWidget::Describe(TypeBuilder<StoreOfferTitleWidget>& type)
{
    // None of these four is Required, which is why the setters below cope with a null part.
    type.Field("backgroundImage", &Self::backgroundImage);
    type.Field("topGradient", &Self::topGradient);
    type.Field("bottomGradient", &Self::bottomGradient);
    type.Field("titleText", &Self::titleText);
}

void StoreOfferTitleWidget::SetTitleImages(const std::string& backgroundUrl, const std::string& topGradientUrl,
                                           const std::string& bottomGradientUrl)
{
    // Each picture is decided on its own: an empty top gradient path hides that gradient and
    // leaves the background and the bottom one as they are.
    ShowSprite(backgroundImage.Get(), backgroundUrl);
    ShowSprite(topGradient.Get(), topGradientUrl);
    ShowSprite(bottomGradient.Get(), bottomGradientUrl);
}

void StoreOfferTitleWidget::SetTitle(const std::string& title)
{
    if (titleText) {
        titleText->SetText(title);
    }
}

void StoreOfferTagWidget::Describe(TypeBuilder<StoreOfferTagWidget>& type)
{
    type.Field("title", &Self::title).Required();
    type.Field("titleUrgent", &Self::titleUrgent).Required();
    type.Field("normalEffect", &Self::normalEffect).Required();
    type.Field("urgentEffect", &Self::urgentEffect).Required();
    type.Field("glowImage", &Self::glowImage);
}

void StoreOfferTagWidget::Set(const ReadableText& text, bool isUrgent)
{
    const ReadableText upper = TextRecipe::InCapitals(text, Unicode::ToUpper(text.text));
    // Both labels get the same text, so whichever variant the flag selects already carries it.
    titleUrgent->SetText(upper);
    title->SetText(upper);
    ShowSprite(glowImage.Get(), TAG_GLOW);
    ShowSprite(normalEffect.Get(), TAG_NORMAL_BACKGROUND);
    // Must follow ShowSprite, which switches the object on whenever a sprite was had. With
    // isUrgent true, both backgrounds may be switched on by their loads; this line then turns the
    // normal one off and the last line keeps the urgent one on. Setting the flag before the load
    // would leave both visible.
    normalEffect->Owner().SetActive(!isUrgent);
    ShowSprite(urgentEffect.Get(), TAG_URGENT_BACKGROUND);
    urgentEffect->Owner().SetActive(isUrgent);
}

void StoreOfferTagWidget::JoinFitGroup(TextFitGroup& group)
{
    // Both labels join, the hidden one included, so the group does not depend on which variant is
    // active.
    group.Add(*title);
    group.Add(*titleUrgent);
}

void StoreTagPanelWidget::Describe(TypeBuilder<StoreTagPanelWidget>& type)
{
    // The quoted name is separate from the member's, here without the underscore, so renaming the
    // member does not change the name it is bound under.
    type.Field("tagTemplate", &Self::_tagTemplate).Required();
    type.Field("storeOfferParent", &Self::_storeOfferParent).Required();
}

void StoreTagPanelWidget::Init()
{
    // Init may run again: the pool component is added once and then reused, while the template and
    // parent are handed to it every time.
    if (!_offerTagPool) {
        _offerTagPool = &Owner().AddComponent<TilePoolWidget<StoreOfferTagWidget>>();
    }
    _offerTagPool->Init(_tagTemplate, _storeOfferParent);
}

void StoreTagPanelWidget::ClearTags()
{
    _offerTagPool->EndOfRefresh(0);
    // Without this reset the places would run on: after three tags the next AddTag would ask for
    // tile 3 instead of tile 0.
    _nbTileUsed = 0;
}

void StoreTagPanelWidget::SetFitGroup(TextFitGroup& group)
{
    // Only the address is kept, so the group must live as long as tags are still being added. Tags
    // added before this call do not join it.
    _fitGroup = &group;
}

void StoreTagPanelWidget::AddTag(const ReadableText& tag, bool isUrgent)
{
    // Needs Init to have run, as the pool pointer is used unchecked. The count doubles as the
    // index of the next free place and goes up only once the tile is filled.
    StoreOfferTagWidget& tile = _offerTagPool->GetTile(_nbTileUsed);
    tile.Set(tag, isUrgent);
    if (_fitGroup) {
        tile.JoinFitGroup(*_fitGroup);
    }
    ++_nbTileUsed;
}

void StoreOfferBonusWidget::Describe(TypeBuilder<StoreOfferBonusWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("amount", &Self::_amount).Required();
}

void StoreOfferBonusWidget::Init()
{
    // Colours are applied here alone and Set changes just the texts, so a line that skips Init
    // keeps the colours of its template.
    _background->SetColor(CustomColorHelper::TILE_NORMAL);
    _title->SetColor(CustomColorHelper::SUN_YELLOW);
    _amount->SetColor(CustomColorHelper::SUN_YELLOW);
}

void StoreOfferBonusWidget::Set(const std::string& title, const std::string& amount)
{
    _title->SetText(title);
    _amount->SetText(amount);
}

void StoreOfferFrequencyWidget::Describe(TypeBuilder<StoreOfferFrequencyWidget>& type)
{
    type.Field("frequencyRefresh", &Self::_frequencyRefresh).Required();
    type.Field("frequencyTitle", &Self::_frequencyTitle).Required();
}

void StoreOfferFrequencyWidget::Init()
{
    _frequencyRefresh->SetColor(CustomColorHelper::PUR_WHITE);
    _frequencyTitle->SetColor(CustomColorHelper::ACTIVE_BLUE);
}

void StoreOfferFrequencyWidget::SetFrequency(uint32_t nbOfferLeft, uint32_t nbOfferMax, const std::string& frequency)
{
    // An offer without a stock shows no line at all, so that a tile's column of lines closes up over it.
    Owner().SetActive(nbOfferMax != 0);
    // Written even when the line has just been hidden. Visibility depends on the maximum alone: 0
    // left of 5 still shows as a sold-out fraction, while a maximum of 0 hides the line.
    _frequencyRefresh->SetText(
        StringFormatHelper::GetFractionFormat(std::to_string(nbOfferLeft), std::to_string(nbOfferMax)));
    _frequencyTitle->SetText(Unicode::ToUpper(frequency));
}

void StoreSubTileBonusesWidget::Describe(TypeBuilder<StoreSubTileBonusesWidget>& type)
{
    type.Field("currencyGain", &Self::_currencyGain).Required();
}

void StoreSubTileBonusesWidget::SetBonusesTile(Ref<Sprite> icon, int amount)
{
    // The icon came in by value, so it is moved on instead of taking a further reference.
    SetGain(*_currencyGain, std::move(icon), amount);
}

void StoreSubTileCurrenciesWidget::Describe(TypeBuilder<StoreSubTileCurrenciesWidget>& type)
{
    type.Field("currencyGain", &Self::_currencyGain).Required();
}

void StoreSubTileCurrenciesWidget::SetBundleTile(Ref<Sprite> icon, int amount)
{
    SetGain(*_currencyGain, std::move(icon), amount);
}

void StoreSubTileEnergiesWidget::Describe(TypeBuilder<StoreSubTileEnergiesWidget>& type)
{
    type.Field("currencyGain", &Self::_currencyGain).Required();
}

void StoreSubTileEnergiesWidget::SetEnergiesTile(Ref<Sprite> icon, int amount)
{
    SetGain(*_currencyGain, std::move(icon), amount);
}

void StoreSubTileBundleWidget::Describe(TypeBuilder<StoreSubTileBundleWidget>& type)
{
    type.Field("timer", &Self::_timer).Required();
}

void StoreSubTileBundleWidget::SetBundleTile(const std::string& timer)
{
    // The text arrives already formatted and nothing here counts down, so the caller has to call
    // again whenever the remaining time changes.
    _timer->SetText(timer);
}

} // namespace Halberd
