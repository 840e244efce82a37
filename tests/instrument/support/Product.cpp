#include "instrument/support/Product.h"

#include "runtime/Files.h"
#include "runtime/System.h"
#include "runtime/Text.h"

#include <tlhelp32.h>
#include <utility>

namespace rb {
namespace {

void CopyTree(const std::wstring& from, const std::wstring& to) {
    ForceDirectories(to);
    for (const TFolderEntry& entry : FindEntries(from + L'*')) {
        if (entry.IsFolder())
            CopyTree(from + entry.Name + L'\\', to + entry.Name + L'\\');
        else
            WriteAllBytes(to + entry.Name, ReadAllBytes(from + entry.Name));
    }
}

} // namespace

std::intptr_t TTestWorkstation::Dispatch(std::intptr_t tag, std::int32_t id, std::intptr_t index, std::intptr_t value) {
    constexpr std::int32_t AppIdle = 59;
    MessageIds.push_back(id);
    if (id == AppIdle && OnPluginIdle)
        OnPluginIdle();
    return THost::Dispatch(tag, id, index, value);
}

void TTestWorkstation::ParamChanged(std::intptr_t tag, int index, int value) {
    ParamChanges.push_back({tag, index, value});
    if (OnParamChanged)
        OnParamChanged(index, value);
}

void TTestWorkstation::ParamMenuClicked(std::intptr_t tag, int index, int entry) {
    MenuClicks.push_back({tag, index, entry});
    if (OnMenuClicked)
        OnMenuClicked();
}

void TTestWorkstation::VoiceReleased(std::intptr_t voiceTag) {
    if (OnVoiceReleased)
        OnVoiceReleased(voiceTag);
}

std::unique_ptr<TInstrument> TProduct::Create(std::intptr_t tag) {
    auto instrument = std::make_unique<TInstrument>(Library, Host, tag);
    instrument->Activate(44100, 512);
    return instrument;
}

TInstallationCopy::TInstallationCopy(const std::wstring& folderName) : FRoot(FFolder.Path(folderName + L'\\')) {
    CopyTree(StagePath(L""), FRoot);
    TRegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Korvell\\Shared\\Paths")
        .WriteString(L"Shared DLLs", Path(L"Shared\\"));
}

void TInstallationCopy::UseProbeEngine() const {
    WriteAllBytes(Path(PluginFolder) + L"Riffblade_Engine.dll", ReadAllBytes(FixturePath(L"probe_engine.dll")));
}

TProbeBoard::TProbeBoard() {
    const std::wstring name = GuidToString(CreateGuid());
    FMapping.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(probe_engine::TBoard),
                                      name.c_str()));
    FView.reset(new (MapViewOfFile(FMapping.get(), FILE_MAP_WRITE, 0, 0, 0)) probe_engine::TBoard);
    SetEnvironmentVariableW(probe_engine::BoardVariable, name.c_str());
}

TProbeBoard::~TProbeBoard() {
    SetEnvironmentVariableW(probe_engine::BoardVariable, nullptr);
}

std::vector<std::uint32_t> TProbeBoard::TakeMidi() const {
    probe_engine::TBoard& board = *operator->();
    return {board.Midi, board.Midi + std::min<std::size_t>(std::exchange(board.MidiCount, 0), std::size(board.Midi))};
}

TMessageBoxCloser::TMessageBoxCloser() {
    static constexpr auto CloseIfBox = [](HWND window, LPARAM) -> BOOL {
        constexpr int TextId = 0xFFFF;
        if (wchar_t text[512]; GetDlgItemTextW(window, TextId, text, std::size(text)) > 0) {
            FTexts += text;
            EndDialog(window, IDOK);
        }
        return TRUE;
    };
    FTexts.clear();
    FTimer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM,
                      [](HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), CloseIfBox, 0); });
}

std::vector<float> RenderLeft(TInstrument& instrument, int frames, int blockFrames) {
    std::vector<float> left;
    for (; frames > 0; frames -= blockFrames) {
        std::vector<float> stereo(2 * std::min(frames, blockFrames));
        instrument.Render(stereo);
        for (std::size_t i = 0; i < stereo.size(); i += 2)
            left.push_back(stereo[i]);
    }
    return left;
}

std::vector<TKernelHandle> BridgeProcesses(DWORD parent) {
    std::vector<TKernelHandle> processes;
    const TKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{.dwSize = sizeof entry};
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more; more = Process32NextW(snapshot.get(), &entry)) {
        if (entry.th32ParentProcessID != parent || !SameText(entry.szExeFile, L"kvbridge.exe"))
            continue;
        TKernelHandle process(OpenProcess(PROCESS_ALL_ACCESS, FALSE, entry.th32ProcessID));
        if (process && WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT)
            processes.push_back(std::move(process));
    }
    return processes;
}

void Kill(const TKernelHandle& process) {
    TerminateProcess(process.get(), 1);
    WaitForSingleObject(process.get(), INFINITE);
}

} // namespace rb
