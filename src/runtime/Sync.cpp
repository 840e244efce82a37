/*
 * Creates the Windows event behind a TEvent and raises EOSError if that fails.
 */
#include "runtime/Sync.h"

#include "runtime/System.h"

namespace rb {

TEvent::TEvent(TResetMode mode, const wchar_t* name)
    : FEvent(CreateEventW(nullptr, mode == TResetMode::Manual, FALSE, name)) {
    if (!FEvent)
        RaiseLastOSError(L"Cannot create an event");
}

} // namespace rb
