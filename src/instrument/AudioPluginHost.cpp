/*
 * Passes the engine's calls straight on to the plug-in and its host, and keeps no state of its
 * own.
 */
#include "instrument/AudioPluginHost.h"

namespace rb {

void TAudioPluginHost::ShowHint(std::wstring_view text, bool asStatus) {
    asStatus ? FPlugin.ShowHostText(text) : FPlugin.ShowHint(text);
}

void TAudioPluginHost::LogMessage(std::wstring_view text, bool, int, bool show) {
    if (show)
        FPlugin.SendLogText(text);
}

void TAudioPluginHost::LockPlugin(bool enter) {
    enter ? FPlugin.Host.Lock() : FPlugin.Host.Unlock();
}

void TAudioPluginHost::InfoChanged(int flags, bool, std::int32_t) {
    // The use lasts to the end of this statement, so Withdraw answers false while the program
    // count is read.
    if (const auto engine = FEngine.Use(); engine && (flags & InfoPrograms))
        FPlugin.SendToHost(HostMsgProgramCount, 0, engine->ProgramCount);
}

int TAudioPluginHost::ShowMessageBox(std::wstring_view text, int flags) {
    return SendMessageBox(FPlugin.Host, FPlugin.Tag, text, flags);
}

} // namespace rb
