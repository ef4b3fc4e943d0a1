#include "game/battle/fx/WeaponPresentation.h"

#include "ai/runtime/agents/Agent.h"
#include "game/data/abilities/AbilityConfig.h"

template class std::variant<std::monostate, bool, int, float, std::string, Base::Vector2, Base::Vector3, Base::Color,
                            Halberd::FxAgents, Base::Ref<const Halberd::AbilityConfig>>;
template class std::vector<Halberd::FxParameter>;

namespace Halberd {

FxParameter::FxParameter() = default;
FxParameter::FxParameter(const FxParameter& other) = default;
FxParameter::FxParameter(FxParameter&& other) noexcept = default;
FxParameter& FxParameter::operator=(const FxParameter& other) = default;
FxParameter& FxParameter::operator=(FxParameter&& other) noexcept = default;
FxParameter::~FxParameter() = default;

} // namespace Halberd
