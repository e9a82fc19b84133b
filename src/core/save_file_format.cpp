/*
 * Turns a progress record into a stream of MS-NRBF records and back. Encode writes header,
 * library, class layout, member values, lists and end mark in that order; SaveFileDecoder reads
 * the same order but accepts other object ids, another member order and extra members of fixed
 * size. The lists lie outside the class record, which holds just their ids, so the decoder keeps
 * those in pendingLists_ until the arrays arrive. A broken rule throws BadSaveFile, which Decode
 * catches, so the caller gets either a whole record or an error text.
 */
#include "core/save_file_format.hpp"

#include <array>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>

namespace save_file {
namespace {

// The MS-NRBF codes this file uses.
enum RecordType : std::uint8_t {
    kStreamHeader = 0,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kMemberReference = 9,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kArraySinglePrimitive = 15,
};
// The binary type tells a single value from an array; the primitive type then names the type of
// the value or of the entries.
enum BinaryType : std::uint8_t { kPrimitive = 0, kPrimitiveArray = 7 };
enum PrimitiveType : std::uint8_t { kBoolean = 1, kInt32 = 8 };

// The ids Encode hands out all differ: 1 for the root, 2 for the library, 3 to 5 for the lists.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::string_view kClassName = "GameSaveData";

using IntField = std::int32_t GameSaveData::*;
using ListField = std::vector<std::int32_t> GameSaveData::*;

// The member pointer lets one loop write, and one lookup read, all the numbers.
struct IntMember {
    std::string_view name;
    IntField field;
};
struct ListMember {
    std::string_view name;
    ListField field;
    std::int32_t objectId;  // the id Encode gives the list; a file may use others
};

// The members in the order Encode writes them: the flag, eight numbers, three lists.
constexpr std::string_view kRemoveAds = "removeAds";
// These names are stored in the file and looked up again on reading. Renaming one, or adding one,
// makes existing saves fail, because the decoder demands every name it knows.
constexpr std::array<IntMember, 8> kIntMembers{{
    {"unlockLevel", &GameSaveData::unlockLevel},
    {"unlockLevel1", &GameSaveData::unlockLevel1},
    {"unlockLevel2", &GameSaveData::unlockLevel2},
    {"unlockLevel3", &GameSaveData::unlockLevel3},
    {"LockMainButtons", &GameSaveData::LockMainButtons},
    {"UserValue", &GameSaveData::UserValue},
    {"UserBags", &GameSaveData::UserBags},
    {"userLolipops", &GameSaveData::userLolipops},
}};
constexpr std::array<ListMember, 3> kListMembers{{
    {"saveStarsValue1", &GameSaveData::saveStarsValue1, 3},
    {"saveStarsValue2", &GameSaveData::saveStarsValue2, 4},
    {"saveStarsValue3", &GameSaveData::saveStarsValue3, 5},
}};
// 1 + 8 + 3 = 12. It is both the count written to the file and the number of known names a file
// must have.
constexpr std::int32_t kMemberCount = 1 + kIntMembers.size() + kListMembers.size();

class ByteWriter {
public:
    void Byte(std::uint8_t value) { out_.push_back(value); }
    // Lowest byte first: 258 (0x102) is written as 02 01 00 00. The shifts work on the unsigned
    // bits, so -1 becomes four bytes FF.
    void Int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
    }
    // The prefix counts bytes, not characters, and no terminator follows the text.
    void String(std::string_view text) {
        AppendLengthPrefix(out_, static_cast<std::uint32_t>(text.size()));
        out_.insert(out_.end(), text.begin(), text.end());
    }
    // Moves the buffer out, so this is the writer's last call.
    std::vector<std::uint8_t> Take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
};

void WriteHeader(ByteWriter& out) {
    out.Byte(kStreamHeader);
    out.Int32(kRootId);
    out.Int32(-1);  // header id
    out.Int32(kMajorVersion);
    out.Int32(kMinorVersion);
}

void WriteLibrary(ByteWriter& out) {
    out.Byte(kBinaryLibrary);
    out.Int32(kLibraryId);
    out.String(kLibraryName);
}

// Three runs in the same member order: all names, all binary types, all primitive types. A reader
// pairs them by position, so the loops must keep to one order.
void WriteClassRecord(ByteWriter& out) {
    out.Byte(kClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String(kClassName);
    out.Int32(kMemberCount);
    out.String(kRemoveAds);
    for (const IntMember& m : kIntMembers) out.String(m.name);
    for (const ListMember& m : kListMembers) out.String(m.name);
    out.Byte(kPrimitive);
    for (std::size_t i = 0; i < kIntMembers.size(); ++i) out.Byte(kPrimitive);
    for (std::size_t i = 0; i < kListMembers.size(); ++i) out.Byte(kPrimitiveArray);
    out.Byte(kBoolean);
    for (std::size_t i = 0; i < kIntMembers.size(); ++i) out.Byte(kInt32);
    for (std::size_t i = 0; i < kListMembers.size(); ++i) out.Byte(kInt32);  // the entries' type
    out.Int32(kLibraryId);
}

// Nothing in the stream labels these values, so they must follow the order of the names in
// WriteClassRecord. A list contributes just its id here; its entries come from WriteLists.
void WriteMemberValues(ByteWriter& out, const GameSaveData& record) {
    out.Byte(record.removeAds ? 1 : 0);
    for (const IntMember& m : kIntMembers) out.Int32(record.*m.field);
    for (const ListMember& m : kListMembers) {
        out.Byte(kMemberReference);
        out.Int32(m.objectId);
    }
}

// An empty list still gets its array record with length 0, because the decoder waits for one array
// per reference.
void WriteLists(ByteWriter& out, const GameSaveData& record) {
    for (const ListMember& m : kListMembers) {
        const std::vector<std::int32_t>& values = record.*m.field;
        out.Byte(kArraySinglePrimitive);
        out.Int32(m.objectId);
        out.Int32(static_cast<std::int32_t>(values.size()));
        out.Byte(kInt32);
        for (std::int32_t value : values) out.Int32(value);
    }
}

// Thrown inside the decoder only; Decode turns it into an error text.
class BadSaveFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads little-endian values and refuses to read past the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // offset_ moves only over bytes already found to be there, so it never passes the end and the
    // subtraction cannot wrap.
    std::size_t remaining() const { return bytes_.size() - offset_; }

    std::uint8_t Byte() {
        Need(1);
        return bytes_[offset_++];
    }
    std::int32_t Int32() {
        Need(4);
        std::uint32_t bits = 0;
        // The first byte lands in the lowest bits: 02 01 00 00 gives 0x102, which is 258.
        for (int i = 0; i < 4; ++i) bits |= std::uint32_t{bytes_[offset_ + i]} << (8 * i);
        offset_ += 4;
        return static_cast<std::int32_t>(bits);
    }
    std::string String() {
        // A good prefix moves offset_ to the first byte of the text. A broken one leaves it alone,
        // so the error names the place where the prefix began.
        const std::optional<std::uint32_t> length = ReadLengthPrefix(bytes_, offset_);
        if (!length) Fail("broken string length");
        // Checked before the string is built, so a huge length in a short file fails without a
        // huge allocation.
        Need(*length);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), *length);
        offset_ += *length;
        return text;
    }
    void Skip(std::size_t count) {
        Need(count);
        offset_ += count;
    }

    [[noreturn]] void Fail(const std::string& why) const {
        throw BadSaveFile(why + " (at byte " + std::to_string(offset_) + ")");
    }

