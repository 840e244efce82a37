/*
 * Loads and unloads the real plugin library and checks that it leaves nothing behind in the
 * process, reports damaged files and respects the host's COM state. A product loads the library
 * and an instrument is made from it, so each must be gone before the leftovers are looked for.
 */
#include "instrument/support/Product.h"
#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "support/MessagePump.h"
#include "support/Sound.h"

#include <gtest/gtest.h>
#include <objbase.h>

namespace rb {
namespace {

TEST(Loading, TheLibraryExportsOneNameAndCanBeLoadedAgain) {
    for (int round = 0; round < 3; ++round) {
        {
            TProduct product;
            // A module handle is the address of the loaded image, so its headers and export table
            // can be read in place; the offsets in them count from that address.
            const auto* image = reinterpret_cast<const std::uint8_t*>(product.Library.Handle());
            const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
                image + reinterpret_cast<const IMAGE_DOS_HEADER*>(image)->e_lfanew);
            const DWORD exports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress;
            EXPECT_EQ(reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(image + exports)->NumberOfFunctions, 1u);

            const auto instrument = product.Create();
            instrument->ShowEditorIn(product.Host.Window());
            EXPECT_EQ(instrument->EditorPicture().Width, 396);
            instrument->TriggerVoice(60);
            EXPECT_GT(Peak(RenderLeft(*instrument, 2000)), 0.05);
        }
        // The block above has ended, so neither the library nor the ones it brought along may
        // still be loaded.
        for (const wchar_t* library : {L"Riffblade_x64.dll", L"GlyphVault_x64.dll", L"sigprim_x64.dll"})
            EXPECT_EQ(GetModuleHandleW(library), nullptr) << library;
        EXPECT_TRUE(BridgeProcesses().empty());
        PumpMessages(); // A timer or a window left behind would now call into the void.
    }
}

TEST(Loading, ADamagedInstallationIsNamedOnceAndCanBeRepaired) {
    const TInstallationCopy installation;
    TProduct product(installation.Path());
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"Artwork\\amp.bmp", L"amp.bmp"},
        {L"Artwork\\pickup.png", L"pickup.png"},
        {L"Riffblade_Engine.dll", L"The plugin engine couldn't be loaded."},
    };
    for (const auto& [file, mention] : cases) {
        const std::wstring path = installation.Path(TInstallationCopy::PluginFolder) + file;
        const TBytes original = ReadAllBytes(path);
        // The first 20 bytes leave a file that exists but can't be used.
        WriteAllBytes(path, std::span(original).first(20));
        EXPECT_THROW(product.Create(), Exception);
        WriteAllBytes(path, original);

        // Empties the list, so that the next case counts its own message alone.
        const auto messages = std::exchange(product.Host.MessageBoxes, {});
        ASSERT_EQ(messages.size(), 1u) << file;
        EXPECT_TRUE(messages[0].starts_with(L"Error|") && messages[0].find(mention) != std::wstring::npos)
            << messages[0];
    }
    // The same product works again once the files are whole, without being loaded anew.
    EXPECT_NO_THROW(product.Create());
}

TEST(Loading, LeavesTheHostsOwnComApartmentAlone) {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    TProduct().Create();
    // S_FALSE means that COM is still initialized in this mode. One CoUninitialize() too many by
    // the plugin would give S_OK here.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
}

} // namespace
} // namespace rb
