#include "plugin/model/PinBuffers.h"

#include <algorithm>

namespace rb {

float** TPinBuffers::Complete(std::span<float* const> given, int pinCount, int samples) {
    // A plugin may advance the pointers that it is handed, so it gets a copy of the list.
    FBuffers.assign(given.begin(), given.end());
    const std::size_t missing = std::max<std::ptrdiff_t>(pinCount - std::ssize(given), 0);
    FSilence.assign(missing * samples, 0.0f);
    for (std::size_t pin = 0; pin < missing; ++pin)
        FBuffers.push_back(FSilence.data() + pin * samples);

    // Some plugins fetch the first buffer's address even when they have no pin.
    if (FBuffers.empty())
        FBuffers.push_back(nullptr);
    return FBuffers.data();
}

} // namespace rb
