/*
 * Creates the single data module that all editors share, loads its pictures from the Artwork
 * folder and runs the popup menu of the parameter controls. Build makes the menu and the thumb
 * list, and has to run before DataModuleCreate, which loads into that list. When the menu opens or
 * an entry is clicked, the handlers start from the menu's PopupComponent, find the instrument
 * through the control's owner, and pass the control's Tag on as the parameter index.
 */
#include "instrument/SynthRes.h"

#include "gui/controls/CustomSelector.h"
#include "gui/menus/QuickMenuItem.h"
#include "gui/menus/QuickMenuProp.h"
#include "gui/menus/QuickPopupMenu.h"
#include "instrument/SynthForm.h"
#include "instrument/TestPlug.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"

namespace rb {
namespace {

// Indexed by TArtwork, so both must keep the same order: awLatch is 5 and picks latch.bmp.
constexpr const wchar_t* ArtworkFiles[] = {L"back.bmp",    L"strings.bmp", L"coils.bmp",     L"amp.bmp",
                                           L"cabinet.bmp", L"latch.bmp",   L"glissando.bmp", L"about.bmp"};
constexpr TColor MenuTint = 11698798;
// Items 0 and 1 are Reset and the separator, so the host's entries start at 2. Changes to Build's
// items must be matched here.
constexpr int FirstHostEntry = 2;

TComponentPtr<TSynthResModule> Module;

std::wstring InArtworkFolder(const wchar_t* fileName) {
    return ModuleFolder() + L"Artwork\\" + fileName;
}

/// Loads a strip at the screen's density. Of the loaders' errors, only that of opening names the file.
void LoadStrip(TDIBmp& strip, const std::wstring& path, int frames) {
    // The open error has to be caught first, or the general handler would wrap it and name the
    // file twice.
    try {
        strip.LoadFromFileFrames(path, frames);
    } catch (const EFOpenError&) {
        throw;
    } catch (const Exception& error) {
        throw EInvalidGraphic(Format(L"Cannot load \"%s\". %s", path, error.Message()));
    }
    strip.ScaleToScreen(0);
}

/// The instrument whose editor a control belongs to.
TTestPlug* PluginOf(const TComponent* control) {
    // The form must own the control directly. A null control or another owner gives null, and the
    // callers then do nothing.
    const auto* form = control ? dynamic_cast<TSynthEditorForm*>(control->Owner()) : nullptr;
    return form ? form->Plugin : nullptr;
}

} // namespace

std::wstring ArtworkPath(TArtwork artwork) {
    return InArtworkFolder(ArtworkFiles[artwork]);
}

TSynthResModule& SynthResModule() {
    // If creation raises, Module stays empty and the next call tries again.
    if (!Module)
        Module = MakeComponent<TSynthResModule>();
    return *Module;
}

void DoneSynthResModule() {
    Module.reset();
}

TSynthResModule::TSynthResModule(TComponent* owner) : TDataModule(owner) {
    OnCreate = Bind<&TSynthResModule::DataModuleCreate>(this);
}

void TSynthResModule::Build() {
    ParamMenu = CreateComponent<TQuickPopupMenu>(this);
    // Both are manual so that the menu neither assigns accelerators of its own nor drops the
    // separator when no host entry follows it.
    ParamMenu->AutoHotkeys = maManual;
    ParamMenu->AutoLineReduction = maManual;
    ParamMenu->OnPopup = Bind<&TSynthResModule::ParamMenuPopup>(this);

    ResetMenu = CreateComponent<TQuickMenuItem>(this);
    ResetMenu->Caption = L"&Reset";
    ResetMenu->OnClick = Bind<&TSynthResModule::ResetMenuClick>(this);
    ParamMenu->Items().Add(ResetMenu);

    N19 = CreateComponent<TMenuItem>(this);
    N19->Caption = L"-";
    ParamMenu->Items().Add(N19);

    PickupIL = CreateComponent<TDIBmpList>(this);
}

void TSynthResModule::DataModuleCreate(TObject*) {
    for (std::size_t i = 0; i < Artwork.size(); ++i)
        LoadStrip(Artwork[i], InArtworkFolder(ArtworkFiles[i]), 1);
    PickupIL->Glyph().DrawMode = dmAlphaBlend;
    LoadStrip(PickupIL->Glyph(), InArtworkFolder(L"pickup.png"), 2);
    GlobalMenuProp().Tint(MenuTint);
}

void TSynthResModule::ParamMenuPopup(TObject*) {
    const TComponent* control = ParamMenu->PopupComponent;
    if (TTestPlug* plugin = PluginOf(control)) {
        ParamMenu->Items().Tag = control->Tag;
        plugin->FillParamMenu(ParamMenu->Items(), control->Tag, FirstHostEntry,
                              Bind<&TSynthResModule::HostEntryClick>(this));
    }
}

void TSynthResModule::HostEntryClick(TObject* sender) {
    const TComponent* control = ParamMenu->PopupComponent;
    // The host gets the parameter as index and the clicked entry's own Tag as value.
    if (TTestPlug* plugin = PluginOf(control))
        plugin->SendToHost(HostMsgParamMenuClick, control->Tag, static_cast<TMenuItem*>(sender)->Tag);
}

void TSynthResModule::ResetMenuClick(TObject*) {
    if (auto* control = dynamic_cast<TCustomSelector*>(ParamMenu->PopupComponent.get())) {
        control->SetValueEx(control->DefaultValue(), false);
        // The two buttons report through OnClick alone.
        (control->OnChange ? control->OnChange : control->OnClick)(control);
    }
}

} // namespace rb
