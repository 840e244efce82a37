#include "plugin/vst3/Vst3ParamMenu.h"

#include "plugin/state/PluginText.h"
#include "plugin/vst3/VST3Plugin.h"
#include "runtime/Text.h"

namespace rb {

namespace {

constexpr std::size_t CaptionCapacity = 512;

std::int32_t FlagsOfHostEntry(const TParamMenuEntry& entry, std::wstring_view caption) {
    return MenuEntryFromHost | (entry.Flags & TParamMenuEntry::Disabled ? 0 : MenuEntryEnabled) |
           (entry.Flags & TParamMenuEntry::Checked ? MenuEntryChecked : 0) | (caption == L"-" ? MenuEntrySeparator : 0);
}

} // namespace

int TVst3ParamMenu::ParamIndex() const {
    return FPlugin ? FPlugin->ParamIndexOfId(FParamID) : -1;
}

void TVst3ParamMenu::FillHostParamMenu() {
    Clear();
    const int paramIndex = ParamIndex();
    for (int index = 0; FPlugin; ++index) {
        // A host either fills the buffer or points at a text of its own.
        char buffer[CaptionCapacity] = {};
        TParamMenuEntry entry{.Caption = buffer};
        if (!FPlugin->Host.GetParamMenuEntry(paramIndex, index, entry))
            break;
        const std::wstring caption =
            DecodePluginText(BoundedText(entry.Caption ? entry.Caption : buffer, sizeof buffer));
        AddItem(paramIndex, index, caption, FlagsOfHostEntry(entry, caption));
    }
    FHostEntryCount = Count();
}

void TVst3ParamMenu::Click(int index) {
    RunHostCommand(GetItem(index));
}

void TVst3ParamMenu::Detach() {
    FPlugin = nullptr;
    Clear();
}

bool TVst3ParamMenu::RunHostCommand(const TParamMenuInfo* entry) const {
    if (!FPlugin || !entry || !(entry->Flags & MenuEntryFromHost))
        return false;
    FPlugin->Host.ParamMenuCommand(entry->ParamIndex, entry->Tag);
    return true;
}

tresult TVst3ParamMenu::Popup(TPoint position, bool inEditor) {
    if (!FPlugin)
        return kResultFalse;
    if (const TBaseAudioPluginEditor* const editor = inEditor ? FPlugin->GetEditor(0) : nullptr)
        position = {position.X + editor->Left, position.Y + editor->Top};
    return AnswerPlugin(L"PopupMenu", [&] {
        FPlugin->Host.PopupMenu(*this, position.X, position.Y);
        return kResultOk;
    });
}

void TVst3ParamMenu::CopyTitle(String128& title, const TParamMenuInfo& entry) {
    CopyText(title, ReplaceAll(entry.Caption, L"&", L""));
}

} // namespace rb
