#pragma once

#include "engine/ui/text/TextReadings.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/ui/items/TileDecorationWidgets.h"

namespace Engine {
class TextFitGroup;
} // namespace Engine

namespace Halberd {

class CurrencyWidget;
class CustomText;

/// The title band of a store tile: a background and two gradients behind the offer's name.
class StoreOfferTitleWidget final : public Component
{
    DECLARE_TYPE(StoreOfferTitleWidget, Component);

public:
    static void Describe(TypeBuilder<StoreOfferTitleWidget>& type);

    /// An image whose sprite does not load shows the generic icon; an empty path hides it.
    void SetTitleImages(const std::string& backgroundUrl, const std::string& topGradientUrl,
                        const std::string& bottomGradientUrl);
    void SetTitle(const std::string& title);

private:
    Handle<Image> backgroundImage;
    Handle<Image> topGradient;
    Handle<Image> bottomGradient;
    Handle<CustomText> titleText;
};

/// One label of an offer, plain or urgent ("limited time").
class StoreOfferTagWidget final : public Component
{
    DECLARE_TYPE(StoreOfferTagWidget, Component);

public:
    static void Describe(TypeBuilder<StoreOfferTagWidget>& type);

    void Set(const ReadableText& title, bool isUrgent);
    /// Both its labels, the plain and the urgent, stand at the group's size.
    void JoinFitGroup(TextFitGroup& group);

private:
    Handle<CustomText> title;
    Handle<CustomText> titleUrgent;
    Handle<Image> normalEffect;
    Handle<Image> urgentEffect;
    Handle<Image> glowImage;
};

/// The tags of an offer, in the order in which they are added. Clear it before a new list.
class StoreTagPanelWidget final : public Component
{
    DECLARE_TYPE(StoreTagPanelWidget, Component);

public:
    static void Describe(TypeBuilder<StoreTagPanelWidget>& type);

    void Init();
    void ClearTags();
    void AddTag(const ReadableText& tag, bool isUrgent);
    int nbTileUsed() const { return _nbTileUsed; }
    /// The tags shown from now on stand at this group's size, with those of the offers beside.
    void SetFitGroup(TextFitGroup& group);

private:
    Ref<Template> _tagTemplate;
    Handle<TextFitGroup> _fitGroup;
    Handle<SceneObject> _storeOfferParent;
    Handle<TilePoolWidget<StoreOfferTagWidget>> _offerTagPool;
    int _nbTileUsed = 0;
};

/// A bonus line of a tile: its title and the amount it adds.
class StoreOfferBonusWidget final : public Component
{
    DECLARE_TYPE(StoreOfferBonusWidget, Component);

public:
    static void Describe(TypeBuilder<StoreOfferBonusWidget>& type);

    void Init();
    void Set(const std::string& title, const std::string& amount);

private:
    Handle<Image> _background;
    Handle<CustomText> _title;
    Handle<CustomText> _amount;
};

/// How many purchases an offer has left in its period, over how many it allows: "2/3" under "PER DAY".
class StoreOfferFrequencyWidget final : public Component
{
    DECLARE_TYPE(StoreOfferFrequencyWidget, Component);

public:
    static void Describe(TypeBuilder<StoreOfferFrequencyWidget>& type);

    void Init();

    /// Hidden for an offer without a limit (`nbOfferMax` 0).
    void SetFrequency(uint32_t nbOfferLeft, uint32_t nbOfferMax, const std::string& frequency);

private:
    Handle<CustomText> _frequencyRefresh;
    Handle<CustomText> _frequencyTitle;
};

/// A currency gain as a sub-tile; the three differ only in what their owner puts in them.
class StoreSubTileBonusesWidget final : public AbstractStoreSubTileWidget
{
    DECLARE_TYPE(StoreSubTileBonusesWidget, AbstractStoreSubTileWidget);

public:
    static void Describe(TypeBuilder<StoreSubTileBonusesWidget>& type);

    void SetBonusesTile(Ref<Sprite> icon, int amount);

private:
    Handle<CurrencyWidget> _currencyGain;
};

class StoreSubTileCurrenciesWidget final : public AbstractStoreSubTileWidget
{
    DECLARE_TYPE(StoreSubTileCurrenciesWidget, AbstractStoreSubTileWidget);

public:
    static void Describe(TypeBuilder<StoreSubTileCurrenciesWidget>& type);

    void SetBundleTile(Ref<Sprite> icon, int amount);

private:
    Handle<CurrencyWidget> _currencyGain;
};

class StoreSubTileEnergiesWidget final : public AbstractStoreSubTileWidget
{
    DECLARE_TYPE(StoreSubTileEnergiesWidget, AbstractStoreSubTileWidget);

public:
    static void Describe(TypeBuilder<StoreSubTileEnergiesWidget>& type);

    void SetEnergiesTile(Ref<Sprite> icon, int amount);

private:
    Handle<CurrencyWidget> _currencyGain;
};

/// A bundle's countdown as a sub-tile.
class StoreSubTileBundleWidget final : public AbstractStoreSubTileWidget
{
    DECLARE_TYPE(StoreSubTileBundleWidget, AbstractStoreSubTileWidget);

public:
    static void Describe(TypeBuilder<StoreSubTileBundleWidget>& type);

    void SetBundleTile(const std::string& timer);

private:
    Handle<CustomText> _timer;
};

} // namespace Halberd
