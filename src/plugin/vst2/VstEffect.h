#pragma once

#include "plugin/model/PluginRecords.h"
#include "plugin/vst2/Vst2Abi.h"
#include "runtime/ByteReader.h"

#include <string>
#include <vector>

namespace rb {

/// The way to call a VST 2 plugin without trusting it: its counts are kept within reason, its texts and chunks are
/// copied within bounds, and a crash in it is raised as EExternalFault. Without a record every call answers 0.
class TVstEffect {
public:
    TVstEffect() = default;
    explicit TVstEffect(AEffect* record) : FRecord(record) {}

    explicit operator bool() const { return FRecord != nullptr; }
    AEffect* Record() const { return FRecord; }

    int ParamCount() const;
    int ProgramCount() const;
    int InputCount() const;
    int OutputCount() const;
    bool HasFlag(std::int32_t flag) const { return FRecord && (FRecord->flags & flag) != 0; }

    std::intptr_t Dispatch(std::int32_t opcode, std::int32_t index = 0, std::intptr_t value = 0, void* data = nullptr,
                           float option = 0) const;
    /// Positive for yes, negative for no, and 0 when the plugin does not know.
    std::intptr_t CanDo(std::string feature) const;

    struct TTextAnswer {
        std::intptr_t Result;
        std::wstring Text;
    };
    /// For an opcode that fills a text buffer.
    TTextAnswer AskText(std::int32_t opcode, std::int32_t index = 0, std::intptr_t value = 0) const;

    /// A copy, which stays good whatever the plugin does next. Empty when the plugin gives none.
    TBytes GetChunk(TVstChunkScope scope) const;
    /// An empty chunk is not passed on.
    void SetChunk(TVstChunkScope scope, TBytes chunk) const;

    // A parameter that the plugin does not have reads as 0 and cannot be set.
    float GetParameter(int index) const;
    void SetParameter(int index, float value) const;

    void Process(bool replacing, float** inputs, float** outputs, int frames) const;

    /// The plugin's pins, with the two of each stereo pair merged into one bus.
    std::vector<TPluginBus> ReadVstPinProperties(bool inputs) const;

private:
    AEffect* FRecord = nullptr;
};

/// Copies bytes that a plugin points to, and raises EExternalFault when it has claimed more than there are.
TBytes CopyPluginBytes(const void* bytes, std::size_t size);

} // namespace rb