private:
    void Need(std::size_t count) const {
        // Compared with the bytes left rather than added to offset_, since such a sum could wrap
        // for a very large count.
        if (count > remaining()) Fail("the file ends too early");
    }

    // A view, not a copy: the caller's bytes must outlive the reader.
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

// Size of a value of a primitive type that has a fixed size; 0 for the others (char, decimal,
// string, null) and for codes that are no type.
std::size_t FixedPrimitiveSize(std::uint8_t type) {
    switch (type) {
        case 1:   // boolean
        case 2:   // byte
        case 10:  // signed byte
            return 1;
        case 7:   // 16-bit integer
        case 14:  // unsigned 16-bit integer
            return 2;
        case 8:   // 32-bit integer
        case 11:  // single-precision float
        case 15:  // unsigned 32-bit integer
            return 4;
        case 6:   // double
        case 9:   // 64-bit integer
        case 12:  // time span
        case 13:  // date and time
        case 16:  // unsigned 64-bit integer
            return 8;
        default:
            return 0;
    }
}

const IntMember* FindIntMember(std::string_view name) {
    for (const IntMember& m : kIntMembers)
        if (m.name == name) return &m;
    return nullptr;
}

const ListMember* FindListMember(std::string_view name) {
    for (const ListMember& m : kListMembers)
        if (m.name == name) return &m;
    return nullptr;
}

