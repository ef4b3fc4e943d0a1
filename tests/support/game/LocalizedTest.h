#pragma once

#include "framework/game/Game.h"
#include "game/data/localization/LocalizationModel.h"
#include "support/engine/EngineTest.h"

namespace Testing {

/// An engine in which text keys can be looked up. It starts without texts.
class LocalizedTest : public EngineTest
{
protected:
    LocalizedTest() { Vantor::Game::Instance().models.CreateModel<Halberd::LocalizationModel>(); }

    static Halberd::LocalizationModel& Texts() { return *Halberd::LocalizationModel::Find(); }
};

} // namespace Testing
