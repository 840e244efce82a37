/*
 * Puts a macro in place of a leading folder, and the folder in place of a macro anywhere in a
 * text.
 */
#include "catalogue/paths/PathMacros.h"

#include "runtime/Paths.h"
#include "runtime/Text.h"

namespace rb {

std::wstring ContractPathMacro(std::wstring_view path, std::wstring_view folder, std::wstring_view macro) {
    const std::wstring prefix = ExcludeTrailingBackslash(folder);
    if (prefix.empty() || !StartsWithText(path, prefix))
        return std::wstring(path);
    const std::wstring_view rest = path.substr(prefix.size());
    // Keeps C:\Host from matching C:\Hostess\a.wav. The separator stays in the rest, so
    // C:\Host\a.wav becomes the macro and \a.wav.
    const bool endsAtFolder = rest.empty() || rest.front() == L'\\' || rest.front() == L'/';
    return endsAtFolder ? std::wstring(macro).append(rest) : std::wstring(path);
}

std::wstring ExpandPathMacro(std::wstring_view text, std::wstring_view folder, std::wstring_view macro) {
    const std::wstring replacement = LowerCase(ExcludeTrailingBackslash(folder));
    std::wstring expanded;
    while (!text.empty()) {
        // An empty macro would match without shortening the text, and the loop would not end.
        const bool atMacro = !macro.empty() && StartsWithText(text, macro);
        expanded += atMacro ? std::wstring_view(replacement) : text.substr(0, 1);
        text.remove_prefix(atMacro ? macro.size() : 1);
    }
    return expanded;
}

} // namespace rb
