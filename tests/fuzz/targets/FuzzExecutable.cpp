#include "Harness.h"

#include "foundation/ExecutableHeader.h"

void rb::Fuzz(TByteSpan input) {
    const TExecutableKind kind = DetectExecutableKind(input);
    const TMachineKind machine = DetectMachineKind(input);
    Require(kind != ekDll64 || machine != TMachineKind::Bits32);
}
