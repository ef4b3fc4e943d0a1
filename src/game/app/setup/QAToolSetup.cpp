/*
 * Builds the QA tool's lists: four methods pass a SharedSetup list through AvailableOnly, the
 * mocks a list of their own. Creating the setup already switches the application's mode, before a
 * list is asked for.
 */
#include "game/app/setup/QAToolSetup.h"

#include "game/app/setup/AvailableOn.h"
#include "game/app/setup/SharedSetup.h"
#include "game/data/application/ApplicationModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/net/mocks/DebugPushActivityMock.h"

namespace Halberd {

QAToolSetup::QAToolSetup()
{
    ApplicationModel::SetMode(ApplicationMode::QATOOL);
}

TypeList QAToolSetup::Models() const
{
    return AvailableOnly(SharedSetup::Models());
}

TypeList QAToolSetup::Services() const
{
    return AvailableOnly(SharedSetup::Services());
}

TypeList QAToolSetup::States() const
{
    TypeList states = SharedSetup::States();
    // Pushed last, so the shared states keep their places, which are their ids.
    states.push_back(&TypeOf<QAToolState>());
    return AvailableOnly(states);
}

TypeList QAToolSetup::Interceptors() const
{
    return AvailableOnly(SharedSetup::Interceptors());
}

TypeList QAToolSetup::ServerMocks() const
{
    return AvailableOnly({
        &TypeOf<DebugPushActivityMock>(),
    });
}

} // namespace Halberd
