#pragma once

#include "runtime/ByteReader.h"
#include "runtime/Object.h"

namespace rb {

enum TSeekOrigin : std::uint8_t { soBeginning, soCurrent, soEnd };

/// A sequence of bytes with a position. Read and Write answer how much they moved; the other operations raise
/// EReadError or EWriteError unless they move everything.
class TStream : public TObject {
public:
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    /// Answers the new position. It may lie past the end, but a seek before the start moves nothing.
    virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;
    virtual std::int64_t Size();

    std::int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(std::int64_t position) { Seek(position, soBeginning); }
    std::int64_t Remaining() { return std::max<std::int64_t>(Size() - Position(), 0); }

    void ReadBuffer(void* buffer, std::int64_t count);
    void WriteBuffer(const void* buffer, std::int64_t count);

    /// Checks the count against what is left before it allocates.
    TBytes ReadBytes(std::int64_t count);
    TBytes ReadToEnd() { return ReadBytes(Remaining()); }
    void WriteBytes(TByteSpan bytes) { WriteBuffer(bytes.data(), std::ssize(bytes)); }

    /// Runs a parser over the rest of the stream, and leaves the position after what it has read.
    /// Its result must not point into the bytes.
    template <typename Parser>
    auto Parse(Parser parser) {
        const TBytes bytes = ReadToEnd();
        TByteReader reader(bytes);
        auto result = parser(reader);
        Seek(-reader.Remaining(), soCurrent);
        return result;
    }

    /// A little-endian number or a pinned record.
    template <typename Value>
    requires std::is_trivially_copyable_v<Value> Value ReadValue() {
        Value value;
        ReadBuffer(&value, sizeof value);
        return value;
    }
    template <typename Value>
    void WriteValue(const std::type_identity_t<Value>& value) {
        WriteBytes(BytesOf(value));
    }
};

/// A stream in memory that grows as it is written. A gap left by seeking past the end reads as zeros.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(TByteSpan bytes) : FBytes(bytes.begin(), bytes.end()) {}

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() override { return std::ssize(FBytes); }

    /// Valid until the stream grows.
    std::uint8_t* Memory() { return FBytes.data(); }
    const TBytes& Bytes() const { return FBytes; }

    /// Cuts or extends the stream; a position past the new end moves to it.
    void SetSize(std::int64_t size);
    void Clear() { SetSize(0); }

private:
    TBytes FBytes;
    std::int64_t FPosition = 0;
};

} // namespace rb
