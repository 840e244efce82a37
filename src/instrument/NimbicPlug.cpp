#include "instrument/NimbicPlug.h"

#include "foundation/Numbers.h"
#include "foundation/ThreadStatus.h"
#include "gui/core/AnimTimer.h"
#include "gui/menus/MenuNavigation.h"
#include "instrument/EditorBitmap.h"
#include "instrument/HostCall.h"
#include "instrument/PlugHelper.h"
#include "runtime/Paths.h"
#include "runtime/System.h"
#include "runtime/Text.h"
#include "windowing/Form.h"
#include "windowing/MenuItem.h"

namespace rb {
namespace {

std::wstring FromHostText(const char* text) {
    return text ? FromUtf8(text) : std::wstring();
}

} // namespace

std::wstring ModuleFolder() {
    return ExtractFilePath(ModuleFileName(ThisModule()));
}

int SendMessageBox(TTessaPlugHost& host, std::intptr_t tag, std::wstring_view text, int flags) {
    const std::string utf8 = ToUtf8(text);
    return static_cast<int>(
        host.Dispatcher(tag, HostMsgMessageBox, reinterpret_cast<std::intptr_t>(utf8.c_str()), flags));
}

TNimbicTessaPlug::TNimbicTessaPlug(std::intptr_t tag, TTessaPlugHost& host) : Host(host) {
    Tag = tag;
    SendToHost(HostMsgInit);
    const auto mainWindow = reinterpret_cast<HWND>(SendToHost(HostMsgGetMainWindow));
    PathManager =
        std::make_unique<TPathManagerWrapper>(reinterpret_cast<IPathManager*>(SendToHost(HostMsgGetPathManager)));
    HostPath = FromHostText(reinterpret_cast<const char*>(SendToHost(HostMsgGetHostPath)));
    // Last, because the destructor that undoes it runs only once this constructor has succeeded.
    PlugHelper().AddInstance(*this, mainWindow);
}

TNimbicTessaPlug::~TNimbicTessaPlug() {
    AnimTimerUnregisterAll(this);
    PlugHelper().RemoveInstance(*this);
    EditorForm.reset();
}

void TNimbicTessaPlug::DestroyObject() noexcept {
    ShieldedWithFpuReset(L"DestroyObject", [this] { delete this; });
}

std::intptr_t TNimbicTessaPlug::Dispatcher(std::int32_t id, std::intptr_t index, std::intptr_t value) noexcept {
    return Shielded(L"Dispatcher", [&]() -> std::intptr_t {
        if (id == PlugMsgMenuNavigate)
            return QuickPopupNavigate(static_cast<int>(index), static_cast<int>(value));
        if (id == PlugMsgShowEditor)
            EditorShown(value != 0);
        else if (id == PlugMsgRenderEditor && value != 0)
            RenderEditor(*reinterpret_cast<TTessaPlugBitmap*>(value));
        return 0;
    });
}

std::int32_t TNimbicTessaPlug::ProcessEvent(std::int32_t id, std::int32_t value, std::int32_t) noexcept {
    if (id == PlugEvent1)
        Event1Value = value;
    return 0;
}

void TNimbicTessaPlug::EditorShown(bool shown) {
    PlugHelper().SetEditorShown(*this, shown);
    if (shown || !KeepTickWhenHidden)
        SetEditorTick(shown);
}

void TNimbicTessaPlug::RenderEditor(TTessaPlugBitmap& bitmap) {
    if (!EditorHandle || bitmap.UsedWidth != 0)
        return;
    RenderedToHost = true;
    RenderEditorToHostBitmap(FindControl(EditorHandle), bitmap);
}

void TNimbicTessaPlug::SetEditorTick(bool on) {
    const auto tick = Bind<&TNimbicTessaPlug::EditorTick>(this);
    on ? AnimTimerRegister(tick, false) : AnimTimerUnregister(tick);
}

bool TNimbicTessaPlug::OwnsControl(TControl& control) const {
    if (!EditorForm)
        return false;
    if (control.Owner() == EditorForm.get())
        return true;
    const TWinControl* windowed = control.AsWinControl() ? control.AsWinControl() : control.Parent();
    const HWND window = windowed ? windowed->ExistingHandle() : nullptr;
    return EditorHandle && window && (window == EditorHandle || IsChild(EditorHandle, window));
}

void TNimbicTessaPlug::ShowHint(std::wstring_view text) {
    Host.OnHint(Tag, ToUtf8(text).c_str());
}

void TNimbicTessaPlug::SendText(THostMsg id, std::wstring_view text) {
    SendToHost(id, 0, reinterpret_cast<std::intptr_t>(ToUtf8(text).c_str()));
}

void TNimbicTessaPlug::ShowHostText(std::wstring_view text) {
    SendText(HostMsgShowText, text);
}

void TNimbicTessaPlug::SendLogText(std::wstring_view text) {
    SendText(HostMsgLogText, (Info ? FromUtf8(Info->ShortName) + L" says: " : L"").append(text));
}

void TNimbicTessaPlug::ProgressHint(TObject*, std::int32_t position, std::uint32_t total) {
    constexpr int Steps = 20; // The letters a to u.
    const auto whole = static_cast<std::int32_t>(total);
    std::wstring markup;
    if (whole > 0)
        markup = {L'^', L'.', static_cast<wchar_t>(L'a' + MulDivInt(std::clamp(position, 0, whole), Steps, whole))};
    ShowHostText(markup + ThreadStatus().Text);
}

void TNimbicTessaPlug::FillParamMenu(TMenuItem& menu, int paramIndex, int firstIndex, TNotifyEvent onClick) {
    if (firstIndex > 0 && firstIndex <= menu.Count() && menu.Item(firstIndex - 1).IsLine())
        menu.Item(firstIndex - 1).Visible = false;
    while (menu.Count() > std::max(firstIndex, 0))
        menu.Delete(menu.Count() - 1);

    for (int number = 0;; ++number) {
        const auto* entry =
            reinterpret_cast<TTessaPlugMenuEntry*>(SendToHost(HostMsgGetParamMenuEntry, paramIndex, number));
        if (!entry)
            return;
        auto* item = CreateComponent<TMenuItem>(&menu);
        item->Caption = FromHostText(entry->Caption);
        item->Tag = number;
        item->SetChecked(entry->Flags & TTessaPlugMenuEntry::Checked);
        item->Enabled = !(entry->Flags & TTessaPlugMenuEntry::Disabled);
        item->OnClick = onClick;
        menu.Add(item);
    }
}

} // namespace rb
