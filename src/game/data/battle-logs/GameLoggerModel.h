#pragma once

#include "base/types/Type.h"
#include "framework/tessel/IModel.h"
#include "game/data/battle-logs/DataClassifier.h"

namespace Halberd {

/// Every record that the loggers have made of the current battle.
class GameLoggerModel final : public Object, public Tessel::IModel
{
    DECLARE_TYPE(GameLoggerModel, Object);

public:
    void Reset() override {}
    void Destroy() override {}

    DataClassifier<IEntry> data;
};

} // namespace Halberd
