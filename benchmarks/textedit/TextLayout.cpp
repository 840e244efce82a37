#include "graphics/text/QuickFont.h"
#include "gui/text/QuickMemo.h"
#include "runtime/Handles.h"
#include "support/Benchmark.h"

namespace rb {
namespace {

/// Paragraphs of a few dozen words, as a long set of notes would have.
std::wstring NotesOf(std::size_t length) {
    constexpr std::wstring_view Words[] = {L"strings ", L"ring ", L"on ",     L"while ",
                                           L"the ",     L"pick ", L"attack ", L"softens; "};
    std::wstring text;
    for (std::size_t word = 0; text.size() < length; ++word)
        text += (word % 40 == 39) ? std::wstring_view(L"\r") : Words[word % std::size(Words)];
    text.resize(length);
    return text;
}

} // namespace

void RunBenchmarks() {
    // The editor lays out only once it has a window.
    const TWindowHandle host(
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr));
    auto memo = MakeComponent<TQuickCustomMemo>();
    memo->SetBounds(0, 0, 400, 300);
    memo->SetOptions({qmWordBreak});
    memo->QuickFont().SetName(L"P_Normal");
    memo->SetParentWindow(host.get());
    memo->HandleNeeded();

    const std::wstring longText = NotesOf(100'000);
    const std::wstring shortText = NotesOf(10'000);
    Compare(
        "laying out 100,000 characters / 10,000", 12, [&] { memo->SetText(longText); },
        [&] { memo->SetText(shortText); });
}

} // namespace rb
