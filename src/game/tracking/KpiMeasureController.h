#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

/// Hands the measures that other features ask for to the KPI tracking service of the context.
class KpiMeasureController final : public Tessel::AbstractController
{
    DECLARE_TYPE(KpiMeasureController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
