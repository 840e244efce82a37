#pragma once

#include <cstdint>
#include <span>

// Tells from its headers what kind of module a file holds, without loading it.

namespace rb {

enum TExecutableKind : std::uint8_t {
    ekNone,       ///< Missing, or without a sound DOS header.
    ekUnreadable, ///< Cannot be opened, or its header points beyond its end.
    ekDos,        ///< A DOS header, and nothing known after it.
    ekExe64,
    ekExe32,
    ekNEExe,
    ekDll64,
    ekDll32,
    ekNELibrary,
    ekLE,
};

enum TBitSize : std::uint8_t { bitUnknown, bit16, bit32, bit64 };

enum class TMachineKind : std::uint8_t { Unknown, Bits32, Bits64 };

/// `file` is the whole file.
TExecutableKind DetectExecutableKind(std::span<const std::uint8_t> file);

/// The machine of a PE image. Unlike DetectExecutableKind it ignores the sizes in the DOS header, as Windows does.
TMachineKind DetectMachineKind(std::span<const std::uint8_t> file);

TBitSize MachineKindToBitSize(TMachineKind kind);

} // namespace rb
