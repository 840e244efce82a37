#include "windowing/drawing/Clipboard.h"

#include "runtime/System.h"
#include "runtime/Text.h"
#include "windowing/drawing/GlobalMemory.h"

namespace rb {
namespace {

// Clipboard viewers open the clipboard for a moment after every change.
constexpr int OpenAttempts = 10;
constexpr DWORD OpenRetryMilliseconds = 10;

void OpenPatiently(HWND owner) {
    for (int attempt = 1; !OpenClipboard(owner); ++attempt) {
        if (attempt == OpenAttempts)
            RaiseLastOSError(L"Cannot open clipboard");
        Sleep(OpenRetryMilliseconds);
    }
}

void FreeData(const TClipboardData& data) {
    if (data.Format == CF_BITMAP)
        DeleteObject(data.Handle);
    else
        GlobalFree(data.Handle);
}

} // namespace

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}

TOpenClipboard::TOpenClipboard(const TClipboard& clipboard) : FClipboard(clipboard), FOutermost(!clipboard.FOwner) {
    if (!FOutermost)
        return;
    TWindowHandle owner(CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    OpenPatiently(owner.get());
    clipboard.FOwner = std::move(owner);
}

TOpenClipboard::~TOpenClipboard() {
    if (!FOutermost)
        return;
    CloseClipboard();
    FClipboard.FOwner.reset();
}

std::wstring TClipboard::AsText() const {
    const TOpenClipboard open(*this);
    const TGlobalMemoryStream block(open.Data(CF_UNICODETEXT));
    const TByteSpan bytes = block.Bytes();
    return std::wstring(BoundedText(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)));
}

void TClipboard::SetAsText(std::wstring_view text) {
    const std::wstring terminated(text);
    const TByteSpan bytes(reinterpret_cast<const std::uint8_t*>(terminated.c_str()),
                          (terminated.size() + 1) * sizeof(wchar_t));
    const TOpenClipboard open(*this);
    Replace({CF_UNICODETEXT, NewGlobalBlock(bytes).release()});
}

void TClipboard::SetGraphic(const TGraphic& graphic) {
    const TOpenClipboard open(*this);
    if (graphic.Empty())
        EmptyClipboard();
    else
        Replace(graphic.SaveToClipboardFormat());
}

void TClipboard::Replace(const TClipboardData& data) {
    if (EmptyClipboard() && SetClipboardData(data.Format, data.Handle))
        return;
    const DWORD error = GetLastError();
    FreeData(data);
    SetLastError(error);
    RaiseLastOSError(L"Cannot write to the clipboard");
}

} // namespace rb
