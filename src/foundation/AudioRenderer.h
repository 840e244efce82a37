#pragma once

namespace rb {

/// Holds the sample rate at which the host runs a plugin instance. Used on the thread of the host's dispatcher.
class TAudioRenderer {
public:
    static constexpr int DefaultSampleRate = 44100;

    /// Starts at the rate of `source`, when there is one.
    explicit TAudioRenderer(const TAudioRenderer* source = nullptr)
        : FSampleRate(source ? source->SampleRate() : DefaultSampleRate) {}
    virtual ~TAudioRenderer() = default;

    /// In hertz.
    int SampleRate() const { return FSampleRate; }
    virtual void SetSampleRate(int rate) { FSampleRate = rate; }

private:
    int FSampleRate;
};

} // namespace rb
