/*
 * Registers the compilers for the game's data, tables, texts and bundles, and adds a check of
 * localization keys to the global value checks.
 */
#include "content-tool/game/GameCompilers.h"

#include "content-tool/assets/FileCompilers.h"
#include "content-tool/game/GameDataCompiler.h"
#include "content-tool/game/bundles/BundlePacker.h"
#include "content-tool/game/tables/Workbook.h"
#include "content-tool/game/texts/TextCatalogue.h"
#include "content-tool/pipeline/Compilers.h"
#include "content-tool/pipeline/ValueChecks.h"
#include "game/data/localization/LocalizationKey.h"

namespace ContentTool {
namespace {

// An empty key passes as no text at all. Other keys are looked up in the global catalogue, which
// GameDataCompiler::Compile fills.
void CheckTextKey(const Halberd::LocalizationKey& key)
{
    if (!key.Key().empty() && !Global<TextCatalogue>().Contains(key.Key())) {
        throw KeyNotFoundError("The key " + key.Key() + " has no English text; add it to a file of Texts/");
    }
}

} // namespace

void RegisterGameCompilers(Compilers& compilers)
{
    compilers.Add<GameDataCompiler>("game-data.yaml");
    // Tables and texts write nothing by themselves, since GameDataCompiler reads them together.
    compilers.Add<NoOutputCompiler>(TABLES_SUFFIX);
    compilers.Add<NoOutputCompiler>(TEXTS_SUFFIX);
    compilers.Add<BundlePacker>(BUNDLES_PATH);

    Global<ValueChecks>().Add(CheckTextKey);
}

} // namespace ContentTool
