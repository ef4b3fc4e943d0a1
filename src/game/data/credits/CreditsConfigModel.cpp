/*
 * Turns a flat list of people into the lines of the credits roll, with a heading wherever the
 * group changes. Each person is compared only with the one before, so people of one group must
 * stand next to each other in the raw list.
 */
#include "game/data/credits/CreditsConfigModel.h"

#include "base/containers/Lists.h"

namespace Halberd {

void CreditsConfigModel::PopulateCredits()
{
    credits.clear();

    const CreditsData* previous = nullptr;
    for (int index = 0; index < Count(rawCreditsData); ++index) {
        CreditsData& person = rawCreditsData[index];
        if (Contains(VANTOR_ENTITIES, person.entity)) {
            // The raw entry itself is changed, so the next person's comparison sees the shared
            // title and two studios in a row form one group.
            person.entity = GAME_TITLE;
        }

        // A change at one level counts as a change at those below, so a new studio repeats a team
        // heading of the same text. For "Halberd North", "Art", "Artist", A and then "Halberd
        // South", "Art", "Artist", B the roll is Halberd, Art, Artists, A, B.
        const bool isNewEntity = !previous || person.entity != previous->entity;
        const bool isNewTeam = isNewEntity || person.team != previous->team;
        const bool isNewTitle = isNewTeam || person.jobTitle != previous->jobTitle;
        if (isNewEntity) {
            credits.push_back({CreditLineType::Entity, person.entity});
        }
        if (isNewTeam && !person.team.empty()) {
            credits.push_back({CreditLineType::Team, person.team});
        }
        if (isNewTitle && !person.jobTitle.empty()) {
            const bool isShared =
                HasIndex(rawCreditsData, index + 1) && rawCreditsData[index + 1].jobTitle == person.jobTitle;
            credits.push_back({CreditLineType::JobTitle, isShared ? person.jobTitle + "s" : person.jobTitle});
        }
        credits.push_back({CreditLineType::Name, person.name});
        previous = &person;
    }
}

void CreditsConfigModel::Reset()
{
    rawCreditsData.clear();
    credits.clear();
}

} // namespace Halberd
