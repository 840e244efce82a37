// The parameters, and the state that the host stores with a project: a version, then their values.

#include "gui/controls/CustomSelector.h"
#include "instrument/HostCall.h"
#include "instrument/Midi.h"
#include "instrument/SynthForm.h"
#include "instrument/TestPlug.h"
#include "runtime/Numbers.h"

#include <objidl.h>

namespace rb {
namespace {

constexpr std::int32_t StateVersion = 1;
// States of this version hold only EngineParamCount values, without prModCoarse.
constexpr std::int32_t VersionWithoutModCoarse = 0;

static_assert(ParamCount <= 32, "a pending move is one bit of 32");
constexpr std::uint32_t BitOf(int param) {
    return 1U << param;
}

/// Answers how many whole values the stream still had.
std::size_t ReadValues(IStream& stream, std::span<std::int32_t> values) {
    ULONG read = 0;
    stream.Read(values.data(), static_cast<ULONG>(values.size_bytes()), &read);
    // A trailing fragment is not counted: 10 bytes read give 10 / 4 = 2 values.
    return std::min(read / sizeof(std::int32_t), values.size());
}

} // namespace

std::int32_t TTestPlug::ProcessParam(std::int32_t index, std::int32_t value, std::int32_t flags) noexcept {
    // An unknown index changes nothing, and the caller gets its value back.
    if (index < 0 || index >= ParamCount)
        return value;
    if (flags & ParamFlagScaled)
        value = Round(static_cast<double>(value) / ScaledParamRange * FParams[index].Max);
    Shielded(L"ProcessParam", [&] {
        if (flags & ParamFlagFromEditor) // The user's own move overtakes one that is still on its way.
            FPendingControls &= ~BitOf(index);
        // Set wins when both flags are given. After a Get, value holds the stored one, so
        // ParamFlagUpdateControl moves the control there.
        if (flags & ParamFlagSet)
            SetParam(index, value);
        else if (flags & ParamFlagGet)
            value = FParams[index].Value;
        if (flags & ParamFlagUpdateControl)
            MoveControl(index, value);
    });
    return value;
}

void TTestPlug::SetParam(int index, std::int32_t value) {
    TParamState& param = FParams[index];
    // Stored as given; only the engine's copy is limited. With a Max of 120, 30 is sent as 0.25
    // and 150 as 1. prModCoarse is no engine parameter and goes out as a MIDI controller instead.
    param.Value = value;
    if (index == prModCoarse)
        SendMidi(ControllerMessage(ccModulation, value));
    else if (const auto engine = FEngine.Use())
        engine->SetParamValue(index, static_cast<float>(std::clamp(value / double(param.Max), 0., 1.)), false, false);
}

void TTestPlug::MoveControl(int index, std::int32_t value) {
    if (GetCurrentThreadId() == FWindowThread) {
        // Drops an older move that is still waiting, which would otherwise put the control back
        // after this one.
        FPendingControls &= ~BitOf(index);
        Editor().ParamControls[index]->SetValueEx(value, false);
        return;
    }
    // Written before the bit is set, so that whoever sees the bit finds a value at least this new.
    FParams[index].ControlValue = value;
    // If parameter 0 moves and then parameter 3, the first call gets 0 back and posts, while the
    // second gets 1 and does not.
    if (FPendingControls.fetch_or(BitOf(index)) == 0) // One message serves all the moves that gather behind it.
        PostToEditor(TSynthEditorForm::WM_MoveControls);
}

void TTestPlug::MovePendingControls() {
    // Reads and clears in one step: a move arriving after this finds 0 and posts a new message, so
    // none is stranded.
    const std::uint32_t pending = FPendingControls.exchange(0);
    for (int i = 0; i < ParamCount; ++i) {
        if (pending & BitOf(i))
            Editor().ParamControls[i]->SetValueEx(FParams[i].ControlValue, false);
    }
}

void TTestPlug::PushAllParams() {
    for (int i = 0; i < ParamCount; ++i)
        ProcessParam(i, FParams[i].Value, ParamFlagSet | ParamFlagUpdateControl);
}

void TTestPlug::ReadEngineParams(bool setDefaults, bool pushAll) {
    // An engine that has died unnoticed still answers, but with values from before its last requests.
    const auto engine = FEngine.Use();
    if (!engine || !engine->Bridge().Connected() || engine->Bridge().PeerProcessExited())
        return;

    // The smaller count protects both sides; parameters that the engine does not have keep their
    // values.
    for (int i = 0; i < std::min(EngineParamCount, engine->ParamCount); ++i) {
        const std::int32_t max = FParams[i].Max;
        // The engine works in fractions: 0.756 with a Max of 100 is rounded to 76.
        FParams[i].Value = std::clamp(Round(engine->GetParamValue(i) * static_cast<float>(max)), 0, max);
        if (setDefaults)
            Editor().ParamControls[i]->SetDefaultValue(FParams[i].Value);
    }
    // Sends the rounded values back, so that the engine, the controls and FParams agree: 0.756
    // turns into 0.76.
    if (pushAll)
        PushAllParams();
}

void TTestPlug::SaveRestoreState(IStream* stream, BOOL save) noexcept {
    ShieldedWithFpuReset(L"SaveRestoreState", [&] { save ? SaveState(*stream) : RestoreState(*stream); });
}

void TTestPlug::SaveState(IStream& stream) const {
    std::array<std::int32_t, ParamCount> values{};
    std::ranges::transform(FParams, values.begin(), [](const TParamState& param) { return param.Value.load(); });
    ULONG written = 0;
    // The version goes first because RestoreState needs it to know how many values follow.
    stream.Write(&StateVersion, sizeof StateVersion, &written);
    stream.Write(values.data(), sizeof values, &written);
}

void TTestPlug::RestoreState(IStream& stream) {
    std::int32_t version = 0;
    // An empty stream leaves the engine and all parameters as they are.
    if (ReadValues(stream, {&version, 1}) == 0)
        return;
    if (const auto engine = FEngine.Use()) {
        engine->SetActive(false);
        engine->SetActive(true);
    }
    if (version > StateVersion)
        return;

    std::array<std::int32_t, ParamCount> values{};
    const bool old = version == VersionWithoutModCoarse;
    // A short stream lowers count, and the parameters beyond it keep their present values.
    const std::size_t count = ReadValues(stream, std::span(values).first(old ? EngineParamCount : ParamCount));
    for (std::size_t i = 0; i < count; ++i)
        FParams[i].Value = values[i];
    // An old state says nothing of this parameter, which would otherwise keep its value from
    // before the restore.
    if (old)
        FParams[prModCoarse].Value = 0;

    // The push must come first, or reading back would overwrite the restored values with the
    // engine's previous ones. The read then makes the restored values the controls' defaults.
    PushAllParams();
    ReadEngineParams(true, true);
}

} // namespace rb
