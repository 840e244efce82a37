#pragma once

#include "runtime/Geometry.h"
#include "runtime/Win32.h"
#include "windowing/drawing/Persistent.h"

#include <string>

namespace rb {

class TCanvas;

/// One format's worth of data on its way to the clipboard, which takes over the handle.
struct TClipboardData {
    UINT Format = 0;
    HANDLE Handle = nullptr;
};

/// An image that a canvas can draw and a picture can hold. GUI thread only.
/// A class overrides the stream and clipboard operations that it has a format for; the others raise
/// EInvalidOperation.
class TGraphic : public TPersistent {
public:
    /// Fires after the image was loaded, assigned or cleared, but not when it is drawn on.
    TNotifyEvent OnChange;
    /// Set by the graphic when its colours were replaced; cleared by whoever realises them.
    bool PaletteModified = false;

    bool Empty() const { return GetEmpty(); }
    int Width() const { return GetWidth(); }
    int Height() const { return GetHeight(); }
    /// Belongs to the graphic; null when it needs none.
    virtual HPALETTE GetPalette() const { return nullptr; }

    virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

    virtual void LoadFromFile(const std::wstring& fileName);
    /// An existing file is replaced only once the whole image has been encoded.
    virtual void SaveToFile(const std::wstring& fileName) const;
    virtual void LoadFromStream(TStream& stream);
    virtual void SaveToStream(TStream& stream) const;

    /// The handle stays the caller's.
    virtual void LoadFromClipboardFormat(UINT format, HANDLE data);
    virtual TClipboardData SaveToClipboardFormat() const;

    /// The image is stored as the property "Data", through ReadData and WriteData.
    void DefineProperties(TFiler& filer) override;
    virtual void ReadData(TStream& stream) { LoadFromStream(stream); }
    virtual void WriteData(TStream& stream) const { SaveToStream(stream); }

protected:
    virtual bool GetEmpty() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;

    /// Knows the clipboard.
    void AssignTo(TPersistent& dest) const override;
    void Changed() { OnChange(this); }
};

} // namespace rb
