/*
 * Checks the save file encoder, its length prefix and the decoder. Encoding is compared byte for
 * byte with files built by the fixtures, then a round trip shows that both directions agree.
 * Decoding is driven by two tables: damaged files that must be refused with a fitting error, and
 * valid files in unusual shapes that must yield a given record. A last test runs the fuzzer's seed
 * files through the same decoder.
 */
#include "core/save_file_format.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/save_file_fixtures.hpp"
#include "support/row_printer.hpp"

namespace {

using fixtures::Bytes;
using fixtures::Cat;
using fixtures::Hex;
using fixtures::Int32;
using fixtures::IntList;
using fixtures::Ref;
using fixtures::Str;

// Reports a refusal as a test failure together with the decoder's error, then hands back a default
// record so that the caller can go on. A caller expecting a default record therefore learns of a
// refusal only from the check here.
GameSaveData Decoded(const Bytes& bytes) {
    save_file::DecodeResult result = save_file::Decode(bytes);
    EXPECT_TRUE(result.record) << result.error;
    return result.record.value_or(GameSaveData{});
}

TEST(SaveFileEncode, NewRecordIsExactlyTheDocumentedLayout) {
    const fixtures::SaveFileParts parts = fixtures::NewRecordParts();
    const Bytes bytes = save_file::Encode(GameSaveData{});

    EXPECT_EQ(bytes, parts.Join());
    // 429 is everything but the library name: 17 header bytes, 6 before the name in its record,
    // and the 406 of class, values, lists and end byte (207 + 48 + 150 + 1).
    EXPECT_EQ(bytes.size(), 429 + fixtures::kLibraryName.size());
    EXPECT_EQ(bytes.size() - parts.header.size() - parts.library.size(), 406u);
    EXPECT_EQ(parts.classRecord.size(), 207u);
    EXPECT_EQ(save_file::kLibraryName, fixtures::kLibraryName);
}

TEST(SaveFileEncode, WritesTheValuesOfTheRecord) {
    GameSaveData record;
    record.removeAds = true;
    record.unlockLevel = -2;
    record.UserValue = 0x01020304;
    record.saveStarsValue2 = {1, 2, 3};

    fixtures::SaveFileParts expected = fixtures::NewRecordParts();
    // -2 is stored as FE FF FF FF and 0x01020304 as 04 03 02 01, which shows the byte order. The
    // members not set above keep a new record's values, 1 or 0.
    expected.memberValues =
        Cat({Hex("01 FEFFFFFF 01000000 01000000 01000000 01000000 04030201 00000000 00000000"),
             Ref(3), Ref(4), Ref(5)});
    // The encoder writes a list at the length it has: three entries stay three, with no zeros
    // added.
    expected.lists = Cat(
        {IntList(3, fixtures::kTenZeros), IntList(4, {1, 2, 3}), IntList(5, fixtures::kTenZeros)});
    EXPECT_EQ(save_file::Encode(record), expected.Join());
}

TEST(SaveFileDecode, ReadsBackWhatEncodeWrote) {
    GameSaveData record;
    record.removeAds = true;
    record.unlockLevel = 7;
    record.unlockLevel1 = 2;
    record.unlockLevel2 = 3;
    record.unlockLevel3 = 4;
    record.LockMainButtons = 3;
    record.UserValue = -5;
    record.UserBags = 12;
    record.userLolipops = 2;
    record.saveStarsValue1 = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1};
    // Thirteen entries, to show that a list longer than ten survives the round trip;
    // saveStarsValue2 is left as a new record has it.
    record.saveStarsValue3 = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

    EXPECT_EQ(Decoded(save_file::Encode(record)), record);
}

struct LengthCase {
    std::uint32_t length;
    Bytes encoded;
};

TEST(SaveFileLengthPrefix, SevenBitsPerByteLowestFirst) {
    // The cases sit on both sides of the steps to two and three bytes: 127 fits seven bits, 128
    // needs a second byte, 16384 a third. For 300 = 2 * 128 + 44 the first byte is 44 with the
    // high bit set, AC, and the second is 02.
    const LengthCase cases[] = {
        {0, Hex("00")},           {1, Hex("01")},
        {127, Hex("7F")},         {128, Hex("80 01")},
        {300, Hex("AC 02")},      {16383, Hex("FF 7F")},
        {16384, Hex("80 80 01")}, {0x7fffffff, Hex("FF FF FF FF 07")},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.length);
        Bytes out;
        save_file::AppendLengthPrefix(out, c.length);
        EXPECT_EQ(out, c.encoded);

        // The extra byte shows that reading stops at the end of the prefix and moves the offset
        // just past it, not to the end of the data.
        const Bytes withTail = Cat({c.encoded, Hex("AA")});
        std::size_t offset = 0;
        EXPECT_EQ(save_file::ReadLengthPrefix(withTail, offset), c.length);
        EXPECT_EQ(offset, c.encoded.size());
    }
}

