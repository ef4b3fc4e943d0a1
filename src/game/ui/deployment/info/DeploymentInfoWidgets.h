#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/AbstractWidget.h"

namespace Halberd {

class CustomText;
class HB_BaseButton;

/// A titled button of the tactical step that opens an explanation: the threat rules, or a squad's abilities. One class
/// serves each, for the screen binds them apart.
class DeploymentInfoButtonWidget : public AbstractWidget
{
    DECLARE_TYPE(DeploymentInfoButtonWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<DeploymentInfoButtonWidget>& type);

    void Initialize(const std::string& title);

    Signal<> clicked;

private:
    void OnDestroy() override;
    void OnClick(int) { clicked.Execute(); }

    Handle<HB_BaseButton> _button;
    Handle<CustomText> _title;
};

/// Opens the threat rules.
class ThreatRuleWidget final : public DeploymentInfoButtonWidget
{
    DECLARE_TYPE(ThreatRuleWidget, DeploymentInfoButtonWidget);
};

/// Opens the abilities of one squad, the player's or the enemy's.
class EnnemyTeamInfoWidget final : public DeploymentInfoButtonWidget
{
    DECLARE_TYPE(EnnemyTeamInfoWidget, DeploymentInfoButtonWidget);
};

} // namespace Halberd