bool IsKnownMember(std::string_view name) {
    return name == kRemoveAds || FindIntMember(name) || FindListMember(name);
}

// Filled in three passes, one for each run of the class record: name, binary type, primitive type.
struct MemberInfo {
    std::string name;
    std::uint8_t binaryType = 0;
    std::uint8_t primitiveType = 0;
};

// Reads one object graph whose root is a progress record, in the order the records come.
class SaveFileDecoder {
public:
    explicit SaveFileDecoder(std::span<const std::uint8_t> bytes) : in_(bytes) {}

    // Each step needs the ones before it: the class names a library already read, the values need
    // their types, and the lists need the references found among the values. Padding comes last,
    // since reading a list replaces the whole vector.
    GameSaveData Run() {
        ReadHeader();
        ReadLibrariesUpToRoot();
        ReadClassRecord();
        for (const MemberInfo& member : members_) ReadMemberValue(member);
        ReadLists();
        ReadMessageEnd();
        PadStarLists();
        return record_;
    }

private:
    void ReadHeader() {
        // Empty input does not get this message: Byte fails first because the file ends too early.
        if (in_.Byte() != kStreamHeader) in_.Fail("not a save file: no stream header");
        rootId_ = in_.Int32();
        in_.Int32();  // header id, unused
        const std::int32_t major = in_.Int32();
        const std::int32_t minor = in_.Int32();
        if (major != kMajorVersion || minor != kMinorVersion) in_.Fail("unknown format version");
        if (rootId_ <= 0) in_.Fail("invalid root object id");
    }

    // Library records name the code modules; any name will do, only the ids matter.
    void ReadLibrariesUpToRoot() {
        std::uint8_t type = in_.Byte();
        // Any number of library records may come, even none here, though the class must later name
        // one of them. The loop stops with the root's record type already consumed, so
        // ReadClassRecord goes on at the object id.
        while (type == kBinaryLibrary) {
            const std::int32_t id = in_.Int32();
            // insert reports false for an id seen before, so a repeated library id fails like a
            // zero or negative one.
            if (id <= 0 || !libraryIds_.insert(id).second) in_.Fail("invalid library id");
            in_.String();
            type = in_.Byte();
        }
        // A system class is a known kind of record but carries no library id, so it is told apart
        // from a type this decoder does not expect.
        if (type == kSystemClassWithMembersAndTypes) in_.Fail("the root is not a progress record");
        if (type != kClassWithMembersAndTypes)
            in_.Fail("unexpected record type " + std::to_string(type));
    }

    void ReadClassRecord() {
        if (in_.Int32() != rootId_) in_.Fail("the first object is not the root");
        if (in_.String() != kClassName) in_.Fail("the root is not a progress record");
        ReadMemberNames();
        // All binary types come before the first primitive type, so these two loops cannot be
        // merged without reading the wrong bytes.
        for (MemberInfo& member : members_) member.binaryType = in_.Byte();
        for (MemberInfo& member : members_) ReadPrimitiveType(member);
        if (!libraryIds_.contains(in_.Int32())) in_.Fail("the class names an unknown library");
    }

