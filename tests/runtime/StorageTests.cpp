/*
 * Pins down how the byte reader, the streams, the file helpers and the registry wrapper behave at
 * their limits: sizes out of range, positions past the end, names that cannot be opened and keys
 * that are gone. Most checks depend on the state left by those before them, so their order
 * matters.
 */
#include "runtime/Exceptions.h"
#include "runtime/FileStream.h"
#include "runtime/Files.h"
#include "support/PrivateRegistry.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(ByteReader, RefusesHostileSizesAndStaysPut) {
    const TBytes bytes{1, 2, 'a', 0, 'b', 9};
    TByteReader reader(bytes);
    // Takes two of the six bytes, so every size below is tried from position 2.
    EXPECT_EQ(reader.ReadBigEndian<std::uint16_t>(), 0x0102);
    // 7 is one more than the whole buffer, and INT64_MAX would overflow if it were added to the
    // position.
    for (const std::int64_t size : {std::int64_t{-1}, std::int64_t{7}, INT64_MAX, INT64_MIN}) {
        EXPECT_THROW(reader.Take(size), EReadError);
        EXPECT_THROW(reader.Seek(size), EReadError);
        EXPECT_THROW(reader.ReadUtf16(size), EReadError);
        EXPECT_FALSE(reader.Has(size, 4));
    }
    // Text ends at the zero, yet all three bytes are consumed, which leaves just the 9.
    EXPECT_EQ(reader.ReadText(3), "a");
    // Two bytes are wanted and one is left; the failure must not consume it, as the next read
    // shows.
    EXPECT_THROW(reader.Read<std::uint16_t>(), EReadError);
    EXPECT_EQ(reader.Read<std::uint8_t>(), 9);
}

TEST(Streams, MemoryAndFilesBehaveAlike) {
    const TTempFolder folder;
    TMemoryStream memory;
    TFileStream file(folder.Path(L"\u0444\u0430\u0439\u043B"), TFileMode::Create);
    for (TStream* stream : std::initializer_list<TStream*>{&memory, &file}) {
        stream->WriteValue<std::uint16_t>(0x0201);
        // Two past the end of two bytes is position 4. The write there fills bytes 2 and 3 with
        // zeros.
        EXPECT_EQ(stream->Seek(2, soEnd), 4);
        stream->WriteValue<std::uint8_t>(5);
        // 5 - 6 would be negative, so the position stays at 5.
        EXPECT_EQ(stream->Seek(-6, soCurrent), 5);

        stream->SetPosition(0);
        EXPECT_THROW(stream->ReadBytes(INT64_MAX), EReadError);
        EXPECT_EQ(stream->ReadToEnd(), (TBytes{1, 2, 0, 0, 5}));

        std::uint32_t value = 0;
        stream->SetPosition(3);
        // From position 3 of 5, a read of four bytes delivers two and reports that.
        EXPECT_EQ(stream->Read(&value, sizeof value), 2);
        EXPECT_THROW(stream->ReadValue<std::uint8_t>(), EReadError);
    }
}

TEST(Files, FailuresNameTheFile) {
    const TTempFolder folder;
    const std::wstring file = folder.Write(L"a\\b\\file", "abc");
    // A file stands where a folder would be needed.
    EXPECT_FALSE(ForceDirectories(file + L"\\below"));
    EXPECT_FALSE(ForceDirectories(L""));
    // Here "a" is a folder, made along with the file above, so it can't be created as a file.
    EXPECT_THROW(WriteAllBytes(folder.Path(L"a"), {}), EFCreateError);
    try {
        ReadAllBytes(folder.Path(L"missing.bmp"));
        FAIL();
    } catch (const EFOpenError& error) {
        EXPECT_NE(error.Message().find(L"missing.bmp"), std::wstring::npos);
    }
}

TEST(Registry, ValuesRoundTripAndMissingOnesReadAsNothing) {
    const TPrivateRegistry registry;
    const auto key = TRegistryKey::Create(HKEY_CURRENT_USER, L"A\\B");
    const std::wstring longText(1000, L'\u0416');
    key.WriteString(L"text", longText);
    key.WriteString(L"digits", L"-12");
    key.WriteInteger(L"number", -7);

    EXPECT_EQ(key.ReadString(L"text"), longText);
    // A text of digits reads as a number, but a number does not read as a text.
    EXPECT_EQ(key.ReadInteger(L"digits"), -12);
    EXPECT_EQ(key.ReadInteger(L"number"), -7);
    EXPECT_EQ(key.ReadString(L"number"), std::nullopt);
    EXPECT_EQ(key.ValueNames().size(), 3u);

    const auto parent = TRegistryKey::Create(HKEY_CURRENT_USER, L"A");
    // An empty name is refused, and the next line shows that B is still there.
    EXPECT_FALSE(parent.DeleteKey(L""));
    EXPECT_TRUE(parent.DeleteKey(L"B"));
    // Opening a missing key does not throw; reads from it find nothing, and writing is what fails.
    const auto missing = TRegistryKey::Open(HKEY_CURRENT_USER, L"A\\B");
    EXPECT_EQ(missing.ReadInteger(L"number"), std::nullopt);
    EXPECT_TRUE(missing.KeyNames().empty());
    EXPECT_THROW(missing.WriteInteger(L"number", 1), ERegistryException);
}

} // namespace
} // namespace rb