TEST(SaveFileLengthPrefix, RefusesBrokenPrefixesAndLeavesTheOffset) {
    const Bytes broken[] = {
        {},                        // nothing to read
        Hex("80"),                 // the high bit promises another byte
        Hex("FF FF FF FF"),        // the same after four bytes
        Hex("FF FF FF FF 08"),     // 2^31: more than a length can be
        Hex("FF FF FF FF FF 01"),  // six bytes
    };
    for (const Bytes& bytes : broken) {
        std::size_t offset = 0;
        EXPECT_FALSE(save_file::ReadLengthPrefix(bytes, offset));
        // A refused prefix must not move the offset, even when it is found broken only after
        // several bytes.
        EXPECT_EQ(offset, 0u);
    }
}

TEST(SaveFileLengthPrefix, AcceptsALengthWrittenWithSpareBytes) {
    // Writers of this format may pad a small length with empty groups; it is still 5.
    std::size_t offset = 0;
    // 85 carries 5 and promises more, 80 adds seven zero bits and promises more, 00 ends the
    // number. All three bytes count as read.
    EXPECT_EQ(save_file::ReadLengthPrefix(Hex("85 80 00"), offset), 5u);
    EXPECT_EQ(offset, 3u);
}

TEST(SaveFileLengthPrefix, LongLibraryNameUsesTwoBytes) {
    const std::string longName(200, 'x');
    fixtures::SaveFileParts parts = fixtures::NewRecordParts();
    // C8 01 is 200: 72 with the high bit set, then 1 * 128. The prefix is written by hand because
    // Str stops at 127 characters.
    parts.library = Cat({Hex("0C 02000000 C8 01"), Bytes(longName.begin(), longName.end())});
    EXPECT_EQ(Decoded(parts.Join()), GameSaveData{});
}

TEST(SaveFileDecode, RefusesTheFileCutAtAnyByte) {
    const Bytes whole = save_file::Encode(GameSaveData{});
    // A new record takes 492 bytes, so this tries the lengths 0 to 491; the whole file is left out
    // because it is valid.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const save_file::DecodeResult result = save_file::Decode(std::span(whole).first(length));
        EXPECT_FALSE(result.record) << "cut at " << length;
        EXPECT_FALSE(result.error.empty());
    }
}

class DamagedSaveFileDecode : public ::testing::TestWithParam<fixtures::DamagedFile> {};

