/*
 * Lays out and reads back the records that two processes exchange through a share: the list of
 * shell entries behind a TLoadRecord, and a plugin's description with its six tables. Counts and
 * texts in a share are treated as claims. Each table is taken through Records with its count,
 * single records are looked up through RecordOrBlank, and bus channel counts pass a range check.
 */
#include "plugin/bridge/WrapperRecords.h"

namespace rb {
namespace {

constexpr int MaxBusChannels = 1024;

} // namespace

void FillTextField(std::span<wchar_t> field, std::wstring_view text) {
    const std::size_t length = text.copy(field.data(), field.size());
    // Clears what an earlier, longer text may have left. In a field of 4, "ab" gives a, b, 0, 0,
    // while "abcde" gives "abcd" with no terminator, so readers must bound the text by the field's
    // size.
    std::ranges::fill(field.subspan(length), L'\0');
}

// Room for one entry is kept even for a count of 0 or less. The product is taken in 64 bits.
std::int64_t LoadRecordSize(int shellCount) {
    return sizeof(TLoadRecord) + std::max(shellCount, 1) * std::int64_t{sizeof(TShellRecord)};
}

void WriteShellList(const TSharedView& share, const TShellPluginInfoList& list) {
    auto* const load = share.As<TLoadRecord>();
    if (!load)
        return;
    const std::span records = share.Records<TShellRecord>(sizeof(TLoadRecord), list.Count());
    // The count of entries that fit, not the list's, so that the reader expects no entry that was
    // never written.
    load->ShellCount = static_cast<std::int32_t>(records.size());
    auto entry = list.begin();
    for (TShellRecord& record : records) {
        record = {entry->Type, entry->UniqueID, {}, entry->ClassID, entry->InputCount, entry->OutputCount};
        CopyText(record.Name, entry->Name);
        ++entry;
    }
}

void ReadShellList(const TSharedView& share, TShellPluginInfoList& list) {
    // Cleared first, so a share without a load record yields an empty list, not the previous one.
    list.Clear();
    const auto* const load = share.As<TLoadRecord>();
    for (const TShellRecord& record : share.Records<TShellRecord>(sizeof(TLoadRecord), load ? load->ShellCount : 0)) {
        list.Add(BoundedText(record.Name), record.Type, record.UniqueID, record.ClassID, record.InputCount,
                 record.OutputCount);
    }
}

TPluginDescription::TPluginDescription(TSharedView share) : FShare(std::move(share)) {
    std::int64_t offset = sizeof(TDescriptionHeader);
    const auto place = [&]<typename Record>(std::span<Record>& table, std::int32_t TDescriptionHeader::*countField) {
        // A negative count is taken as 0, which keeps the offset from moving backwards.
        const std::int64_t count = std::max(Get(countField), 0);
        table = FShare.Records<Record>(offset, count);
        // Moves on by the claimed count, even if the share ends earlier. With 3 parameters, the
        // programs start 3 parameter records after the header.
        offset += count * std::int64_t{sizeof(Record)};
    };
    // The order of these calls is the order of the tables in the share, so both sides must agree
    // on it.
    place(Params, &TDescriptionHeader::ParamCount);
    place(Programs, &TDescriptionHeader::ProgramCount);
    place(AudioInputs, &TDescriptionHeader::AudioInputCount);
    place(AudioOutputs, &TDescriptionHeader::AudioOutputCount);
    place(EventInputs, &TDescriptionHeader::EventInputCount);
    place(EventOutputs, &TDescriptionHeader::EventOutputCount);
}

std::wstring TPluginDescription::ProgramName(int index) const {
    return std::wstring(BoundedText(RecordOrBlank(Programs, index).Name));
}

std::wstring TPluginDescription::KeyName(int key) const {
    return Header() && key >= 0 && key < MidiKeyCount ? std::wstring(BoundedText(Header()->KeyNames[key])) : L"";
}

int BlockChannelsOf(const TPluginBus& bus) {
    // Read once, so the check and the result use the same value. 1024 passes, while 1025 and -1
    // give 0.
    const int count = bus.ChannelCount;
    return count >= 0 && count <= MaxBusChannels ? count : 0;
}

std::int64_t BlockChannelsOf(std::span<const TPluginBus> buses) {
    std::int64_t total = 0;
    for (const TPluginBus& bus : buses)
        total += BlockChannelsOf(bus);
    return total;
}

} // namespace rb
