#pragma once

#include "base/Namespaces.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextReadings.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Halberd {

/// The panel of a tooltip, which the tooltip service fills and places. Its texts are shown in capitals.
class AbstractToolTipWidget : public Component
{
    DECLARE_TYPE(AbstractToolTipWidget, Component);

public:
    static void Describe(TypeBuilder<AbstractToolTipWidget>& type);

    virtual void SetInfoToolTip(const ReadableText& title, const ReadableText& description, const ReadableText& count);
    virtual void Show() { _root->SetActive(true); }
    virtual void Hide() { _root->SetActive(false); }

    /// The frame, which points at the element, and the content within it, which slides to stay on the screen.
    Handle<RectTransform> tooltipTransform;
    Handle<RectTransform> contentRectTransform;

protected:
    Handle<SceneObject> _root;
    Handle<Text> _titleText;
};

class ItemToolTipWidget final : public AbstractToolTipWidget
{
    DECLARE_TYPE(ItemToolTipWidget, AbstractToolTipWidget);

public:
    static void Describe(TypeBuilder<ItemToolTipWidget>& type);

    void SetInfoToolTip(const ReadableText& title, const ReadableText& description, const ReadableText& count) override;

private:
    Handle<Text> _descriptionText;
    Handle<Text> _countText;
};

class PortraitToolTipWidget final : public AbstractToolTipWidget
{
    DECLARE_TYPE(PortraitToolTipWidget, AbstractToolTipWidget);

public:
    static void Describe(TypeBuilder<PortraitToolTipWidget>& type);

    void SetInfoToolTip(const ReadableText& title, const ReadableText& description,
                        const ReadableText& status) override;

private:
    Handle<Text> _descriptionText;
    Handle<Text> _statusText;
};

class TeamBonusTooltipWidget final : public AbstractToolTipWidget
{
    DECLARE_TYPE(TeamBonusTooltipWidget, AbstractToolTipWidget);

public:
    static void Describe(TypeBuilder<TeamBonusTooltipWidget>& type);

    void SetInfoToolTip(const ReadableText& title, const ReadableText& faction, const ReadableText& trait) override;

private:
    Handle<Text> _factionText;
    Handle<Text> _traitText;
};

} // namespace Halberd