    void ReadMemberNames() {
        const std::int32_t count = in_.Int32();
        // Each member takes at least a name length and a type byte, which bounds the count.
        if (count < 0 || static_cast<std::size_t>(count) > in_.remaining() / 2)
            in_.Fail("invalid member count");
        std::set<std::string> names;
        members_.resize(static_cast<std::size_t>(count));
        for (MemberInfo& member : members_) {
            member.name = in_.String();
            if (!names.insert(member.name).second) in_.Fail("a member appears twice");
        }
        // Extra names are allowed and add nothing. As the names are unique, the count reaches 12
        // only when each known member is present.
        std::size_t known = 0;
        for (const std::string& name : names) known += IsKnownMember(name) ? 1 : 0;
        if (known != kMemberCount) in_.Fail("a member of the progress record is missing");
    }

    // Only plain values and arrays of plain values carry a primitive type; other kinds of
    // member (strings, objects, classes) have no place in a progress record.
    void ReadPrimitiveType(MemberInfo& member) {
        if (member.binaryType != kPrimitive && member.binaryType != kPrimitiveArray)
            in_.Fail("member of an unsupported kind");
        // Stored unchecked; ExpectType or SkipUnknownMember judges it once the member's value is
        // due.
        member.primitiveType = in_.Byte();
    }

    // Chosen by name, not position, so a file may list its members in another order. The branch
    // taken must consume exactly this member's bytes, or the next member is read from the wrong
    // place.
    void ReadMemberValue(const MemberInfo& member) {
        if (member.name == kRemoveAds) {
            ExpectType(member, kPrimitive, kBoolean);
            record_.removeAds = ReadBoolean();
        } else if (const IntMember* m = FindIntMember(member.name)) {
            ExpectType(member, kPrimitive, kInt32);
            record_.*m->field = in_.Int32();
        } else if (const ListMember* m = FindListMember(member.name)) {
            ExpectType(member, kPrimitiveArray, kInt32);
            ReadListReference(m->field);
        } else {
            SkipUnknownMember(member);
        }
    }

    void ExpectType(const MemberInfo& member, std::uint8_t binaryType, std::uint8_t primitiveType) {
        if (member.binaryType != binaryType || member.primitiveType != primitiveType)
            in_.Fail("member " + member.name + " has the wrong type");
    }

    bool ReadBoolean() {
        const std::uint8_t value = in_.Byte();
        if (value > 1) in_.Fail("a flag is neither true nor false");
        return value == 1;
    }

    // A member the game does not know (one a later version may add) is stepped over when its
    // size is clear from its type.
    void SkipUnknownMember(const MemberInfo& member) {
        // A double is stepped over by 8 bytes, while a decimal has size 0 and fails. An array is
        // refused whatever its entries, because its value is a reference to a record that
        // ReadLists would not expect.
        const std::size_t size = FixedPrimitiveSize(member.primitiveType);
        if (member.binaryType != kPrimitive || size == 0)
            in_.Fail("unknown member of unknown size");
        in_.Skip(size);
    }

    void ReadListReference(ListField field) {
        if (in_.Byte() != kMemberReference) in_.Fail("a star list is not a reference");
        const std::int32_t id = in_.Int32();
        // Each list needs an id of its own. Two members sharing one would overwrite the entry in
        // pendingLists_, and the first list would never be filled.
        if (id <= 0 || id == rootId_ || pendingLists_.contains(id))
            in_.Fail("invalid star list reference");
        pendingLists_[id] = field;
    }

    void ReadLists() {
        // The arrays may come in any order, matched by id. Each one is erased when read, so a
        // second array with the same id is refused, and the loop ends once every reference has its
        // array.
        while (!pendingLists_.empty()) {
            if (in_.Byte() != kArraySinglePrimitive) in_.Fail("expected a star list");
            const auto list = pendingLists_.find(in_.Int32());
            if (list == pendingLists_.end()) in_.Fail("a list that no member refers to");
            record_.*list->second = ReadIntArrayBody();
            // Erased only after the assignment above, which still uses the iterator.
            pendingLists_.erase(list);
        }
    }

