#include "game/battle/fx/WeaponPresentation.h"

#include "ai/runtime/agents/Agent.h"
#include "game/data/abilities/AbilityConfig.h"

template class std::variant<std::monostate, bool, int, float, std::string, Base::Vector2, Base::Vector3, Base::Color,
                            Halberd::FxAgents, Base::Ref<const Halberd::AbilityConfig>>;
template class std::vector<Halberd::FxParameter>;
