#include "Harness.h"

#include "plugin/state/Vst3State.h"

void rb::Fuzz(TByteSpan input) {
    TMemoryStream source(input), copy;
    const TVst3State state = ReadVst3State(source);
    WriteVst3State(copy, state);
    copy.SetPosition(0);
    const TVst3State again = ReadVst3State(copy);
    Require(again.Component == state.Component && again.Controller == state.Controller);
}
