/*
 * Checks the clip names that the voice code builds against the files on disk. One test runs once
 * per shipped language: it reads the start of each expected file, then walks that language's
 * folder to find leftovers. The other checks names alone, switching the global current language
 * and resetting it at the end.
 */
#include "voice/voice_clips.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "language/current_language.hpp"
#include "language/shipped_tables.hpp"

// The clips scripts/make_voices.py made from the tables are all there, for every language, as
// small mono Ogg Opus files that the game's loaders take by their ".ogg" ending.

namespace {

namespace fs = std::filesystem;

// Returns fewer than count bytes when the file is shorter, and none when it can't be opened, so
// callers must check the size before indexing.
std::string Bytes(const fs::path& path, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

class ClipsOfEveryLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(ClipsOfEveryLanguage, AreAllThereAsMonoOpusAndNothingElseIs) {
    const fs::path assets = TINYTILL_ASSET_DIR;
    std::set<std::string> expected;
    for (const std::string& clip : voice::AllClips(GetParam())) {
        expected.insert(clip);
        const fs::path file = assets / (clip + ".ogg");
        ASSERT_TRUE(fs::exists(file)) << file;
        const std::string head = Bytes(file, 40);
        ASSERT_EQ(head.size(), 40u) << file;
        EXPECT_EQ(head.substr(0, 4), "OggS") << file;
        // The first Ogg page has a 27-byte header and a one-entry segment table, so its packet
        // starts at 28. After the 8-byte "OpusHead" comes a version byte at 36, then the channel
        // count at 37.
        EXPECT_EQ(head.substr(28, 8), "OpusHead") << file;
        EXPECT_EQ(head[37], 1) << file << " has more than one channel";
        EXPECT_LT(fs::file_size(file), 12u * 1024) << file << " is not a short clip";
    }
    // 101 numbers, the change 0 to 9, a prompt for every step the tables name, every good's
    // name and the screens' spoken lines.
    const language::LanguageTable& table = *language::ShippedTable(GetParam());
    // A set drops repeats, so two clips sharing a name would make this count fall short.
    EXPECT_EQ(expected.size(), 101u + 10u + table.prompts.size() + table.goods.size() +
                                   std::size(voice::kSpokenLines));
    for (const auto& entry : fs::directory_iterator(assets / "voices" / GetParam())) {
        const std::string clip = "voices/" + GetParam() + "/" + entry.path().stem().string();
        EXPECT_TRUE(expected.count(clip)) << "left over: " << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ClipsOfEveryLanguage,
                         ::testing::ValuesIn(language::ShippedLanguages()),
                         [](const auto& info) { return info.param; });

// The first check needs "en" to be current before any SetCurrent call. Numbers run from 0 to 100
// and change from 0 to 9; outside those the name is empty.
TEST(VoiceClips, AreThoseOfTheCurrentLanguageAndOnlyForNumbersTheyHave) {
    EXPECT_EQ(voice::NumberClip(7), "voices/en/number_7");
    language::SetCurrent("fr");
    EXPECT_EQ(voice::NumberClip(100), "voices/fr/number_100");
    EXPECT_EQ(voice::BackClip(3), "voices/fr/back_3");
    EXPECT_EQ(voice::PromptClip("bag"), "voices/fr/prompt_bag");
    EXPECT_EQ(voice::NumberClip(101), "");
    EXPECT_EQ(voice::NumberClip(-1), "");
    EXPECT_EQ(voice::BackClip(10), "");
    EXPECT_EQ(voice::PromptClip(""), "");
    language::ResetCurrent();
}

}  // namespace
