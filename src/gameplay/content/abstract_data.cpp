/*
 * Reads the fields shared by records placed by id, reporting an empty id at its own node.
 */
#include "gameplay/content/abstract_data.h"

namespace Virelo {

void AbstractData::ReadAbstract(const Engine::ContentReader& record) {
    id = record.Get<std::string>("id");
    if (id.empty()) record.Child("id").Fail("must not be empty");
    prefab = record.GetOr("prefab", "");
}

}  // namespace Virelo
