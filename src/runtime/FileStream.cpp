/*
 * Puts the stream interface over one Win32 file handle. The constructor opens the file or raises,
 * so a finished object has a handle; reads, writes and seeks then share that handle's file
 * position. A failed transfer is reported as 0 bytes, not raised.
 */
#include "runtime/FileStream.h"

#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/System.h"

namespace rb {
namespace {

// ReadFile and WriteFile take a 32-bit count: a request for 5,000,000,000 bytes is cut to
// 4,294,967,295, and the result tells the caller how far it got. A negative count becomes 0.
DWORD TransferSize(std::int64_t count) {
    return static_cast<DWORD>(std::clamp<std::int64_t>(count, 0, MAXDWORD));
}

} // namespace

TFileStream::TFileStream(const std::wstring& path, TFileMode mode) {
    const bool create = mode == TFileMode::Create;
    const DWORD access = GENERIC_READ | (create ? GENERIC_WRITE : 0);
    const DWORD sharing = create ? 0 : FILE_SHARE_READ | (mode == TFileMode::ReadShared ? FILE_SHARE_WRITE : 0);
    FFile.reset(ValidOrNull(CreateFileW(path.c_str(), access, sharing, nullptr, create ? CREATE_ALWAYS : OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr)));
    if (FFile)
        return;
    // Read before Format or another call can overwrite the thread's last error.
    const std::wstring reason = SysErrorMessage(GetLastError());
    if (create)
        throw EFCreateError(Format(L"Cannot create file \"%s\". %s", path, reason));
    throw EFOpenError(Format(L"Cannot open file \"%s\". %s", path, reason));
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count) {
    DWORD moved = 0;
    return ReadFile(Handle(), buffer, TransferSize(count), &moved, nullptr) ? moved : 0;
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count) {
    DWORD moved = 0;
    return WriteFile(Handle(), buffer, TransferSize(count), &moved, nullptr) ? moved : 0;
}

std::int64_t TFileStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    static_assert(soBeginning == FILE_BEGIN && soCurrent == FILE_CURRENT && soEnd == FILE_END);
    LARGE_INTEGER position{};
    // If the move fails, a move by 0 from the current place fetches the unchanged position for the
    // answer.
    if (!SetFilePointerEx(Handle(), LARGE_INTEGER{.QuadPart = offset}, &position, origin))
        SetFilePointerEx(Handle(), LARGE_INTEGER{}, &position, FILE_CURRENT);
    return position.QuadPart;
}

} // namespace rb
