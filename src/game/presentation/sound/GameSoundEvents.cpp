#include "game/presentation/sound/GameSoundEvents.h"

#include "game/presentation/sound/AudioConfigModel.h"

#include <string_view>

namespace Halberd::GameSoundEvents {
namespace {

constexpr char WEAPON_FOLDER[] = "Weapon/";

/// The bank's name of an event: its path without "event:/", which a video's track already lacks.
std::string InBank(std::string_view path)
{
    const std::string_view prefix = AudioConfigModel::EVENT_PREFIX;
    return std::string(path.starts_with(prefix) ? path.substr(prefix.size()) : path);
}

/// The events of a family, without the folder. A sniper's and a pistol's automatic fire share another family's loop.
struct WeaponSounds
{
    WeaponFamily family;
    const char* single;
    const char* loop;
    std::source_location where = std::source_location::current();
};

constexpr WeaponSounds WEAPON_SOUNDS[] = {
    {.family = WeaponFamily::LMG, .single = "LMG_Single", .loop = "LMG_Loop"},
    {.family = WeaponFamily::SNP, .single = "SNP_Single", .loop = "SG_Loop"},
    {.family = WeaponFamily::SG, .single = "SG_Single", .loop = "SG_Loop"},
    {.family = WeaponFamily::GUN, .single = "GUN_Single", .loop = "SMG_Loop"},
    {.family = WeaponFamily::SMG, .single = "SMG_Single", .loop = "SMG_Loop"},
    {.family = WeaponFamily::AR, .single = "AR_Single", .loop = "AR_Loop"},
};

} // namespace

std::string WeaponEvent(WeaponFamily family, bool isAutomatic)
{
    for (const WeaponSounds& sounds : WEAPON_SOUNDS) {
        if (sounds.family == family) {
            return WEAPON_FOLDER + std::string(isAutomatic ? sounds.loop : sounds.single);
        }
    }
    return {};
}

std::vector<Named> All()
{
#define HALBERD_NAME_GAME_SOUND_EVENT(CONSTANT, PATH) {InBank(CONSTANT), std::source_location::current()},
    std::vector<Named> events = {HALBERD_GAME_SOUND_EVENTS(HALBERD_NAME_GAME_SOUND_EVENT)};
#undef HALBERD_NAME_GAME_SOUND_EVENT
    for (const WeaponSounds& sounds : WEAPON_SOUNDS) {
        events.push_back({WeaponEvent(sounds.family, /*isAutomatic=*/false), sounds.where});
        events.push_back({WeaponEvent(sounds.family, /*isAutomatic=*/true), sounds.where});
    }
    return events;
}

} // namespace Halberd::GameSoundEvents
