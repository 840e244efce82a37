#pragma once

#include "runtime/Handles.h"
#include "runtime/Stream.h"

namespace rb {

enum class TFileMode {
    Read,       ///< Others may read meanwhile.
    ReadShared, ///< Others may read and write meanwhile.
    Create,     ///< A new, empty file in place of any old one.
};

/// An open file. Raises EFOpenError or EFCreateError, naming the file and the reason, when it cannot be opened.
class TFileStream : public TStream {
public:
    TFileStream(const std::wstring& path, TFileMode mode);

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;

    HANDLE Handle() const { return FFile.get(); }

private:
    TKernelHandle FFile;
};

} // namespace rb
