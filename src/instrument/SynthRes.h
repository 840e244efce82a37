#pragma once

#include "graphics/bitmap/DIBmpList.h"
#include "windowing/DataModule.h"

#include <array>

namespace rb {

class TMenuItem;
class TQuickMenuItem;
class TQuickPopupMenu;

enum TArtwork : std::uint8_t { awBack, awStrings, awCoils, awAmp, awCabinet, awLatch, awGlissando, awAbout };

/// The full path of one of the pictures beside the library.
std::wstring ArtworkPath(TArtwork artwork);

/// What the editors of all instances share: the artwork, and the popup menu of the parameter controls, which offers
/// "Reset" and the host's entries for the control that it was opened on. GUI thread only.
class TSynthResModule : public TDataModule {
public:
    explicit TSynthResModule(TComponent* owner);

    TQuickPopupMenu* ParamMenu = nullptr;
    TQuickMenuItem* ResetMenu = nullptr;
    TMenuItem* N19 = nullptr;       ///< The separator below it.
    TDIBmpList* PickupIL = nullptr; ///< The pickup slider's thumb.
    std::array<TDIBmp, awAbout + 1> Artwork;

private:
    void Build() override;

    void DataModuleCreate(TObject* sender);
    void ParamMenuPopup(TObject* sender);
    void HostEntryClick(TObject* sender);
    void ResetMenuClick(TObject* sender);
};

/// The one module, created on first use. Raises, naming the file, when a picture cannot be loaded.
TSynthResModule& SynthResModule();
void DoneSynthResModule();

} // namespace rb
