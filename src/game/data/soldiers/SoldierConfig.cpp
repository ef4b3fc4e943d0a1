/*
 * Keeps a soldier's names in two forms and derives the asset names from them. SetSystemNames
 * stores the system names and computes the editor name once. AssignToBundle builds the bundle name
 * from that editor name, so it has to run after SetSystemNames. The localized names are not
 * stored: each call looks them up by key, except for a dummy, whose first and second names fall
 * back to the system ones.
 */
#include "game/data/soldiers/SoldierConfig.h"

#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/TextRecipe.h"
#include "game/helpers/sheets/AbilitySheets.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"
#include "game/helpers/text/LocalizationHelper.h"
#include "game/helpers/text/StringExtension.h"

namespace Halberd {
namespace {

// The second name goes first. When it is empty the space goes too, so "" and "Ana" give "Ana", not
// " Ana".
std::string JoinNames(const std::string& secondName, const std::string& firstName)
{
    return secondName.empty() ? firstName : secondName + " " + firstName;
}

Engine::ReadableText InCase(Engine::ReadableText name, bool toUpper)
{
    if (!toUpper) {
        return name;
    }
    std::string capitals = Unicode::ToUpper(name.text);
    return TextRecipe::InCapitals(name, std::move(capitals));
}

} // namespace

SoldierConfig::SoldierConfig() = default;

std::string SoldierConfig::GetBundleNameFromEditorName(std::string_view editorName)
{
    return "soldier_" + Unicode::ToLower(editorName) + "_assets";
}

std::string SoldierConfig::FullNameSystem() const
{
    return JoinNames(_secondNameSystem, _firstNameSystem);
}

void SoldierConfig::SetSystemNames(std::string firstName, std::string secondName, std::string bioName)
{
    // The parameters are empty shells after these moves, so everything below has to read the
    // members.
    _firstNameSystem = std::move(firstName);
    _secondNameSystem = std::move(secondName);
    _bioNameSystem = std::move(bioName);

    const bool isGrunt = isNpc && factionId == SoldierConfigHelper::GRUNT_FACTION;
    // The two names are joined without a separator, and inner spaces and hyphens go next: "Le
    // Roux" and "Jean-Marc" become "LeRouxJeanMarc". Case is kept here; only
    // GetBundleNameFromEditorName lowers it, which gives "soldier_lerouxjeanmarc_assets".
    std::string name = isGrunt ? _bioNameSystem : _secondNameSystem + _firstNameSystem;
    std::erase(name, ' ');
    std::erase(name, '-');
    _editorName = Unicode::RemoveAccents(name);
}

Engine::ReadableText SoldierConfig::FirstName(bool toUpper) const
{
    if (SoldierConfigHelper::IsDummyConfig(id)) {
        return InCase(_firstNameSystem, toUpper);
    }
    return InCase(Localization::GetReadable(firstNameLocalizationKey), toUpper);
}

Engine::ReadableText SoldierConfig::SecondName(bool toUpper) const
{
    // An empty system name means that the soldier has no second name. The key is then not looked
    // up and the result is empty, which FullName relies on to choose the plain join.
    if (_secondNameSystem.empty() || SoldierConfigHelper::IsDummyConfig(id)) {
        return InCase(_secondNameSystem, toUpper);
    }
    return InCase(Localization::GetReadable(secondNameLocalizationKey), toUpper);
}

std::string SoldierConfig::FullName() const
{
    // A line breaks only between the names, never inside one; each language joins them in its own way, Japanese with
    // a middle dot. A stand-in keeps its system names, which no language translates.
    const std::string firstName = StringExtension::KeepWhole(FirstName());
    const std::string secondName = StringExtension::KeepWhole(SecondName());
    if (secondName.empty() || SoldierConfigHelper::IsDummyConfig(id)) {
        return JoinNames(secondName, firstName);
    }
    // The placeholders are filled in two passes: the first name while the key is resolved, the
    // second name in the text that comes out.
    const std::string named = "SOLDIER_FULL_NAME"_key.Replace(LocalizationHelper::SOLDIER_FIRST_NAME, firstName);
    return Strings::Replace(named, LocalizationHelper::SOLDIER_SECOND_NAME, secondName);
}

std::string SoldierConfig::BioName() const
{
    return Localization::Get(bioNameLocalizedKey);
}

std::string SoldierConfig::ActiveAbilityTag()
{
    return SoldierConfigHelper::ACTIVE_ABILITY_TAG_VALUE;
}

std::string SoldierConfig::PassiveAbilityTag()
{
    return SoldierConfigHelper::PASSIVE_ABILITY_TAG_VALUE;
}

int SoldierConfig::ReferenceNumber() const
{
    return Numbers::Parse<int>(referenceId);
}

void SoldierConfig::AssignToBundle(bool isPrimaryBundle)
{
    // The argument alone decides. The `isPrimary` field is neither read nor updated here.
    bundleName = isPrimaryBundle ? "primary_character_assets" : GetBundleNameFromEditorName(_editorName);
}

std::string SoldierConfig::ToString() const
{
    return "SoldierConfig [" + FullName() + "]";
}

} // namespace Halberd
