#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_save_data.hpp"

// The bytes of the save file: the progress record as one MS-NRBF object graph (stream header,
// library, class record with member values, the three star lists, message end). Pure functions
// on bytes; the file itself is read and written by GameLoadData.
namespace save_file {

// The library record's name: this game's module, with the version fields a save file carries.
inline constexpr std::string_view kLibraryName =
    "TinyTill, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The whole file for a record. Equal records give equal bytes.
std::vector<std::uint8_t> Encode(const GameSaveData& record);

struct DecodeResult {
    std::optional<GameSaveData> record;  // set when the bytes hold a progress record
    std::string error;                   // why they do not, otherwise
};

// Reads a file's bytes back into a record. Strict: anything but one progress record graph is
// refused with a reason, and nothing is allocated beyond the size of the input. Members are found
// by name, so their order and the library name may differ from what Encode writes. A star list
// shorter than ten entries comes back padded with zeros, so every level has an entry.
DecodeResult Decode(std::span<const std::uint8_t> bytes);

// The length of a string, 7 bits per byte, lowest group first, high bit on every byte but the
// last. Lengths go up to 2^31 - 1 (at most five bytes).
void AppendLengthPrefix(std::vector<std::uint8_t>& out, std::uint32_t length);
// Reads a length at offset and moves offset past it; empty when the bytes end first, or when
// the prefix is longer than five bytes or says more than 2^31 - 1.
std::optional<std::uint32_t> ReadLengthPrefix(std::span<const std::uint8_t> bytes,
                                              std::size_t& offset);

}  // namespace save_file
