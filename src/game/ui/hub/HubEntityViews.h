#pragma once

#include "base/containers/OrderedMap.h"
#include "game/ui/hub/AbstractHUBEntityView.h"

namespace Engine {
class RectTransform;
class Template;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class CampaignsConfigModel;
class GuildModel;
class KPITrackingService;

/// One campaign's line on the campaign entry: its name and how much of it the player has done.
class HubCampaignCompletionWidget final : public Component
{
    DECLARE_TYPE(HubCampaignCompletionWidget, Component);

public:
    static void Describe(TypeBuilder<HubCampaignCompletionWidget>& type);

    /// Lines alternate between two tints, from the first, each over the background's own alpha.
    void Init(const std::string& title, bool isPair);
    void UpdateCompletion(int percent);

private:
    Handle<Text> _campaignName;
    Handle<Text> _campaignCompletion;
    Handle<Image> _background;
};

/// An entry whose feature is always open, and which has no unlock rule to ask for.
class AlwaysOpenHUBEntityView : public AbstractHUBEntityView
{
    DECLARE_TYPE(AlwaysOpenHUBEntityView, AbstractHUBEntityView);

public:
    UnlockableType unlockableType() const override;

protected:
    bool IsUnlocked() const override { return true; }
    bool IsComingSoon() const override { return false; }
};

/// The campaigns, with each one's completion.
class CampaignHUBEntityView final : public AlwaysOpenHUBEntityView
{
    DECLARE_TYPE(CampaignHUBEntityView, AlwaysOpenHUBEntityView);

public:
    static void Describe(TypeBuilder<CampaignHUBEntityView>& type);

    /// Whole percents, rounded down; none of nothing.
    static int CompletionPercent(int completed, int total);

private:
    void InitializationComplete() override;
    void OnCustomDestroy() override;
    void OnNormalButtonClick(int index) override;

    void InitCompletionLines();
    void RefreshCompletion();
    void OnLocalizationUpdated(const CultureInfoEx& culture);

    Handle<RectTransform> _campaignCompletionParent;
    Ref<Template> _campaignCompletionTemplate;
    OrderedMap<uint32_t, Handle<HubCampaignCompletionWidget>> _campaignIdToCompletionWidget;
    Handle<CampaignsConfigModel> _campaignModel;
};

/// The store.
class StoreHUBEntityView final : public AlwaysOpenHUBEntityView
{
    DECLARE_TYPE(StoreHUBEntityView, AlwaysOpenHUBEntityView);

private:
    void OnNormalButtonClick(int index) override;
};

/// The gacha store.
class GachaHUBEntityView final : public AlwaysOpenHUBEntityView
{
    DECLARE_TYPE(GachaHUBEntityView, AlwaysOpenHUBEntityView);

private:
    void OnNormalButtonClick(int index) override;
};

/// The player's guild: its name and icon, and the countdown of its war's current phase.
class GuildHUBEntityView final : public AbstractHUBEntityWithTimerView
{
    DECLARE_TYPE(GuildHUBEntityView, AbstractHUBEntityWithTimerView);

public:
    static void Describe(TypeBuilder<GuildHUBEntityView>& type);

    UnlockableType unlockableType() const override { return UnlockableType::GUILD_HUB; }

private:
    void InitializationComplete() override;
    void OnCustomDestroy() override;
    bool IsUnlocked() const override;
    void OnNormalButtonClick(int index) override;
    void OnTimerLooped(Tessel::Timer& timer) override;

    void RefreshGuildInfo();
    void RefreshGuildCountdown();
    void AskForFreshInfo();

    Handle<Text> guildTitle;
    Handle<Text> noGuildTitle;
    Handle<Text> guildWarState;
    Handle<Image> guildIcon;
    Handle<GuildModel> guildModel;
    int remainingTime = 0;

    /// The end of the war phase for which fresh hub information was asked, so that it is asked once for each.
    std::optional<std::string> _askedForWarStateEnd;
};

/// A feature that is only announced: it keeps the locked look and never opens.
class ComingSoonHUBEntityView : public AbstractHUBEntityView
{
    DECLARE_TYPE(ComingSoonHUBEntityView, AbstractHUBEntityView);

public:
    UnlockableType unlockableType() const override;

protected:
    bool IsUnlocked() const override { return false; }
    bool IsComingSoon() const override { return true; }
    void OnNormalButtonClick(int) override {}
};

/// The shop whose offers come round again. Its sign always reads "coming soon" and never opens.
class CyclicShopHUBEntityView final : public ComingSoonHUBEntityView
{
    DECLARE_TYPE(CyclicShopHUBEntityView, ComingSoonHUBEntityView);
};

} // namespace Halberd
