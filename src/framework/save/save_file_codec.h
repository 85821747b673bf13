// The save file's bytes: one GlobalSave record in the .NET binary serialization format (MS-NRBF).
//
// Writing lays the record out as .NET's BinaryFormatter does: the header (root id 1), the library (id 2),
// the GlobalSave class with its five members (saveObjects, gameTime, lastExitTime, startTimeMark,
// currentTimeMark), the array of containers (id 3, elements by reference), then the containers (ids from
// 4; the first carries the class, the others point to it), their JSON strings (the ids after them) and the
// end record. With the names of a .NET program's classes, the bytes are the ones its formatter writes.
//
// Reading takes what any .NET formatter wrote for such a record, whatever its class names: members are
// found by name (also as auto-property backing fields), unknown members are skipped, nulls in the array
// are dropped, and anything that is not a GlobalSave record is refused with a reason.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/save/global_save.h"

namespace Virelo {

// The class and library names written into the file.
struct SaveFileNames {
    std::string_view library = "Kestrun, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    std::string_view globalSave = "Virelo.GlobalSave";
    std::string_view container = "Virelo.SavedDataContainer";
    std::string_view containerArray = "Virelo.SavedDataContainer[]";
};

struct SaveFileDecodeResult {
    std::unique_ptr<GlobalSave> save;  // null when the bytes were refused
    std::string error;
};

class SaveFileCodec {
public:
    static std::string Encode(const GlobalSave& save, const SaveFileNames& names = {});
    // The same bytes written over `bytes`, in its storage: a buffer kept between saves allocates only to
    // grow.
    static void EncodeInto(const GlobalSave& save, std::string& bytes, const SaveFileNames& names = {});
    // Into a new record; SaveFileDecoder reads into a kept one.
    static SaveFileDecodeResult Decode(std::string_view bytes);
};

}  // namespace Virelo
