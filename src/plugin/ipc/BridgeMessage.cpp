#include "plugin/ipc/BridgeMessage.h"

#include "plugin/ipc/BridgeShare.h"
#include "runtime/Text.h"

namespace rb {
namespace {

constexpr std::size_t MaxReadTextLength = 996;

} // namespace

void TBridgeMessageReleaser::operator()(TBridgeMessage* message) const {
    message->Release();
}

std::span<wchar_t> TBridgeMessage::TextBuffer() {
    const std::span payload = Payload();
    return {reinterpret_cast<wchar_t*>(payload.data()), payload.size() / sizeof(wchar_t)};
}

void TBridgeMessage::WriteText(std::wstring_view text) {
    CopyText(TextBuffer(), text);
}

std::wstring TBridgeMessage::ReadText() {
    const std::span buffer = TextBuffer();
    return std::wstring(BoundedText(buffer.data(), std::min(buffer.size(), MaxReadTextLength)));
}

void TBridgeMessage::MakeReply() {
    Header().Code = BridgeMsgReply;
    Header().Flags &= ~AwaitsReply;
}

TBridgeMessagePtr TBridgeMessage::AddRef() {
    ++FRefCount;
    return TBridgeMessagePtr(this);
}

void TBridgeMessage::Release() {
    if (--FRefCount == 0)
        FShare.ReleaseMessage(this);
}

} // namespace rb
