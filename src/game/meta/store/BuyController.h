#pragma once

#include "framework/tessel/AbstractController.h"

namespace Halberd {

/// Hands what a screen found missing to the buy manager, which offers it for sale.
class BuyController final : public Tessel::AbstractController
{
    DECLARE_TYPE(BuyController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
