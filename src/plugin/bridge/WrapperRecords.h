#pragma once

#include "plugin/bridge/WrapperProtocol.h"
#include "plugin/ipc/SharedMemory.h"
#include "plugin/model/ShellPluginInfo.h"
#include "runtime/Text.h"

#include <atomic>

// Safe access to the records in the shares, for both sides.

namespace rb {

/// Fills a text field, to its very end if need be.
void FillTextField(std::span<wchar_t> field, std::wstring_view text);

/// The size of a load record with that many shell entries.
std::int64_t LoadRecordSize(int shellCount);
/// The share must begin with a TLoadRecord. Entries that lie outside it are left out.
void WriteShellList(const TSharedView& share, const TShellPluginInfoList& list);
void ReadShellList(const TSharedView& share, TShellPluginInfoList& list);

/// A plugin's description in its share. The tables are where the counts put them when this object was made, and end
/// where the share ends. Whatever lies outside reads as empty or 0.
class TPluginDescription {
public:
    explicit TPluginDescription(TSharedView share);

    /// Null when the share is too small for it.
    TDescriptionHeader* Header() const { return FShare.As<TDescriptionHeader>(); }

    template <typename Value>
    Value Get(Value TDescriptionHeader::*field) const {
        return Header() ? Header()->*field : Value();
    }
    template <typename Value>
    void Set(Value TDescriptionHeader::*field, std::type_identity_t<Value> value) const {
        if (Header())
            std::atomic_ref(Header()->*field).exchange(value);
    }
    template <std::size_t Capacity>
    std::wstring Text(wchar_t (TDescriptionHeader::*field)[Capacity]) const {
        return Header() ? std::wstring(BoundedText(Header()->*field)) : std::wstring();
    }

    TParamRecord Param(int index) const { return RecordOrBlank(Params, index); }
    std::wstring ProgramName(int index) const;
    std::wstring KeyName(int key) const;

    std::span<TParamRecord> Params;
    std::span<TProgramRecord> Programs;
    std::span<TPluginBus> AudioInputs;
    std::span<TPluginBus> AudioOutputs;
    std::span<TPluginBus> EventInputs;
    std::span<TPluginBus> EventOutputs;

private:
    template <typename Record>
    static Record RecordOrBlank(std::span<Record> table, int index) {
        return index >= 0 && index < std::ssize(table) ? table[index] : Record{};
    }

    TSharedView FShare;
};

/// The number of channels that a bus takes in a block; 0 for a count that cannot be true.
int BlockChannelsOf(const TPluginBus& bus);
std::int64_t BlockChannelsOf(std::span<const TPluginBus> buses);

} // namespace rb
