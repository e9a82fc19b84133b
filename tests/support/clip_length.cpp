/*
 * Reads the whole clip into memory and takes its length from two numbers, the pre-skip near the
 * front and the sample position of the last page. VoiceClipSeconds only builds the path, so a
 * wrong clip name also gives 0.
 */
#include "support/clip_length.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

double OpusClipSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    constexpr std::size_t kPageHeader = 27;
    // The minimum of 46 bytes keeps data[26] and the later size() - 4 in range.
    if (data.size() < kPageHeader + 19 || std::memcmp(data.data(), "OggS", 4) != 0) return 0;
    // The identification header opens the first page's packet: "OpusHead", version, channels,
    // then the pre-skip in samples.
    const std::size_t segments = data[26];
    const std::size_t head = kPageHeader + segments;
    if (data.size() < head + 12 || std::memcmp(&data[head], "OpusHead", 8) != 0) return 0;
    const std::uint64_t preSkip = LittleEndian(&data[head + 10], 2);
    // The last page's granule position is the sample count at its end.
    for (std::size_t at = data.size() - 4; at > 0; --at) {
        // Searching from the end finds the last page first; a match too close to the end to hold a
        // page header is passed over. With 48312 samples and a pre-skip of 312 the clip lasts 1 s.
        if (std::memcmp(&data[at], "OggS", 4) != 0 || at + kPageHeader > data.size()) continue;
        const std::uint64_t samples = LittleEndian(&data[at + 6], 8);
        return samples > preSkip ? static_cast<double>(samples - preSkip) / 48000.0 : 0;
    }
    return 0;
}

double VoiceClipSeconds(const std::string& clip) {
    return OpusClipSeconds(std::string(TINYTILL_SOURCE_DIR) + "/assets/" + clip + ".ogg");
}
