/*
 * Builds the bytes of a valid save file and, from it, a table of broken ones paired with the error
 * text expected for them. Small helpers turn hex text, numbers, strings and references into bytes,
 * and record builders join those into the six parts of a file. DamagedFiles swaps a part, shifts
 * its members or cuts the joined file short, starting from the same valid record. The parts are
 * tied together by ids and by member order, so a change to one often needs a matching change in
 * another. No state is shared but two constants.
 */
#pragma once

// Save files written byte by byte from the documented layout, independent of the game's encoder,
// and a table of damaged ones built from them.

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

// "00 01 ff" -> {0x00, 0x01, 0xff}
inline Bytes Hex(std::string_view text) {
    Bytes out;
    std::string digits;
    // Spaces may stand anywhere and only group the digits for the reader, so "01000000" and "01 00
    // 00 00" give the same four bytes.
    for (char c : text)
        if (c != ' ') digits += c;
    assert(digits.size() % 2 == 0);
    // Two digits make one byte. A pair that is no number, such as "zz", makes stoul throw.
    for (std::size_t i = 0; i < digits.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return out;
}

// Copies the parts one after the other, in the order given; an empty part adds nothing.
inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Lowest byte first: 100 becomes 64 00 00 00, and -1 becomes FF FF FF FF.
inline Bytes Int32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// A string shorter than 128 bytes: a one-byte length, then the text.
inline Bytes Str(std::string_view text) {
    // From 128 on, the length would need a second byte, because the top bit of a length byte says
    // that another follows.
    assert(text.size() < 128);
    return Cat({Bytes{static_cast<std::uint8_t>(text.size())}, Bytes(text.begin(), text.end())});
}

// Five bytes in place of a list: the marker 09, then the id under which the list itself comes
// later in the file. Ref(3) is 09 03 00 00 00.
inline Bytes Ref(std::int32_t id) {
    return Cat({Hex("09"), Int32(id)});
}

// 63 characters, so Str can write it with a one-byte length.
inline const std::string kLibraryName =
    "TinyTill, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Describes a member but holds no value. The values stand in a part of their own, in the same
// order as the members.
struct Member {
    std::string name;
    std::uint8_t binaryType;     // 0 plain value, 7 array of plain values
    std::uint8_t primitiveType;  // 1 boolean, 8 32-bit integer, ...
};

// The order here fixes the layout of the member values: one byte for the boolean, eight integers
// of four bytes, then three list references of five bytes, 48 bytes in all. Code below that cuts
// the values at 5, 29 or 33 counts on it.
inline std::vector<Member> ProgressMembers() {
    return {{"removeAds", 0, 1},       {"unlockLevel", 0, 8},     {"unlockLevel1", 0, 8},
            {"unlockLevel2", 0, 8},    {"unlockLevel3", 0, 8},    {"LockMainButtons", 0, 8},
            {"UserValue", 0, 8},       {"UserBags", 0, 8},        {"userLolipops", 0, 8},
            {"saveStarsValue1", 7, 8}, {"saveStarsValue2", 7, 8}, {"saveStarsValue3", 7, 8}};
}

// The default ids match the other parts of a new record: library 2 is the one the library part
// declares, and object 1 is the root the header names.
inline Bytes ClassRecord(std::string_view className, const std::vector<Member>& members,
                         std::int32_t libraryId = 2, std::int32_t objectId = 1) {
    Bytes out = Cat({Hex("05"), Int32(objectId), Str(className),
                     Int32(static_cast<std::int32_t>(members.size()))});
    // The members are written by column, not one after the other: first all names, then all binary
    // types, then the primitive types.
    for (const Member& m : members) out = Cat({out, Str(m.name)});
    for (const Member& m : members) out.push_back(m.binaryType);
    // Only these two kinds carry an extra type byte. A member of kind 1, like "note" in the table
    // below, gets none, and its primitiveType is ignored.
    for (const Member& m : members)
        if (m.binaryType == 0 || m.binaryType == 7) out.push_back(m.primitiveType);
    return Cat({out, Int32(libraryId)});
}

// Ten bytes of head, then four per value, so ten values take 50 bytes. Another primitiveType
// changes only the type byte; the values are still written as 32 bits.
inline Bytes IntList(std::int32_t id, const std::vector<std::int32_t>& values,
                     std::uint8_t primitiveType = 8) {
    Bytes out = Cat({Hex("0F"), Int32(id), Int32(static_cast<std::int32_t>(values.size())),
                     Bytes{primitiveType}});
    for (std::int32_t v : values) out = Cat({out, Int32(v)});
    return out;
}

inline const std::vector<std::int32_t> kTenZeros(10, 0);

// A save file in its six parts, so that a case can replace one of them.
struct SaveFileParts {
    // Declared in file order, which Join repeats. The braced lists below fill the parts by
    // position, so moving one here means changing those too.
    Bytes header, library, classRecord, memberValues, lists, end;
    Bytes Join() const { return Cat({header, library, classRecord, memberValues, lists, end}); }
};

// The file of a new progress record, as the layout documents it.
inline SaveFileParts NewRecordParts() {
    // The ids must agree across the parts: root 1 in the header and the class record, library 2 in
    // the library and the class record, and 3, 4 and 5 in the references and the lists. Among the
    // values, 64000000 is UserValue, 100.
    return {
        Hex("00 01000000 FFFFFFFF 01000000 00000000"),
        Cat({Hex("0C 02000000"), Str(kLibraryName)}),
        ClassRecord("GameSaveData", ProgressMembers()),
        Hex("00 01000000 01000000 01000000 01000000 01000000 64000000 00000000 00000000"
            "09 03000000 09 04000000 09 05000000"),
        Cat({IntList(3, kTenZeros), IntList(4, kTenZeros), IntList(5, kTenZeros)}),
        Hex("0B"),
    };
}

// A case counts only if the file fails for its reason, so what comes before the damage has to stay
// valid; otherwise the decoder could stop earlier with another error.
struct DamagedFile {
    std::string name;
    Bytes bytes;
    std::string reason;  // part of the error the decoder must give: it fails for this reason
};

// Names the case in test output instead of dumping its bytes.
inline void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

// Takes the parts by value, so the caller's valid record stays whole for the next case. The part
// to replace is named by a member pointer, such as &P::header.
inline SaveFileParts With(SaveFileParts parts, Bytes SaveFileParts::*part, Bytes bytes) {
    parts.*part = std::move(bytes);
    return parts;
}

// Keeps the first length bytes. The length must not exceed the size, as nothing here checks it.
inline Bytes Truncated(const Bytes& bytes, std::size_t length) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

// An index past the end throws through at(), so it cannot pass as an unchanged file.
inline Bytes WithByte(Bytes bytes, std::size_t index, std::uint8_t value) {
    bytes.at(index) = value;
    return bytes;
}

// The rest keep their order. A name that is not there leaves the list as it was, and the value has
// to be taken out of the member values separately.
inline std::vector<Member> Without(std::vector<Member> members, const std::string& name) {
    std::erase_if(members, [&](const Member& m) { return m.name == name; });
    return members;
}

// The new member goes last, so its value belongs after the three list references. A name already
// in the list is accepted, which the MemberTwice case needs.
inline std::vector<Member> Plus(std::vector<Member> members, Member extra) {
    members.push_back(std::move(extra));
    return members;
}

// Matches by name and keeps the position, so only the bytes of that one value have to change with
// it.
inline std::vector<Member> Replaced(std::vector<Member> members, Member changed) {
    for (Member& m : members)
        if (m.name == changed.name) m = changed;
    return members;
}

// Member values of a new record up to the list references, then the given references.
inline Bytes ValuesWithReferences(const Bytes& references) {
    // 33 is where the references start: one byte for the boolean and 8 * 4 for the integers.
    const Bytes values = NewRecordParts().memberValues;
    return Cat({Truncated(values, 33), references});
}

inline std::vector<DamagedFile> DamagedFiles() {
    using P = SaveFileParts;
    const P good = NewRecordParts();
    const Bytes whole = good.Join();
    // These offsets are sums of part sizes, so cuts made from them stay in the intended part when
    // an earlier part changes length. For the new record they are 17, 86, 293 and 341.
    const std::size_t afterHeader = good.header.size();
    const std::size_t afterLibrary = afterHeader + good.library.size();
    const std::size_t afterClass = afterLibrary + good.classRecord.size();
    const std::size_t afterValues = afterClass + good.memberValues.size();
    const std::vector<Member> members = ProgressMembers();
    const Bytes defaults = good.memberValues;

    // Cases that change the members also rebuild the values: MemberMissing drops bytes 29 to 32,
    // which are userLolipops. TruncatedInList leaves 20 bytes for ten values that need 40, so its
    // error is about the length, not the end. The length prefixes hold seven bits a byte, lowest
    // first: FFFFFF07 is 16777215, valid but far past the end, while FFFFFFFF0F is 4294967295, too
    // large for a signed 32-bit length.
    return {
        {"EmptyFile", {}, "ends too early"},
        {"TruncatedInHeader", Truncated(whole, 9), "ends too early"},
        {"TruncatedInLibraryName", Truncated(whole, afterHeader + 20), "ends too early"},
        {"TruncatedInClassRecord", Truncated(whole, afterLibrary + 100), "ends too early"},
        {"TruncatedInMemberValues", Truncated(whole, afterClass + 10), "ends too early"},
        {"TruncatedInList", Truncated(whole, afterValues + 30), "invalid list length"},
        {"MissingEndByte", Truncated(whole, whole.size() - 1), "ends too early"},
        {"NotASaveFile",
         With(good, &P::header, Hex("05 01000000 FFFFFFFF 01000000 00000000")).Join(),
         "no stream header"},
        {"FutureFormatVersion",
         With(good, &P::header, Hex("00 01000000 FFFFFFFF 02000000 00000000")).Join(),
         "unknown format version"},
        {"OtherMinorVersion",
         With(good, &P::header, Hex("00 01000000 FFFFFFFF 01000000 01000000")).Join(),
         "unknown format version"},
        {"NegativeMinorVersion",
         With(good, &P::header, Hex("00 01000000 FFFFFFFF 01000000 FFFFFFFF")).Join(),
         "unknown format version"},
        {"RootIdIsNotTheClass",
         With(good, &P::header, Hex("00 07000000 FFFFFFFF 01000000 00000000")).Join(),
         "not the root"},
        {"WrongRecordTypeForLibrary",
         With(good, &P::library, Cat({Hex("0D 02000000"), Str(kLibraryName)})).Join(),
         "unexpected record type 13"},
        {"LibraryNamePastTheEnd",
         With(good, &P::library, Cat({Hex("0C 02000000 FFFFFF07"), Str(kLibraryName)})).Join(),
         "ends too early"},
        {"LengthPrefixOfSixBytes",
         With(good, &P::library, Cat({Hex("0C 02000000 FFFFFFFFFF01"), Str(kLibraryName)})).Join(),
         "broken string length"},
        {"LengthPrefixOver2GiB",
         With(good, &P::library, Cat({Hex("0C 02000000 FFFFFFFF0F"), Str(kLibraryName)})).Join(),
         "broken string length"},
        {"RootIsASystemClass",
         With(good, &P::classRecord, WithByte(good.classRecord, 0, 0x04)).Join(),
         "not a progress record"},
        {"RootIsAnotherClass", With(good, &P::classRecord, ClassRecord("ShopData", members)).Join(),
         "not a progress record"},
        {"HugeMemberCount",
         With(good, &P::classRecord,
              Cat({Hex("05 01000000"), Str("GameSaveData"), Int32(0x7fffffff)}))
             .Join(),
         "invalid member count"},
        {"NegativeMemberCount",
         With(good, &P::classRecord, Cat({Hex("05 01000000"), Str("GameSaveData"), Int32(-1)}))
             .Join(),
         "invalid member count"},
        {"MemberMissing",
         P{good.header, good.library, ClassRecord("GameSaveData", Without(members, "userLolipops")),
           Cat({Truncated(defaults, 29), Bytes(defaults.begin() + 33, defaults.end())}), good.lists,
           good.end}
             .Join(),
         "is missing"},
        {"MemberTwice",
         P{good.header, good.library,
           ClassRecord("GameSaveData", Plus(members, {"UserBags", 0, 8})),
           Cat({defaults, Int32(5)}), good.lists, good.end}
             .Join(),
         "appears twice"},
        {"NumberStoredAs64Bits",
         P{good.header, good.library,
           ClassRecord("GameSaveData", Replaced(members, {"unlockLevel", 0, 9})),
           Cat({Hex("00 01000000 00000000"), Bytes(defaults.begin() + 5, defaults.end())}),
           good.lists, good.end}
             .Join(),
         "member unlockLevel has the wrong type"},
        {"ListStoredAsANumber",
         P{good.header, good.library,
           ClassRecord("GameSaveData", Replaced(members, {"saveStarsValue1", 0, 8})),
           ValuesWithReferences(Cat({Int32(0), Ref(4), Ref(5)})),
           Cat({IntList(4, kTenZeros), IntList(5, kTenZeros)}), good.end}
             .Join(),
         "member saveStarsValue1 has the wrong type"},
        {"UnknownTextMember",
         P{good.header, good.library, ClassRecord("GameSaveData", Plus(members, {"note", 1, 0})),
           Cat({defaults, Hex("06 06000000"), Str("hello")}), good.lists, good.end}
             .Join(),
         "unsupported kind"},
        {"UnknownMemberOfUnknownSize",
         P{good.header, good.library, ClassRecord("GameSaveData", Plus(members, {"price", 0, 5})),
           Cat({defaults, Str("1.5")}), good.lists, good.end}
             .Join(),
         "unknown size"},
        {"ClassNamesUnknownLibrary",
         With(good, &P::classRecord, ClassRecord("GameSaveData", members, 9)).Join(),
         "unknown library"},
        {"FlagNeitherTrueNorFalse", With(good, &P::memberValues, WithByte(defaults, 0, 2)).Join(),
         "neither true nor false"},
        {"ListIsNull", With(good, &P::memberValues, ValuesWithReferences(Hex("0A 0A 0A"))).Join(),
         "not a reference"},
        {"TwoListsShareAnId",
         With(good, &P::memberValues, ValuesWithReferences(Cat({Ref(3), Ref(3), Ref(5)}))).Join(),
         "invalid star list reference"},
        {"ListRefersToTheRoot",
         With(good, &P::memberValues, ValuesWithReferences(Cat({Ref(1), Ref(4), Ref(5)}))).Join(),
         "invalid star list reference"},
        {"ListNobodyRefersTo",
         With(good, &P::lists,
              Cat({IntList(3, kTenZeros), IntList(6, kTenZeros), IntList(5, kTenZeros)}))
             .Join(),
         "no member refers to"},
        {"HugeListLength",
         With(good, &P::lists, Cat({Hex("0F 03000000 FFFFFF7F 08"), Int32(1), Int32(2)})).Join(),
         "invalid list length"},
        {"NegativeListLength",
         With(good, &P::lists, Cat({Hex("0F 03000000 FFFFFFFF 08"), Int32(1), Int32(2)})).Join(),
         "invalid list length"},
        {"ListOf64BitNumbers",
         With(good, &P::lists,
              Cat({IntList(3, kTenZeros, 9), IntList(4, kTenZeros), IntList(5, kTenZeros)}))
             .Join(),
         "does not hold 32-bit integers"},
        {"ListMissing",
         With(good, &P::lists, Cat({IntList(3, kTenZeros), IntList(4, kTenZeros)})).Join(),
         "expected a star list"},
        {"WrongEndByte", With(good, &P::end, Hex("0A")).Join(), "expected the message end"},
        {"BytesAfterTheEnd", With(good, &P::end, Hex("0B 00")).Join(), "after the message end"},
    };
}

}  // namespace fixtures
