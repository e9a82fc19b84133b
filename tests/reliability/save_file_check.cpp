// Reads a save file with the game's own reader and prints the record in the same one-line
// form as read_save_file.py, so the reliability scripts can compare the two readers.
// Usage: save_file_check FILE      (exit code 1 and the reason when the game cannot read it)
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save_file_format.hpp"

namespace {

std::string List(const std::vector<std::int32_t>& values) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out += (i ? "," : "") + std::to_string(values[i]);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: save_file_check FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const save_file::DecodeResult decoded = save_file::Decode(bytes);
    if (!in || !decoded.record) {
        std::cerr << "not a save file: " << (in ? decoded.error : "cannot read it") << "\n";
        return 1;
    }
    const GameSaveData& r = *decoded.record;
    std::cout << "removeAds=" << (r.removeAds ? 1 : 0) << " unlockLevel=" << r.unlockLevel
              << " unlockLevel1=" << r.unlockLevel1 << " unlockLevel2=" << r.unlockLevel2
              << " unlockLevel3=" << r.unlockLevel3 << " LockMainButtons=" << r.LockMainButtons
              << " UserValue=" << r.UserValue << " UserBags=" << r.UserBags
              << " userLolipops=" << r.userLolipops
              << " saveStarsValue1=" << List(r.saveStarsValue1)
              << " saveStarsValue2=" << List(r.saveStarsValue2)
              << " saveStarsValue3=" << List(r.saveStarsValue3) << "\n";
    return 0;
}
