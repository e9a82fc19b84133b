// Feeds arbitrary bytes to the save file decoder. Besides not crashing, not leaking and not
// allocating more than the input warrants, a record it accepts must survive being written and
// read again unchanged, with a star for each of the ten levels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/save_file_format.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const save_file::DecodeResult decoded = save_file::Decode(std::span(data, size));
    if (!decoded.record) {
        if (decoded.error.empty()) std::abort();
        return 0;
    }
    const GameSaveData& record = *decoded.record;
    for (const auto* stars :
         {&record.saveStarsValue1, &record.saveStarsValue2, &record.saveStarsValue3})
        if (stars->size() < GameSaveData::kLevelsPerCategory) std::abort();
    const save_file::DecodeResult again = save_file::Decode(save_file::Encode(record));
    if (!again.record || !(*again.record == record)) std::abort();
    return 0;
}
