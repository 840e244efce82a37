#pragma once

#include "host/Instrument.h"
#include "host/program/ConsoleHost.h"

namespace host {

/// Shows the editor above a hint line and plays the instrument from the computer keyboard, until the window is closed.
void RunLiveSession(TConsoleHost& host, TInstrument& instrument);

} // namespace host
