/*
 * Sends a plugin's messages to stderr and its hints, stripped of markup, to the label in the
 * window. Hints are dropped while `HintLine` is null.
 */
#include "host/program/ConsoleHost.h"

#include "runtime/Format.h"
#include "runtime/Text.h"

#include <cstdio>

namespace host {
namespace {

/// Markup is a caret and the character after it.
std::wstring WithoutMarkup(std::wstring text) {
    // The search resumes at the same position, because the rest of the text has moved there. A
    // caret at the very end goes alone.
    for (auto caret = text.find(L'^'); caret != std::wstring::npos; caret = text.find(L'^', caret))
        text.erase(caret, 2);
    return text;
}

} // namespace

void PrintLine(std::FILE* stream, std::wstring_view text) {
    std::fprintf(stream, "%s\n", rb::ToUtf8(text).c_str());
    std::fflush(stream);
}

TConsoleHost::TConsoleHost(std::wstring_view folder) : THost(folder) {
    ParamMenu = {{"Show parameter number"}};
}

void TConsoleHost::ParamMenuClicked(std::intptr_t tag, int index, int) {
    HintShown(tag, rb::Format(L"Parameter %d", index));
}

void TConsoleHost::HintShown(std::intptr_t, const std::wstring& text) {
    if (HintLine)
        SetWindowTextW(HintLine, WithoutMarkup(text).c_str());
}

void TConsoleHost::MessageShown(const std::wstring& text) {
    // "Title|Text" is printed as "Title: Text".
    PrintLine(stderr, rb::ReplaceAll(text, L"|", L": "));
}

} // namespace host
