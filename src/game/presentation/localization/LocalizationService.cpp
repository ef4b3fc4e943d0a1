/*
 * Picks a language, turns it into a culture and fills LocalizationModel with the texts for it.
 * Both commands take the same path: UpdateCulture stores the choice and sets the culture, then the
 * UpdateContent routine adds the built-in files, waits for the bundle and adds the bundled ones.
 * The culture must be set first, because AddContent reads it from the model to build its paths.
 * Listeners are told after each of the two batches.
 */
#include "game/presentation/localization/LocalizationService.h"

#include "base/object/Global.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "framework/core/Routiner.h"
#include "framework/extensions/DateTimeExtension.h"
#include "game/bundles/WaitForBundle.h"
#include "game/data/localization/CultureHelper.h"
#include "game/data/localization/LocalizationFiles.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/localization/LocalizationParser.h"
#include "game/helpers/paths/AssetBundlesHelper.h"

namespace Halberd {

LocalizationService::LocalizationService() : _localizationModel(GetModel<LocalizationModel>())
{
    BindCommand(&LocalizationService::OnInitializeLocalizationCommand);
    BindCommand(&LocalizationService::OnSelectLanguageCommand);
    // Built-in texts are loaded here already, before any command, for the culture that the model
    // has at this time.
    AddUnbundledContent();
}

void LocalizationService::OnInitializeLocalizationCommand(const InitializeLocalizationCommand&)
{
    const std::string stored = Global<Preferences>().GetString(CultureHelper::PLAYER_PREF_KEY);
    const DeviceLanguage preferred = TryParseEnum<DeviceLanguage>(stored).value_or(Global<DeviceInfo>().language);
    // A forced language comes first, then the stored one, then the device's, which also serves
    // when the stored text names no language.
    UpdateCulture(Global<ForceLocalization>().language.value_or(preferred));
    Routiner().Start(UpdateContent(true));
}

void LocalizationService::OnSelectLanguageCommand(const SelectLanguageCommand& command)
{
    UpdateCulture(command.language);
    Routiner().Start(UpdateContent(false));
}

void LocalizationService::UpdateCulture(DeviceLanguage language)
{
    // Stored as the enum's name, the form that TryParseEnum reads back at the next initialization.
    Global<Preferences>().SetString(CultureHelper::PLAYER_PREF_KEY, EnumName(language));
    const CultureInfoEx& culture = CultureHelper::GetCultureByLanguage(language);
    _localizationModel->SetCulture(culture);
    Global<DateTimeCulture>() = {std::string(CultureHelper::ShortDatePattern(culture)),
                                 std::string(CultureHelper::LongTimePattern(culture))};
}

Task<> LocalizationService::UpdateContent(bool isInitialization)
{
    AddUnbundledContent();
    // AddContent asks for the culture only after this wait, so if the language changes meanwhile,
    // a routine started earlier loads the newer language too.
    co_await WaitForBundle(AssetBundlesHelper::GAME_INFO);
    AddContent(LocalizationFiles::BundledPaths);
    _localizationModel->NotifyLocalizationUpdated();
    if (isInitialization) {
        _localizationModel->NotifyLocalizationInitialized();
    }
}

void LocalizationService::AddUnbundledContent()
{
    AddContent(LocalizationFiles::UnbundledPaths);
    _localizationModel->NotifyLocalizationUnbundledUpdated();
}

void LocalizationService::AddContent(std::span<const char* const> files)
{
    const CultureInfoEx& culture = _localizationModel->Culture();
    LiveLogger::Log("Adding loca content for culture " + culture.FileNameSuffix());

    std::vector<std::string> texts;
    for (const char* file : files) {
        const std::string path = LocalizationFiles::GetPath(file, culture);
        // Caught for each file, so that one broken file does not cost the texts of the others.
        try {
            if (const Ref<TextAsset> asset = Assets().Load<TextAsset>(path)) {
                texts.emplace_back(asset->Text());
            } else {
                LiveLogger::LogWarning("Cannot load the localization file at path " + path);
            }
        } catch (const std::exception& exception) {
            LiveLogger::LogError("Error while processing " + path, exception);
        }
    }

    // Texts are parsed together in the order of the file list, and only those that could be loaded
    // are among them.
    const TextTable content = LocalizationParser::Parse(texts, LocalizationFiles::IsFaUX(culture));
    if (content.IsEmpty()) {
        LiveLogger::LogError("[InitLocalizationJob] No localization data loaded. any error while parsing?");
    }
    _localizationModel->AddContent(content);
}

} // namespace Halberd
