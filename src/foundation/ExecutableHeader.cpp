#include "foundation/ExecutableHeader.h"

#include "runtime/ByteReader.h"
#include "runtime/Exceptions.h"

#include <cstddef>

namespace rb {
namespace {

constexpr std::uint16_t DosSignature = 0x5A4D; // "MZ"
constexpr std::uint16_t LeSignature = 0x454C;
constexpr std::uint16_t NeSignature = 0x454E;
constexpr std::uint16_t PeSignature = 0x4550;

struct TDosHeader {
    std::uint16_t Signature;
    std::uint16_t LastPageBytes;
    std::uint16_t PageCount;
    std::uint16_t Unused1[9];
    std::uint16_t RelocationOffset;
    std::uint16_t Unused2[17];
    std::uint32_t NewHeaderOffset;
};
static_assert(sizeof(TDosHeader) == 64 && offsetof(TDosHeader, RelocationOffset) == 0x18 &&
              offsetof(TDosHeader, NewHeaderOffset) == 0x3C);

struct TNeHeaderStart {
    std::uint16_t Unused[6];
    std::uint16_t ModuleFlags;
};
static_assert(sizeof(TNeHeaderStart) == 14);

/// The signature and the COFF file header.
struct TPeHeader {
    std::uint32_t Signature;
    std::uint16_t Machine;
    std::uint16_t Unused[8];
    std::uint16_t Characteristics;
};
static_assert(sizeof(TPeHeader) == 24 && offsetof(TPeHeader, Characteristics) == 22);

constexpr std::uint16_t NeLibraryFlag = 0x8000;
constexpr std::uint16_t PeDllFlag = 0x2000;

constexpr std::uint16_t MachineI386 = 0x014C;
constexpr std::uint16_t MachineIa64 = 0x0200;
constexpr std::uint16_t MachineAmd64 = 0x8664;

TMachineKind MachineKindOf(const TPeHeader& header) {
    if (header.Machine == MachineI386)
        return TMachineKind::Bits32;
    return header.Machine == MachineAmd64 || header.Machine == MachineIa64 ? TMachineKind::Bits64
                                                                           : TMachineKind::Unknown;
}

bool IsSoundDosHeader(const TDosHeader& header, std::int64_t fileSize) {
    constexpr int PageSize = 512;
    const bool lastPageIsPartial = header.LastPageBytes > 0 && header.PageCount > 0;
    const int imageLength = (header.PageCount - (lastPageIsPartial ? 1 : 0)) * PageSize + header.LastPageBytes;
    return header.Signature == DosSignature && imageLength <= fileSize && header.RelocationOffset <= imageLength;
}

TExecutableKind ClassifyNe(TByteReader& reader) {
    if (!reader.Has(sizeof(TNeHeaderStart) + 1))
        return ekDos;
    return reader.Read<TNeHeaderStart>().ModuleFlags & NeLibraryFlag ? ekNELibrary : ekNEExe;
}

TExecutableKind ClassifyPe(TByteReader& reader) {
    if (!reader.Has(sizeof(TPeHeader)))
        return ekDos;
    const auto header = reader.Read<TPeHeader>();
    const bool isDll = header.Characteristics & PeDllFlag;
    switch (MachineKindOf(header)) {
    case TMachineKind::Bits32:
        return isDll ? ekDll32 : ekExe32;
    case TMachineKind::Bits64:
        return isDll ? ekDll64 : ekExe64;
    default:
        return ekDos;
    }
}

TExecutableKind ClassifyNewHeader(TByteReader& reader, std::uint32_t offset) {
    reader.Seek(offset);
    const auto signature = reader.Read<std::uint16_t>();
    reader.Seek(offset);
    switch (signature) {
    case LeSignature:
        return ekLE;
    case NeSignature:
        return ClassifyNe(reader);
    case PeSignature:
        return ClassifyPe(reader);
    default:
        return ekDos;
    }
}

} // namespace

TExecutableKind DetectExecutableKind(std::span<const std::uint8_t> file) {
    TByteReader reader(file);
    if (!reader.Has(sizeof(TDosHeader)))
        return ekNone;
    const auto dos = reader.Read<TDosHeader>();
    if (!IsSoundDosHeader(dos, reader.Size()))
        return ekNone;
    try {
        return reader.AtEnd() ? ekDos : ClassifyNewHeader(reader, dos.NewHeaderOffset);
    } catch (const EReadError&) {
        return ekUnreadable;
    }
}

TMachineKind DetectMachineKind(std::span<const std::uint8_t> file) {
    try {
        TByteReader reader(file);
        const auto dos = reader.Read<TDosHeader>();
        reader.Seek(dos.NewHeaderOffset);
        const auto pe = reader.Read<TPeHeader>();
        return dos.Signature == DosSignature && pe.Signature == PeSignature ? MachineKindOf(pe) : TMachineKind::Unknown;
    } catch (const EReadError&) {
        return TMachineKind::Unknown;
    }
}

TBitSize MachineKindToBitSize(TMachineKind kind) {
    if (kind == TMachineKind::Bits32)
        return bit32;
    return kind == TMachineKind::Bits64 ? bit64 : bitUnknown;
}

} // namespace rb
