/*
 * Builds the menu of one parameter from the host's entries, has the host show it and sends a
 * picked entry back. Refill asks the host for entries from index 0 until it refuses one, and flags
 * each as the host's; a click passes on only entries with that flag. Detach clears the plugin
 * pointer, after which refilling, clicking and popping up no longer reach the host.
 */
#include "plugin/vst3/Vst3ParamMenu.h"

#include "plugin/state/PluginText.h"
#include "plugin/vst3/VST3Plugin.h"
#include "runtime/Text.h"

namespace rb {

namespace {

constexpr std::size_t CaptionCapacity = 512;

// For example, an entry that is checked and not disabled gets 0x08 | 0x01 | 0x04 = 0x0D, and one
// with the caption "-" and no flags gets 0x0B.
std::int32_t FlagsOfHostEntry(const TParamMenuEntry& entry, std::wstring_view caption) {
    return MenuEntryFromHost | (entry.Flags & TParamMenuEntry::Disabled ? 0 : MenuEntryEnabled) |
           (entry.Flags & TParamMenuEntry::Checked ? MenuEntryChecked : 0) | (caption == L"-" ? MenuEntrySeparator : 0);
}

} // namespace

void FillHostParamMenu(TVST3Plugin& plugin, TMenuItemList& list, int paramIndex) {
    for (int index = 0;; ++index) {
        // A host either fills the buffer or points at a text of its own.
        char buffer[CaptionCapacity] = {};
        TParamMenuEntry entry{.Caption = buffer};
        if (!plugin.Host.GetParamMenuEntry(paramIndex, index, entry))
            break;
        const std::wstring caption =
            DecodePluginText(BoundedText(entry.Caption ? entry.Caption : buffer, sizeof buffer));
        list.AddItem(paramIndex, index, caption, FlagsOfHostEntry(entry, caption));
    }
}

// Looked up afresh on each call, since the index of an id can change when the parameters are
// replaced; -1 once detached.
int TVst3ParamItemList::ParamIndex() const {
    return FPlugin ? FPlugin->ParamIndexOfId(FParamID) : -1;
}

void TVst3ParamItemList::Refill() {
    Clear();
    if (FPlugin)
        FillHostParamMenu(*FPlugin, *this, ParamIndex());
}

void TVst3ParamItemList::Click(int index) {
    RunHostCommand(GetItem(index));
}

void TVst3ParamItemList::Detach() {
    FPlugin = nullptr;
    Clear();
}

bool TVst3ParamItemList::RunHostCommand(const TParamMenuInfo* entry) const {
    if (!FPlugin || !entry || !(entry->Flags & MenuEntryFromHost))
        return false;
    FPlugin->Host.ParamMenuCommand(entry->ParamIndex, entry->Tag);
    return true;
}

tresult TVst3ParamItemList::Popup(TPoint position, bool inEditor) {
    if (!FPlugin)
        return kResultFalse;
    // Without an editor the position stays as it came.
    if (const TBaseAudioPluginEditor* const editor = inEditor ? FPlugin->GetEditor(0) : nullptr)
        position = {position.X + editor->Left, position.Y + editor->Top};
    return AnswerPlugin(L"PopupMenu", [&] {
        FPlugin->Host.PopupMenu(*this, position.X, position.Y);
        return kResultOk;
    });
}

void TVst3ParamItemList::CopyTitle(String128& title, const TParamMenuInfo& entry) {
    CopyText(title, ReplaceAll(entry.Caption, L"&", L""));
}

} // namespace rb