    // A length of 10 needs at least 40 bytes left. That bound leaves out the type byte that
    // follows, so Int32 still makes the exact check for each entry.
    std::vector<std::int32_t> ReadIntArrayBody() {
        const std::int32_t length = in_.Int32();
        // Checked against the bytes left before anything is allocated.
        if (length < 0 || static_cast<std::size_t>(length) > in_.remaining() / 4)
            in_.Fail("invalid list length");
        if (in_.Byte() != kInt32) in_.Fail("a star list does not hold 32-bit integers");
        std::vector<std::int32_t> values(static_cast<std::size_t>(length));
        for (std::int32_t& value : values) value = in_.Int32();
        return values;
    }

    void ReadMessageEnd() {
        if (in_.Byte() != kMessageEnd) in_.Fail("expected the message end");
        // The end mark must be the very last byte, so a file with anything appended is refused as
        // a whole.
        if (in_.remaining() != 0) in_.Fail("bytes after the message end");
    }

    // The scripts index the star lists by level, 0 to 9, whatever the file held.
    void PadStarLists() {
        // This only lengthens: an empty list becomes ten zeros, a list of 4 gains six, and a list
        // of 12 keeps all its entries.
        for (const ListMember& m : kListMembers) {
            std::vector<std::int32_t>& stars = record_.*m.field;
            if (stars.size() < GameSaveData::kLevelsPerCategory)
                stars.resize(GameSaveData::kLevelsPerCategory, 0);
        }
    }

    ByteReader in_;
    std::int32_t rootId_ = 0;
    std::set<std::int32_t> libraryIds_;
    // Kept in file order, which is also the order of the values.
    std::vector<MemberInfo> members_;
    std::map<std::int32_t, ListField> pendingLists_;  // list object id -> the list it fills
    // Starts with the default values, but a decode that succeeds has replaced the flag, all the
    // numbers and all the lists.
    GameSaveData record_;
};

}  // namespace

// The order of these calls is the one SaveFileDecoder::Run reads, so a change to one side needs
// the same change to the other.
std::vector<std::uint8_t> Encode(const GameSaveData& record) {
    ByteWriter out;
    WriteHeader(out);
    WriteLibrary(out);
    WriteClassRecord(out);
    WriteMemberValues(out, record);
    WriteLists(out, record);
    out.Byte(kMessageEnd);
    return out.Take();
}

DecodeResult Decode(std::span<const std::uint8_t> bytes) {
    try {
        // Each call has a decoder of its own, so ids and half-read values of one file never reach
        // the next.
        return {SaveFileDecoder(bytes).Run(), {}};
    } catch (const BadSaveFile& error) {
        return {std::nullopt, error.what()};
    }
}

void AppendLengthPrefix(std::vector<std::uint8_t>& out, std::uint32_t length) {
    // Seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes AC
    // 02, and 0 is a single 00.
    while (length >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(length));
}

std::optional<std::uint32_t> ReadLengthPrefix(std::span<const std::uint8_t> bytes,
                                              std::size_t& offset) {
    // Five groups of seven bits make 35, enough for any 32-bit length; the 64-bit sum keeps the
    // last group's upper bits so that the range check can see them.
    constexpr int kMaxBytes = 5;
    std::uint64_t length = 0;
    for (int i = 0; i < kMaxBytes; ++i) {
        if (offset + i >= bytes.size()) return std::nullopt;
        const std::uint8_t byte = bytes[offset + i];
        length |= std::uint64_t{byte & 0x7Fu} << (7 * i);
        if ((byte & 0x80) == 0) {
            // The largest length accepted is 2147483647, stored as FF FF FF FF 07.
            if (length > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
            // Moved only on success, past the prefix alone; on failure the caller's offset is
            // unchanged.
            offset += i + 1;
            return static_cast<std::uint32_t>(length);
        }
    }
    // Reached when the fifth byte still announces another one.
    return std::nullopt;
}

}  // namespace save_file
