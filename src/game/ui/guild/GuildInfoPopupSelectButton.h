#pragma once

#include "base/math/Vector.h"
#include "engine/ui/events/UIEvent.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"

namespace Halberd {

class BasicHeaderWidget;
class SimpleBorder;

/// One entry of the guild information popup. Only its border tells selected from normal, and it widens when selected.
class GuildInfoPopupSelectButton final : public HB_AbstractIndexedButton
{
    DECLARE_TYPE(GuildInfoPopupSelectButton, HB_AbstractIndexedButton);

public:
    static constexpr float BorderNormalSize = 1.0f;
    static constexpr float BorderSelectedSize = 2.0f;
    static constexpr int NormalStateInt = 0;
    static constexpr int SelectedStateInt = 4;
    /// How much wider a selected entry is.
    static constexpr float SceneobjectWidthDelta = 15.0f;

    static void Describe(TypeBuilder<GuildInfoPopupSelectButton>& type);

    void SetBorderAndObjectToNormal();
    void SetBorderAndObjectToSelected();
    void Populate(std::string_view title, std::string_view subtitle);

    UIEvent<int> OnSelect;

private:
    void InitStates() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;
    bool OnCustomClick() override;

    Handle<RectTransform> _root;
    Handle<SimpleBorder> _border;
    Handle<BasicHeaderWidget> _title;
    Handle<BasicHeaderWidget> _subtitle;
    Vector2 _originalSize;
};

} // namespace Halberd
