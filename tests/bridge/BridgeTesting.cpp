/*
 * Supplies the host, the audio buffers and the fixture with which tests drive a bridged plugin.
 * Callbacks from the plugin become lines of text in a list guarded by a lock, which a test takes
 * or awaits while it plays the message loop. The buffers put a guard value behind their samples,
 * and the fixture points the proxy at a bridge program, makes it and collects the reasons for lost
 * connections.
 */
#include "bridge/BridgeTesting.h"

#include "plugin/bridge/BridgeLauncher.h"
#include "runtime/Format.h"

#include <numeric>

namespace rb {

void TTranscribingHost::Note(std::wstring line) {
    const TLock lock(FLock);
    FLines.push_back(std::move(line));
}

TLines TTranscribingHost::Take() {
    const TLock lock(FLock);
    return std::exchange(FLines, {});
}

// Returns every line noted so far, which may be more than count. If the wait fails, the test is
// marked as failed but still gets the lines there are.
TLines TTranscribingHost::Await(std::size_t count) {
    EXPECT_TRUE(PumpUntil([&] {
        const TLock lock(FLock);
        return FLines.size() >= count;
    }));
    return Take();
}

void TTranscribingHost::ParamAutomated(int index, float value) {
    Note(Format(L"automated %d %s", index, FloatToStr(value)));
    Reaction();
}

void TTranscribingHost::EditorResized(bool redraw) {
    Note(redraw ? L"resized, redraw" : L"resized");
}

void TTranscribingHost::ShowHint(std::wstring_view text, bool asStatus) {
    Note(Format(L"%s %s", asStatus ? std::wstring(L"status") : std::wstring(L"hint"), text));
}

void TTranscribingHost::SysExOut(int port, int length, const void* data) {
    // Runs before the line is noted, unlike in ParamAutomated, so lines that the reaction causes
    // come first. FLock is not held here, so a reaction may call Take.
    Reaction();
    const auto* const bytes = static_cast<const std::uint8_t*>(data);
    Note(Format(L"sysex on %d, %d bytes, sum %d", port, length, std::accumulate(bytes, bytes + length, 0)));
}

void TTranscribingHost::Op9(std::int32_t value) {
    Note(Format(L"op9 %d", value));
}

std::int32_t TTranscribingHost::ConvertTime(TTimeConversion direction, std::int32_t value) {
    return value * (direction == TTimeConversion::SamplesToTicks ? 2 : 3);
}

void TTranscribingHost::InfoChanged(int flags, bool, std::int32_t) {
    Note(Format(L"info %d", flags));
}

int TTranscribingHost::ShowMessageBox(std::wstring_view text, int flags) {
    Reaction();
    Note(Format(L"box %d %s", flags, text));
    return 6;
}

bool TTranscribingHost::GetParamMenuEntry(int, int entryIndex, TParamMenuEntry& entry) {
    entry = {"Caf\xC3\xA9", TParamMenuEntry::Checked};
    return entryIndex == 0;
}

void TTranscribingHost::ParamMenuCommand(int paramIndex, int entryIndex) {
    Note(Format(L"menu %d %d", paramIndex, entryIndex));
}

void TTranscribingHost::Op29(std::int32_t value) {
    Note(Format(L"op29 %d", value));
}

void TTranscribingHost::VendorData(const void* record) {
    Note(Format(L"vendor %d", *static_cast<const std::int32_t*>(record)));
}

TTestBuffers::TTestBuffers(const std::vector<int>& lengths) {
    for (const int length : lengths)
        FStarts.push_back(FSamples.emplace_back(length + 1, Stale).data());
}

TTestBuffers& TTestBuffers::FillWithRamp() {
    float next = 10;
    for (std::vector<float>& buffer : FSamples)
        std::generate(buffer.begin(), buffer.end() - 1, [&] { return next++; });
    return *this;
}

bool TTestBuffers::IsSilent() const {
    return std::ranges::all_of(FSamples, [](const std::vector<float>& buffer) {
        // A length of 3 needs three zeros and then the guard.
        return std::ranges::count(buffer, 0.0f) == std::ssize(buffer) - 1 && buffer.back() == Stale;
    });
}

TBridgeTest::TBridgeTest() {
    SetBridgeFolder(StagePath(L""), L"System\\Tools\\Bridge");
    LoadInfo.SetFileName(FixturePath(L"bridge_plugin.dll"));
}

std::wstring TBridgeTest::Install(std::wstring_view program, std::wstring_view as) {
    SetBridgeFolder(Folder.Path(), L"Bridge Folder");
    return Folder.Copy(FixturePath(program), L"Bridge Folder\\" + std::wstring(as));
}

TBridgedPlugin& TBridgeTest::Create(bool deferLoad) {
    // A second call builds the new proxy before the old one is destroyed, and references to the
    // old one then dangle.
    Plugin =
        std::make_unique<TBridgedPlugin>(&Host, &LoadInfo, Settings, Bind<&TBridgeTest::EngineLost>(this), deferLoad);
    return *Plugin;
}

std::optional<TDisconnectReason> TBridgeTest::AwaitLoss() {
    // Losses are kept, so a later call gives the first reason again.
    return PumpUntil([&] { return !Losses.empty(); }) ? std::optional(Losses.front()) : std::nullopt;
}

} // namespace rb
