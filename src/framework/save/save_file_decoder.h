// Reads save files into a record, again and again, with the same storage: the reader's arrays and the
// record's containers, whose texts are written over in place. Once they have grown to a file's size,
// decoding a file of that size allocates nothing, so a steady round trip (the save written and read back)
// gives the allocator nothing to hand back to the kernel and fault in again.
//
// What it accepts is SaveFileCodec's to describe (save_file_codec.h): members found by name, unknown
// members skipped, nulls in the array dropped, anything else refused with a reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/save/global_save.h"
#include "framework/save/nrbf_reader.h"

namespace Virelo {

class SaveFileDecoder {
public:
    // Replaces `save`'s record with the one in `bytes`; any live object it held is dropped. Nothing when
    // read, else why the bytes were refused, and `save` is then an empty record.
    std::optional<std::string> Decode(std::string_view bytes, GlobalSave& save);

private:
    NrbfReader reader_;
};

}  // namespace Virelo
