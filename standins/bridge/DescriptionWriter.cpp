/*
 * Publishes what the plugin is and its current state in a description shared across the bridge.
 * Describe reads the requested parts from the plugin into cached lists, WriteTables lays these out
 * behind the header, WriteIdentity fills in the header's fixed fields, and UpdateValues then
 * brings parameter values, program and latency up to date. UpdateValues relies on the lists and
 * tables of an earlier Describe. Key names are written only by DescribeKeyNames, which Describe
 * does not call.
 */
#include "bridge/DescriptionWriter.h"

namespace rb {
namespace {

/// One of the description's tables, whatever its records are.
struct TTable {
    // Forgets the record type so that tables of different records fit in one array. Bytes only
    // borrows the vector's memory, so the vector must not change while the table is in use.
    template <typename Record>
    TTable(std::int32_t TDescriptionHeader::*countField, const std::vector<Record>& records)
        : CountField(countField), Count(static_cast<std::int32_t>(records.size())),
          Bytes(reinterpret_cast<const std::uint8_t*>(records.data()), records.size() * sizeof(Record)) {}

    std::int32_t TDescriptionHeader::*CountField;
    std::int32_t Count;
    std::span<const std::uint8_t> Bytes;
};

/// Also for a value that is not a number.
bool SameBits(float a, float b) {
    // With ==, a NaN would differ from itself and its parameter would be rewritten on every
    // update. In return, 0.0 and -0.0 count as different.
    return std::bit_cast<std::int32_t>(a) == std::bit_cast<std::int32_t>(b);
}

} // namespace

// Whichever parts are read anew, all tables are written again from the lists, because a table that
// changes its length moves those behind it. False means that the share could not be had, and
// nothing was written.
bool TDescriptionWriter::Describe(std::uint32_t parts) {
    if (parts & RefreshParams)
        ReadParams();
    if (parts & RefreshPrograms)
        ReadPrograms();
    if (parts & RefreshAudioBuses) {
        FAudioInputs = FPlugin.InputBuses;
        FAudioOutputs = FPlugin.OutputBuses;
    }
    if (parts & RefreshEventBuses) {
        FEventInputs = FPlugin.EventInputBuses;
        FEventOutputs = FPlugin.EventOutputBuses;
    }
    if (!WriteTables())
        return false;
    WriteIdentity();
    UpdateValues();
    return true;
}

void TDescriptionWriter::ReadParams() {
    // A negative count is taken as none. The list must have its full size before ReadValue indexes
    // it.
    FParams.resize(std::max(FPlugin.ParamCount, 0));
    for (int index = 0; index < std::ssize(FParams); ++index) {
        FillTextField(FParams[index].Name, FPlugin.GetParamName(index));
        ReadValue(index, FPlugin.GetParamValue(index));
    }
}

void TDescriptionWriter::ReadValue(int index, float value) {
    TParamRecord& param = FParams[index];
    param.Value = value;
    FillTextField(param.Display, FPlugin.GetParamDisplay(index, false));
    FillTextField(param.Label, FPlugin.GetParamLabel(index));
}

void TDescriptionWriter::ReadPrograms() {
    FPrograms.resize(std::max(FPlugin.ProgramCount, 0));
    for (int index = 0; index < std::ssize(FPrograms); ++index)
        FillTextField(FPrograms[index].Name, FPlugin.GetProgramName(index));
}

bool TDescriptionWriter::WriteTables() {
    // The order here is the order in the share, without gaps: with 2 parameters, the programs
    // start two parameter records after the header.
    const TTable tables[] = {
        {&TDescriptionHeader::ParamCount, FParams},           {&TDescriptionHeader::ProgramCount, FPrograms},
        {&TDescriptionHeader::AudioInputCount, FAudioInputs}, {&TDescriptionHeader::AudioOutputCount, FAudioOutputs},
        {&TDescriptionHeader::EventInputCount, FEventInputs}, {&TDescriptionHeader::EventOutputCount, FEventOutputs},
    };
    std::int64_t size = sizeof(TDescriptionHeader);
    for (const TTable& table : tables)
        size += std::ssize(table.Bytes);

    const TSharedView share = FBridge.ViewOfAtLeast(DescriptionShare, size, true);
    auto* const header = share.As<TDescriptionHeader>();
    if (!header)
        return false;
    std::uint8_t* next = share.Base() + sizeof(TDescriptionHeader);
    for (const TTable& table : tables) {
        // The copy returns the end of what it wrote, which is where the next table starts.
        next = std::ranges::copy(table.Bytes, next).out;
        header->*table.CountField = table.Count;
    }
    return true;
}

void TDescriptionWriter::WriteIdentity() {
    const TPluginDescription description = FBridge.Description();
    TDescriptionHeader* const header = description.Header();
    if (!header)
        return;
    FillTextField(header->Name, FPlugin.Name);
    FillTextField(header->Vendor, FPlugin.Vendor);
    FillTextField(header->VendorUrl, FPlugin.VendorUrl);
    FillTextField(header->VendorEmail, FPlugin.VendorEmail);
    FillTextField(header->Version, FPlugin.GetVersionText());
    FillTextField(header->Category, FPlugin.GetCategoryText());
    header->ClassID = FPlugin.ClassID;
    header->UniqueID = FPlugin.GetUniqueID();
    header->Caps = FPlugin.Caps;
    // An editor counts only when this program can show it.
    const bool hasEditor = FPlugin.HasEditor && FPlugin.EditorCount() > 0;
    header->Traits = (hasEditor ? TraitHasEditor : 0) | (FPlugin.WantsMidi ? TraitWantsMidi : 0) |
                     (FPlugin.IsEffect ? TraitIsEffect : 0) | (FPlugin.IsInstrument ? TraitIsInstrument : 0);
}

// The names have a fixed place in the header, so writing them moves no table. Without a header the
// loop does not run at all.
void TDescriptionWriter::DescribeKeyNames() {
    const TPluginDescription description = FBridge.Description();
    for (int key = 0; description.Header() && key < MidiKeyCount; ++key)
        FillTextField(description.Header()->KeyNames[key], FPlugin.GetMidiKeyName(key));
}

void TDescriptionWriter::UpdateValues() {
    const TPluginDescription description = FBridge.Description();
    // The plugin may have changed its parameter count since the lists were read. With 10 cached,
    // 10 shared and 8 now, only 8 are updated; added ones wait for a Describe with RefreshParams.
    const auto count =
        std::min<std::ptrdiff_t>({std::ssize(FParams), std::ssize(description.Params), FPlugin.ParamCount});
    for (int index = 0; index < count; ++index) {
        const float value = FPlugin.GetParamValue(index);
        // Automation writes the shared value alone, so either copy may be the stale one.
        if (!SameBits(value, FParams[index].Value) || !SameBits(value, description.Params[index].Value)) {
            // The display text can follow the value, so it is read again too, but only for a
            // changed parameter, which spares the plugin a request for every text on each update.
            // The cache is filled first, since the shared record is copied from it whole.
            ReadValue(index, value);
            description.Params[index] = FParams[index];
        }
    }
    description.Set(&TDescriptionHeader::CurrentProgram, FPlugin.GetCurrentProgram());
    description.Set(&TDescriptionHeader::Latency, FPlugin.Latency);
}

} // namespace rb
