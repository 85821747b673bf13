// What every list of content records shares: reading it in order, and the lookup of the first record
// whose key matches exactly (ids compare case-sensitively), or null.
#pragma once

#include <string_view>
#include <vector>

#include "engine/content/content_reader.h"

namespace Virelo {

// key: a pointer to the member compared (it may be a member of the record's base).
template <typename Record, typename Key, typename Value>
const Record* FindBy(const std::vector<Record>& records, Key key, const Value& value) {
    for (const Record& record : records) {
        if (record.*key == value) return &record;
    }
    return nullptr;
}

template <typename Record>
const Record* FindById(const std::vector<Record>& records, std::string_view id) {
    return FindBy(records, &Record::id, id);
}

// The records under key in list order, each read by Record::FromContent; an absent key is an empty list.
template <typename Record>
std::vector<Record> ReadList(const Engine::ContentReader& parent, std::string_view key) {
    std::vector<Record> records;
    if (!parent.Has(key)) return records;
    for (const Engine::ContentReader record : parent.Child(key))
        records.push_back(Record::FromContent(record));
    return records;
}

}  // namespace Virelo
