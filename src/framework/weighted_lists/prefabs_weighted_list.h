// A weighted pick among object templates, known by their names in the template library.
#pragma once

#include <string>

#include "framework/weighted_lists/weighted_list.h"

namespace Virelo {

class PrefabsWeightedList : public WeightedList<std::string> {
public:
    using WeightedList::WeightedList;
};

}  // namespace Virelo
