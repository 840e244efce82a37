/*
 * Runs a copy of the fixture plugin and puts hooks between it and the TVSTPlugin under test. The
 * constructor binds the DLL's exported Probe to this rig, so new effects pass through Created and
 * calls through Dispatch, which fills the log that TakeOpcodes and WasChanged empty. Load has to
 * come before anything that needs an instance, such as SaveState or Describe.
 */
#include "plugin/vst2/Vst2Rig.h"

#include "runtime/System.h"

#include <sstream>

namespace rb {

TPluginLoadInfo LoadInfoFor(std::wstring_view fileName) {
    TPluginLoadInfo info;
    info.SetFileName(fileName);
    return info;
}

TVst2Rig::TVst2Rig(std::wstring_view name) {
    LoadInfo = LoadInfoFor(FFolder.Copy(FixturePath(L"vst2_plugin.dll"), std::wstring(name) + L".dll"));
    // Holding the module here keeps it, and the Probe set below, in place while Load replaces
    // instances.
    FLibrary.reset(LoadLibraryW(LoadInfo.FileNameText));
    *FindExport<vst2_fixture::TProbe*>(FLibrary.get(), "Probe") = {Bind<&TVst2Rig::Created>(this),
                                                                   Bind<&TVst2Rig::Dispatch>(this)};
}

// Members go in reverse order: the instance, then its library, then the folder with the file.
TVst2Rig::~TVst2Rig() = default;

TVSTPlugin& TVst2Rig::Load() {
    Unload();
    Dispatched.clear();
    FPlugin = std::make_unique<TVSTPlugin>(&Host, LoadInfo, TestAudioSettings);
    Host.Calls.clear();
    return *FPlugin;
}

void TVst2Rig::Created(AEffect& effect) {
    if (OnCreate)
        OnCreate(effect);
}

bool TVst2Rig::Dispatch(TCall& call) {
    // Logged before the hooks run, so the log keeps the arguments as they came.
    Dispatched.push_back(call);
    if (Before.contains(call.Opcode))
        Before[call.Opcode](call);
    // False leaves the answer to the fixture.
    if (!Instead.contains(call.Opcode))
        return false;
    call.Result = Instead[call.Opcode](call);
    return true;
}

std::intptr_t TVst2Rig::AskHost(std::int32_t opcode, std::int32_t index, std::intptr_t value, const void* data,
                                float option) {
    return State().Host(&Record(), opcode, index, value, const_cast<void*>(data), option);
}

std::vector<std::int32_t> TVst2Rig::TakeOpcodes() {
    std::vector<std::int32_t> opcodes;
    for (const TCall& call : std::exchange(Dispatched, {}))
        opcodes.push_back(call.Opcode);
    return opcodes;
}

bool TVst2Rig::WasChanged() {
    return std::ranges::any_of(TakeOpcodes(), [](std::int32_t opcode) {
        return opcode == effSetProgram || opcode == effSetProgramName || opcode == effSetChunk ||
               opcode == effBeginSetProgram;
    });
}

TBytes TVst2Rig::SaveState() {
    TMemoryStream stream;
    FPlugin->SaveRestoreState(stream, true);
    return stream.Bytes();
}

void TVst2Rig::RestoreState(const TBytes& state) {
    TMemoryStream stream(state);
    FPlugin->SaveRestoreState(stream, false);
}

std::string TVst2Rig::Describe() {
    std::ostringstream text;
    for (int i = 0; i < vst2_fixture::ProgramCount; ++i) {
        text << (i == 0 ? "" : ", ") << (i == State().Program ? "*" : "") << State().Bank[i].Name;
        // The comparison is part of the condition, so a program with factory values shows only its
        // name.
        for (int param = 0; param < vst2_fixture::ParamCount && Values(i) != FactoryBank[i].Values; ++param)
            text << ' ' << Values(i)[param];
    }
    return text.str();
}

std::intptr_t Crash(TCall&) {
    // Being volatile, the read cannot be optimised away, and it faults because Windows never maps
    // the lowest addresses.
    volatile std::uintptr_t nowhere = 0x10;
    return *reinterpret_cast<volatile int*>(nowhere);
}

} // namespace rb
