/*
 * Holds the one explicit instantiation of the parameter variant and of the parameter vector, along
 * with the bodies of FxParameter's constructors, assignments and destructor. The header declares
 * both templates extern, so other files link against what is made here.
 */
#include "game/battle/fx/WeaponPresentation.h"

#include "ai/runtime/agents/Agent.h"
#include "game/data/abilities/AbilityConfig.h"

// The alternatives must stay the same, and in the same order, as in FxAlternatives and the extern
// declaration, or a different type is instantiated.
template class std::variant<std::monostate, bool, int, float, std::string, Base::Vector2, Base::Vector3, Base::Color,
                            Halberd::FxAgents, Base::Ref<const Halberd::AbilityConfig>>;
template class std::vector<Halberd::FxParameter>;

namespace Halberd {

FxParameter::FxParameter(std::monostate value) : FxAlternatives(value) {}
FxParameter::FxParameter(bool value) : FxAlternatives(value) {}
FxParameter::FxParameter(int value) : FxAlternatives(value) {}
FxParameter::FxParameter(float value) : FxAlternatives(value) {}
FxParameter::FxParameter(std::string value) : FxAlternatives(std::move(value)) {}
// The text must not be null, as a std::string is built from it.
FxParameter::FxParameter(const char* value) : FxAlternatives(std::string(value)) {}
FxParameter::FxParameter(Vector2 value) : FxAlternatives(value) {}
FxParameter::FxParameter(Vector3 value) : FxAlternatives(value) {}
FxParameter::FxParameter(Color value) : FxAlternatives(value) {}
FxParameter::FxParameter(FxAgents value) : FxAlternatives(std::move(value)) {}
FxParameter::FxParameter(Ref<const AbilityConfig> value) : FxAlternatives(std::move(value)) {}

// Starts out holding std::monostate, the first alternative.
FxParameter::FxParameter() = default;
FxParameter::FxParameter(const FxParameter& other) = default;
// Being noexcept lets a growing vector move its parameters instead of copying them.
FxParameter::FxParameter(FxParameter&& other) noexcept = default;
FxParameter& FxParameter::operator=(const FxParameter& other) = default;
FxParameter& FxParameter::operator=(FxParameter&& other) noexcept = default;
FxParameter::~FxParameter() = default;

} // namespace Halberd
