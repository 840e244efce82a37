#pragma once

#include "runtime/ByteReader.h"
#include "runtime/Handles.h"
#include "windowing/drawing/Graphic.h"

namespace rb {

/// The Windows clipboard, as something that graphics can be assigned to and from. GUI thread only.
/// All but HasFormat raise EOSError when another program keeps the clipboard open.
class TClipboard : public TPersistent {
public:
    bool HasFormat(UINT format) const { return IsClipboardFormatAvailable(format); }

    /// Empty when the clipboard holds no text.
    std::wstring AsText() const;
    /// Other programs can have the text as CF_TEXT too.
    void SetAsText(std::wstring_view text);

    /// Replaces the contents by a graphic, in its own clipboard format; an empty one leaves none.
    /// Assign does the same.
    void SetGraphic(const TGraphic& graphic);

private:
    friend class TOpenClipboard;

    void Replace(const TClipboardData& data);

    mutable TWindowHandle FOwner; ///< Exists while the clipboard is open: Windows wants a window for that.
};

TClipboard& Clipboard();

/// Keeps the clipboard open for a scope. Scopes may nest.
class [[nodiscard]] TOpenClipboard {
public:
    explicit TOpenClipboard(const TClipboard& clipboard);
    TOpenClipboard(const TOpenClipboard&) = delete;
    TOpenClipboard& operator=(const TOpenClipboard&) = delete;
    ~TOpenClipboard();

    /// Belongs to the clipboard, and is valid within this scope. Null when the format is not there.
    HANDLE Data(UINT format) const { return GetClipboardData(format); }

private:
    const TClipboard& FClipboard;
    bool FOutermost;
};

} // namespace rb
