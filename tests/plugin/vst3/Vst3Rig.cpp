/*
 * Runs a TVST3Plugin on a private copy of the fixture DLL, whose exported Probe hands its calls to
 * Called. That method journals the text, then lets a hook from Watch, Replace, AnswerWith or
 * CrashIn see or answer the call. Hooks set before Load also act on calls made while the plugin is
 * created. Load has to come before Process, which dereferences Plugin.
 */
#include "plugin/vst3/Vst3Rig.h"

#include "runtime/System.h"

#include <gtest/gtest.h>

namespace rb {

bool TVst3TestHost::GetParamMenuEntry(int, int entryIndex, TParamMenuEntry& entry) {
    constexpr TParamMenuEntry Entries[] = {
        {"&Reset", 0}, {"-", 0}, {"Link", TParamMenuEntry::Checked | TParamMenuEntry::Disabled}};
    // Indices 0 to 2 fill the entry; 3 answers false and leaves it untouched, which ends the menu.
    if (entryIndex >= std::ssize(Entries))
        return false;
    entry = Entries[entryIndex];
    return true;
}

void TVst3TestHost::PopupMenu(TMenuItemList& items, int x, int y) {
    // Kept by address, so ShownMenu is valid no longer than the caller's list.
    ShownMenu = &items;
    Note(L"popup %d %d", x, y);
}

TVst3Rig::TVst3Rig(std::wstring_view words) {
    // The words travel in the file name: L"two" gives "fixture two.vst3".
    const std::wstring path = Folder.Copy(FixturePath(L"vst3_plugin.dll"), Format(L"fixture %s.vst3", words));
    LoadInfo.PlugClass = pcVST3Effect;
    LoadInfo.SetName(L"Unnamed");
    LoadInfo.SetFileName(path);
    FLibrary.reset(LoadLibraryW(path.c_str()));
    Probe = FindExport<vst3_fixture::TProbe*>(FLibrary.get(), "Probe");
    // Set before Load, so that the calls of the plugin's creation reach the journal too.
    Probe->OnCall = Bind<&TVst3Rig::Called>(this);
}

TVst3Rig::~TVst3Rig() {
    // Must happen here: the members declared after Plugin, among them the hooks and the library,
    // would otherwise be destroyed before it.
    Plugin.reset();
    EXPECT_EQ(Probe->LiveObjects, 0);
}

TVST3Plugin& TVst3Rig::Load(bool keepCalls) {
    // Without this, make_unique would build the new plugin while the old one still lives.
    Plugin.reset();
    Plugin = std::make_unique<TVST3Plugin>(&Host, LoadInfo, TestAudioSettings);
    if (!keepCalls)
        TakeCalls();
    return *Plugin;
}

bool TVst3Rig::Called(TCall& call) {
    {
        // The lock ends before the hooks run, so a hook may itself call TakeCalls without a
        // deadlock.
        const std::scoped_lock journal(FCallsLock);
        FCalls.emplace_back(call.Text);
    }
    // The map is sorted, so of two matching starts the shorter wins: "ab" hides "abc". A second
    // hook for the same start replaces the first.
    for (const auto& [start, hook] : FHooks) {
        if (call.Text.starts_with(start))
            return hook(call);
    }
    return false;
}

void TVst3Rig::Watch(const std::wstring& start, const std::function<void(TCall&)>& watcher) {
    FHooks[start] = [=](TCall& call) {
        watcher(call);
        return false;
    };
}

void TVst3Rig::Replace(const std::wstring& start, const std::function<void(TCall&)>& answer) {
    FHooks[start] = [=](TCall& call) {
        answer(call);
        return true;
    };
}

void TVst3Rig::AnswerWith(const std::wstring& start, std::int32_t result) {
    Replace(start, [=](TCall& call) { call.Result = result; });
}

void TVst3Rig::CrashIn(const std::wstring& start) {
    Replace(start, [](TCall&) { RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr); });
}

TTexts TVst3Rig::TakeCalls(const TTexts& parts) {
    TTexts calls;
    {
        const std::scoped_lock journal(FCallsLock);
        calls = std::exchange(FCalls, {});
    }
    std::erase_if(calls, [&](const std::wstring& call) {
        // Calls that match no part are lost, not kept for later, because the journal is already
        // empty.
        return !parts.empty() &&
               std::ranges::none_of(parts, [&](const std::wstring& part) { return call.find(part) != call.npos; });
    });
    return calls;
}

std::vector<float> TVst3Rig::Process(int frames) {
    return ProcessOnes(*Plugin, frames)[0];
}

std::array<std::vector<float>, 2> ProcessOnes(TBaseAudioPlugin& plugin, int frames) {
    std::vector<float> ones(frames, 1);
    std::array<std::vector<float>, 2> sound{std::vector<float>(frames), std::vector<float>(frames)};
    float* const inputs[] = {ones.data(), ones.data()};
    float* const outputs[] = {sound[0].data(), sound[1].data()};
    plugin.Process(inputs, outputs, frames);
    return sound;
}

TBytes SavedState(TBaseAudioPlugin& plugin) {
    TMemoryStream stream;
    plugin.SaveRestoreState(stream, true);
    return stream.Bytes();
}

void RestoreState(TBaseAudioPlugin& plugin, TByteSpan state) {
    TMemoryStream stream(state);
    plugin.SaveRestoreState(stream, false);
}

} // namespace rb
