#pragma once

#include <span>
#include <vector>

namespace rb {

/// A plugin uses as many buffers as it has pins, however many its owner has connected.
/// It keeps its memory, so it stops allocating once it has seen its largest block.
class TPinBuffers {
public:
    /// At least `pinCount` buffers: the given ones, then silent ones of `samples` each.
    float** Complete(std::span<float* const> given, int pinCount, int samples);

private:
    std::vector<float*> FBuffers;
    std::vector<float> FSilence;
};

} // namespace rb
