/*
 * Feeds damaged and contrived files to ReadKivGraph and checks that each is refused for the
 * expected reason. Most cases are the .NET fixture with a few bytes exchanged, so that everything
 * before the change is still valid; others are a bare header followed by hand-written records. The
 * cases are collected in one table, and a single test runs through it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "crosspromo/nrbf/ByteWriter.h"
#include "crosspromo/nrbf/KivGraphReader.h"
#include "tests/crosspromo/KivTestData.h"

namespace kiv::nrbf {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the file anew on each call, so one case's changes cannot reach another. A file that cannot
// be opened gives no bytes, which Patched then reports.
Bytes Fixture() {
    return test::ReadBytes(test::TestData("basic.kiv"));
}

// Gives the characters alone, without a length prefix or terminator.
Bytes AsBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// The fixture with the first occurrence of `from` (at or after `start`) replaced by `to`.
Bytes Patched(Bytes bytes, const Bytes& from, const Bytes& to, std::size_t start = 0) {
    const auto at = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(), from.begin(),
                                from.end());
    // The failure is recorded without stopping, and the bytes are returned as they came. The end
    // iterator must not reach the erase below.
    EXPECT_NE(at, bytes.end()) << "the fixture no longer holds the bytes a case patches";
    if (at == bytes.end()) return bytes;
    // Kept as an offset because erasing invalidates the iterator. The replacement may be longer or
    // shorter than what it replaces.
    const auto offset = at - bytes.begin();
    bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
    bytes.insert(bytes.begin() + offset, to.begin(), to.end());
    return bytes;
}

// The 17 bytes that open a stream: record type 0, root id 1, header id -1, then major version 1
// and minor version 0, each number a little-endian int32.
Bytes Header() {
    ByteWriter out;
    out.WriteByte(0);
    out.WriteInt32(1);
    out.WriteInt32(-1);
    out.WriteInt32(1);
    out.WriteInt32(0);
    return out.TakeBytes();
}

Bytes Joined(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The length is stored seven bits to a byte, lowest first. Four bytes of 0xff give 28 set bits and
// 0x07 adds three, making 2147483647, while a single character follows. Memory must not be
// reserved on the strength of that number.
Bytes HugeStringLength() {
    // A string record claiming 2 GiB in a file of a few bytes.
    return Joined(Header(), {0x06, 0x05, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x07, 'x', 0x0b});
}

Bytes NullRunBomb() {
    // Arrays of 100 000 nulls cost ten bytes each.
    ByteWriter out;
    // Ids 2 to 39 make 38 arrays, 3.8 million elements in all, from less than 600 bytes of file.
    // Record 17 is a string array with its id and length, and record 14 is a run of nulls that
    // fills it.
    for (int id = 2; id < 40; ++id) {
        out.WriteByte(17);
        out.WriteInt32(id);
        out.WriteInt32(100'000);
        out.WriteByte(14);
        out.WriteInt32(100'000);
    }
    // Record 11 ends the message, so the stream is complete and the element count is what remains
    // to object to.
    out.WriteByte(11);
    return Joined(Header(), out.Bytes());
}

Bytes DeepNesting() {
    // The root's class record, then its first member as a record of the same class in place, again and
    // again.
    Bytes bytes = Fixture();
    // A reference to object 3, where the root's first member value stands. Cutting here leaves the
    // reader waiting for that value.
    const Bytes firstMember = {0x09, 0x03, 0, 0, 0};
    bytes.erase(std::search(bytes.begin(), bytes.end(), firstMember.begin(), firstMember.end()), bytes.end());
    ByteWriter out;
    // Each record 1 has an id of its own and borrows the layout of object 1, so its first member
    // is the next record. That makes 200 000 levels, enough to exhaust the stack of a reader that
    // recursed without a limit.
    for (int id = 100; id < 200'100; ++id) {
        out.WriteByte(1);
        out.WriteInt32(id);
        out.WriteInt32(1);
    }
    return Joined(bytes, out.Bytes());
}

Bytes NullGameListEntry() {
    // The unused fourth slot of the catalogue's array as a null, and the list's size taking it in.
    const Bytes defaultEntry = {0x01, 0xcc, 0xff, 0xff, 0xff, 0xdb, 0xff, 0xff, 0xff,
                                0x0a, 0x0a, 0x0a, 0x0a, 0x00, 0x00, 0x00, 0x00};
    // The 17 bytes are a class record with id -52 and the layout of object -37, four null strings
    // and a zero int32. One null record, 0x0a, takes their place.
    const Bytes withNull = Patched(Fixture(), defaultEntry, {0x0a});
    // The list's reference to array 32 is followed by its size. Raising 3 to 4 makes the null an
    // entry; otherwise it would lie past the list's end.
    return Patched(withNull, {0x09, 0x20, 0, 0, 0, 3, 0, 0, 0}, {0x09, 0x20, 0, 0, 0, 4, 0, 0, 0});
}

struct HostileCase {
    // Names the case in failure messages, since the whole table runs in one test.
    const char* what;
    Bytes bytes;
    const char* reason;  // a part of the reason given
};

// Exchanged names have the same length as the originals, so the length prefix before them stays
// right and the name itself is what gets refused. Numbers are little-endian: ff ff ff 7f as an
// array length is 2147483647.
std::vector<HostileCase> HostileCases() {
    const Bytes listOfStrings = AsBytes("List`1[[System.String");
    return {
        {"an unknown class", Patched(Fixture(), AsBytes("KIV.KIV_Data"), AsBytes("KIV.KIV_Evil")),
         "not part"},
        {"the classes from another library",
         Patched(Fixture(), AsBytes("Version=0.0.0.0"), AsBytes("Version=9.0.0.0")), "library"},
        {"a member renamed", Patched(Fixture(), AsBytes("bundleID"), AsBytes("bundleXX")),
         "expected members"},
        {"a string list of another element type",
         Patched(Fixture(), listOfStrings, AsBytes("List`1[[System.Object")), "expected members"},
        {"a huge string length", HugeStringLength(), "longer than allowed"},
        {"a huge array length",
         Patched(Fixture(), {0x11, 0x21, 0, 0, 0, 4, 0, 0, 0}, {0x11, 0x21, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f}),
         "out of bounds"},
        {"arrays that are mostly runs of nulls", NullRunBomb(), "more elements than allowed"},
        {"the root referring to itself", Patched(Fixture(), {0x09, 0x03, 0, 0, 0}, {0x09, 0x01, 0, 0, 0}),
         "remoteSettings_KIV is a KIV.KIV_Data"},
        {"a list holding itself as its array",
         Patched(Fixture(), {0x09, 0x21, 0, 0, 0}, {0x09, 0x1c, 0, 0, 0}), "wrong kind"},
        {"a reference to nothing", Patched(Fixture(), {0x09, 0x04, 0, 0, 0}, {0x09, 0x44, 0x44, 0, 0}),
         "missing object"},
        {"records nested in place without end", DeepNesting(), "nested too deeply"},
        {"an id used twice", Patched(Fixture(), {0x06, 0x08, 0, 0, 0}, {0x06, 0x07, 0, 0, 0}), "used twice"},
        {"a list longer than its array",
         Patched(Fixture(), {0x09, 0x21, 0, 0, 0, 3, 0, 0, 0}, {0x09, 0x21, 0, 0, 0, 9, 0, 0, 0}),
         "size outside"},
        {"a root of another class", Patched(Fixture(), {0, 1, 0, 0, 0}, {0, 3, 0, 0, 0}), "the root is a"},
        {"a game-list entry that is null", NullGameListEntry(), "null but is a value type"},
        {"a record of a type the file never holds", Joined(Header(), {21, 0, 0, 0, 0, 0x0b}), "not expected"},
        {"a null run longer than its array", Patched(Fixture(), {0x0d, 0x03}, {0x0d, 0x04}), "does not fit"},
        {"another format version",
         Patched(Fixture(), {0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0}, {0xff, 0xff, 0xff, 0xff, 2, 0, 0, 0}),
         "version"},
        {"text that is not a settings file", AsBytes("{\"remoteSettings_KIV\": {}}"), "serialization header"},
        {"nothing", {}, "ends early"},
    };
}

TEST(KivGraphReader, RefusesHostileFilesWithAReason) {
    for (const HostileCase& hostile : HostileCases()) {
        const GraphReadResult read = ReadKivGraph(hostile.bytes);
        EXPECT_FALSE(read.graph) << hostile.what;
        // Matching the reason shows that the intended check refused the file, and not some earlier
        // one that stumbled over the patch.
        EXPECT_NE(read.error.find(hostile.reason), std::string::npos) << hostile.what << ": " << read.error;
    }
}

}  // namespace
}  // namespace kiv::nrbf
