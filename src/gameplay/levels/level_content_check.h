// The checks that make a loaded content database safe to play, each a ContentError at the faulty place:
//   records: ids unique within a kind (the level object pools are keyed by id), at least one bonus stage
//   (the spawner picks one by a modulo), a default gun, and a locked gun that exists;
//   a level: a camera preset and roads that exist, at least one road and one finish, every element id
//   naming a record of its kind that has a template, give gates and boosters naming what they give, an
//   enemy's gun existing (or "none"), no division by 0, and a default character of the level's kind.
#pragma once

#include "engine/content/content_reader.h"

namespace Virelo {

class LevelData;
class LevelsDatabase;

class LevelContentCheck {
public:
    // document: the database file the records were read from.
    static void CheckRecords(const LevelsDatabase& database, const Engine::ContentReader& document);
    // record: where the level was read from (its own file, or its entry in the database file).
    static void CheckLevel(const LevelsDatabase& database, const LevelData& level,
                           const Engine::ContentReader& record);
};

}  // namespace Virelo
