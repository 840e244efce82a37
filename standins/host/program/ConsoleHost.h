#pragma once

#include "host/Host.h"

namespace host {

/// Writes a line as UTF-8.
void PrintLine(std::FILE* stream, std::wstring_view text);

/// The host of this program: a plugin's messages go to the console, and its hints to a line in the window.
class TConsoleHost : public THost {
public:
    /// The label that shows the hints, while there is one.
    HWND HintLine = nullptr;

    explicit TConsoleHost(std::wstring_view folder);

private:
    void ParamMenuClicked(std::intptr_t tag, int index, int entry) override;
    void HintShown(std::intptr_t tag, const std::wstring& text) override;
    void MessageShown(const std::wstring& text) override;
};

} // namespace host
