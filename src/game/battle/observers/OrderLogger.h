#pragma once

#include "game/battle/modules/OrderModule.h"
#include "game/battle/observers/AbstractAgentObserver.h"

namespace Halberd {

/// Records the main agent of each order and every change of an order's state. Each soldier's order module reports a
/// change, so one change gives one record per soldier that has an order module.
class OrderLogger final : public AbstractLogger<OrderModule>
{
    DECLARE_TYPE(OrderLogger, AbstractLogger<OrderModule>);

public:
    bool isMandatory() const override { return false; }
    std::vector<int> masks() const override;

protected:
    void BindT1Signals(OrderModule& module) override;
    void UnbindT1Signals(OrderModule& module) override;

private:
    void OnMainAgentChanged(OrderModule& module, Quillon::Agent* agent);
    void OnOrderStateChanged(OrderModule& module, const OrderConfig& config, OrderState state);
};

} // namespace Halberd
