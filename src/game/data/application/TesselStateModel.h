#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"

namespace Halberd {

/// Whether the Tessel context's models and services may be used yet.
class TesselStateModel final : public StateModel
{
    DECLARE_TYPE(TesselStateModel, StateModel);

public:
    bool IsTesselReady() const { return _isTesselReady; }

    void FireTesselReady()
    {
        _isTesselReady = true;
        tesselReady.Execute();
    }

    void Reset() override { _isTesselReady = false; }

    /// Raised again, for a new context, after each soft restart.
    Signal<> tesselReady;

private:
    bool _isTesselReady = false;
};

} // namespace Halberd
