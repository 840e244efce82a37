// The far end of TBareRoundTrip: answers the first named event with the second until it is ended.

#include "runtime/Sync.h"

int wmain(int count, wchar_t** arguments) {
    if (count != 3)
        return 1;
    const rb::TEvent there(rb::TResetMode::Automatic, arguments[1]);
    const rb::TEvent back(rb::TResetMode::Automatic, arguments[2]);
    while (there.Wait())
        back.Set();
    return 0;
}
