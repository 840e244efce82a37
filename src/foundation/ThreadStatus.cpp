#include "foundation/ThreadStatus.h"

#include "runtime/System.h"

#include <forward_list>
#include <mutex>

namespace rb {
namespace {

// A thread_local object would be destroyed when its thread ends, and the host's threads outlive our library.
// So the records belong to this module, and each thread only points at its own.
DWORD StatusSlot = TLS_OUT_OF_INDEXES;
std::forward_list<TThreadStatus> Records;
std::mutex RecordsLock;

TThreadStatus* FindThreadStatus() {
    return static_cast<TThreadStatus*>(TlsGetValue(StatusSlot));
}

} // namespace

TThreadStatus& ThreadStatus() {
    if (TThreadStatus* const status = FindThreadStatus())
        return *status;
    const std::lock_guard lock(RecordsLock);
    TThreadStatus& status = Records.emplace_front();
    TlsSetValue(StatusSlot, &status);
    return status;
}

void ReportThreadStatus(TObject* sender, std::wstring_view text, std::int32_t position, std::uint32_t total) {
    TThreadStatus* const status = FindThreadStatus();
    if (!status || !status->Callback)
        return;
    status->Text = text;
    status->Callback(sender, position, total);
}

void InitThreadStatus() {
    StatusSlot = TlsAlloc();
    if (StatusSlot == TLS_OUT_OF_INDEXES)
        RaiseLastOSError(L"Cannot reserve thread-local storage");
}

void DoneThreadStatus() {
    TlsFree(StatusSlot);
    StatusSlot = TLS_OUT_OF_INDEXES;
    Records.clear();
}

} // namespace rb