TEST_P(DamagedSaveFileDecode, IsRefusedForItsReason) {
    const save_file::DecodeResult result = save_file::Decode(GetParam().bytes);
    EXPECT_FALSE(result.record);
    // Matches a part of the message, so the wording around the reason may change. Without this
    // check a case could pass by being refused for some other damage.
    EXPECT_NE(result.error.find(GetParam().reason), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedSaveFileDecode,
                         ::testing::ValuesIn(fixtures::DamagedFiles()),
                         [](const auto& info) { return info.param.name; });

// Files the game did not write itself but that hold a progress record all the same.
struct VariantCase {
    std::string name;
    Bytes bytes;
    GameSaveData expected;
};

using support::PrintTo;

// The integers differ from each other and so do the lists, so a decoder that put a value into the
// wrong member would be caught.
GameSaveData DistinctValues() {
    GameSaveData r;
    r.removeAds = true;
    r.unlockLevel = 2;
    r.unlockLevel1 = 3;
    r.unlockLevel2 = 4;
    r.unlockLevel3 = 5;
    r.LockMainButtons = 6;
    r.UserValue = 250;
    r.UserBags = 7;
    r.userLolipops = 8;
    r.saveStarsValue1 = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    r.saveStarsValue2 = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    r.saveStarsValue3 = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    return r;
}

// The members of DistinctValues in reverse order, the lists under other ids and in other order.
Bytes ReversedMembersFile() {
    std::vector<fixtures::Member> members = fixtures::ProgressMembers();
    std::reverse(members.begin(), members.end());
    const GameSaveData r = DistinctValues();
    fixtures::SaveFileParts parts = fixtures::NewRecordParts();
    parts.classRecord = fixtures::ClassRecord("GameSaveData", members);
    // The values follow the reversed member list: star lists 3, 2 and 1 come first as ids 7, 8 and
    // 9, and the flag comes last. The list records below then arrive as 9, 7, 8, so they can be
    // matched by id only, not by position.
    parts.memberValues = Cat({Ref(7), Ref(8), Ref(9), Int32(8), Int32(7), Int32(250), Int32(6),
                              Int32(5), Int32(4), Int32(3), Int32(2), Hex("01")});
    parts.lists = Cat({IntList(9, r.saveStarsValue1), IntList(7, r.saveStarsValue3),
                       IntList(8, r.saveStarsValue2)});
    return parts.Join();
}

Bytes OtherLibrariesFile() {
    fixtures::SaveFileParts parts = fixtures::NewRecordParts();
    // Two libraries stand before the class, and the class names the second by its id 9. The file
    // must decode although neither the names nor the ids are those the game writes.
    parts.library =
        Cat({Hex("0C 05000000"), Str("Other, Version=1.0.0.0"), Hex("0C 09000000"),
             Str("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")});
    parts.classRecord = fixtures::ClassRecord("GameSaveData", fixtures::ProgressMembers(), 9);
    return parts.Join();
}

Bytes ListsOfFile(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b,
                  const std::vector<std::int32_t>& c) {
    fixtures::SaveFileParts parts = fixtures::NewRecordParts();
    // The ids 3, 4 and 5 are those the new record's member values refer to, so a, b and c land in
    // saveStarsValue1, 2 and 3.
    parts.lists = Cat({IntList(3, a), IntList(4, b), IntList(5, c)});
    return parts.Join();
}

GameSaveData WithLists(std::vector<std::int32_t> a, std::vector<std::int32_t> b,
                       std::vector<std::int32_t> c) {
    GameSaveData r;
    r.saveStarsValue1 = std::move(a);
    r.saveStarsValue2 = std::move(b);
    r.saveStarsValue3 = std::move(c);
    return r;
}

Bytes ExtraPlainMembersFile() {
    std::vector<fixtures::Member> members = fixtures::ProgressMembers();
    // Goes in after removeAds, unlockLevel and unlockLevel1, whose values take 1 + 4 + 4 = 9
    // bytes; that is why the value bytes below are split at 9.
    members.insert(members.begin() + 3, {"bonusCoins", 0, 9});
    members.push_back({"volume", 0, 6});
    members.push_back({"tutorialSeen", 0, 1});
    fixtures::SaveFileParts parts = fixtures::NewRecordParts();
    parts.classRecord = fixtures::ClassRecord("GameSaveData", members);
    // Refers to the vector that is assigned next, which works because Cat builds the new bytes
    // before the old ones are replaced.
    const Bytes& d = parts.memberValues;
    parts.memberValues = Cat({Bytes(d.begin(), d.begin() + 9), Hex("FFFFFFFF FFFFFFFF"),
                              Bytes(d.begin() + 9, d.end()), Hex("000000000000F03F 01")});
    return parts.Join();
}

std::vector<VariantCase> Variants() {
    // Twelve different entries, so that a cut to ten or a changed order would show.
    const std::vector<std::int32_t> twelve{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return {
        {"MembersInAnotherOrder", ReversedMembersFile(), DistinctValues()},
        {"OtherLibraryNamesAndIds", OtherLibrariesFile(), GameSaveData{}},
        {"ShortListsArePaddedWithZeros", ListsOfFile({}, {3}, {1, 2, 3, 1, 2, 3, 1, 2, 3}),
         WithLists(fixtures::kTenZeros, {3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                   {1, 2, 3, 1, 2, 3, 1, 2, 3, 0})},
        {"LongListsKeepEveryEntry", ListsOfFile(twelve, twelve, fixtures::kTenZeros),
         WithLists(twelve, twelve, fixtures::kTenZeros)},
        {"UnknownPlainMembersAreSkipped", ExtraPlainMembersFile(), GameSaveData{}},
    };
}

class SaveFileVariantDecode : public ::testing::TestWithParam<VariantCase> {};

TEST_P(SaveFileVariantDecode, ReadsTheRecordByMemberName) {
    EXPECT_EQ(Decoded(GetParam().bytes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveFileVariantDecode, ::testing::ValuesIn(Variants()),
                         [](const auto& info) { return info.param.name; });

// The fuzzer starts from these seeds; each must be a record the reader takes, or the fuzzer
// would begin its search at the first check instead of deep in the reader.
TEST(FuzzSeeds, EverySeedIsAProgressRecord) {
    namespace fs = std::filesystem;
    int seeds = 0;
    for (const auto& entry :
         fs::directory_iterator(fs::path(TINYTILL_SOURCE_DIR) / "fuzz/corpus/save_file")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(in), {}};
        const save_file::DecodeResult decoded = save_file::Decode(bytes);
        EXPECT_TRUE(decoded.record) << entry.path() << ": " << decoded.error;
        ++seeds;
    }
    // An empty folder would pass the loop without a single check; this makes it fail instead.
    EXPECT_GT(seeds, 0);
}

}  // namespace
