/*
 * Reads the fields shared by placed elements; an absent position keeps the value already in the
 * object.
 */
#include "gameplay/levels/abstract_level_data.h"

namespace Virelo {

void AbstractLevelData::ReadAbstract(const Engine::ContentReader& record) {
    id = record.Get<std::string>("id");
    if (id.empty()) record.Child("id").Fail("must not be empty");
    position = record.GetOr("position", position);
}

}  // namespace Virelo
