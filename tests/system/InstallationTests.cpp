/*
 * Starts the plugin from copies of its installation and looks at three results: the sound of a
 * note, the editor's picture and the messages to the user. One test compares a plain folder name
 * with one of foreign letters and blanks; the other takes the files away one at a time. Both go
 * through TryInstallation, which turns a refusal into messages, so that a failed start can be
 * compared like a good one.
 */
#include "instrument/support/Product.h"
#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"
#include "runtime/Text.h"
#include "support/Sound.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

struct TOutcome {
    std::vector<float> Sound;
    TBytes Picture;
    std::wstring Messages; ///< All that the user was told, by the host or by the plugin.
};

TOutcome TryInstallation(const std::wstring& root) {
    const TMessageBoxCloser boxes;
    TOutcome outcome;
    try {
        TProduct product(root);
        try {
            const auto instrument = product.Create();
            instrument->TriggerVoice(52);
            outcome.Sound = RenderLeft(*instrument, 2048);
            instrument->ShowEditorIn(product.Host.Window());
            outcome.Picture = instrument->EditorPicture().Pixels;
        } catch (const Exception&) {
            // The plugin has refused; what counts is what it said.
        }
        // Stands behind the inner catch and inside the product's scope, so that the messages of a
        // refusal count too.
        for (const std::wstring& text : product.Host.MessageBoxes)
            outcome.Messages += text;
    } catch (const EOSError& error) {
        // The product is out of scope here, so the error's text takes the place of its host's
        // messages.
        outcome.Messages = error.Message();
    }
    outcome.Messages += boxes.Texts();
    return outcome;
}

// The folder must end with a backslash, since names are appended to it as they are.
void ListFiles(const std::wstring& folder, std::vector<std::wstring>& files) {
    for (const TFolderEntry& entry : FindEntries(folder + L'*')) {
        if (entry.IsFolder())
            ListFiles(folder + entry.Name + L'\\', files);
        else
            files.push_back(folder + entry.Name);
    }
}

/// What the user must be told when the file is missing; nothing for one that the instrument can do without.
std::wstring ExpectedMention(const std::wstring& path) {
    const std::wstring name = ExtractFileName(path);
    // Must come before the general rule for libraries, which would expect the engine's file name
    // instead of this sentence.
    if (name == L"Riffblade_Engine.dll" || path.ends_with(L"64bit\\kvbridge.exe"))
        return L"The plugin engine couldn't be loaded";
    return name.ends_with(L".dll") || ContainsText(path, L"Riffblade\\Artwork") ? name : L"";
}

TEST(Installation, WorksTheSameInAFolderWithBlanksAndNonLatinLetters) {
    const TOutcome plain = TryInstallation(TInstallationCopy(L"Plain").Path());
    const TOutcome foreign = TryInstallation(TInstallationCopy(L"\u041C\u043E\u044F \u97F3\u697D (2)").Path());
    EXPECT_EQ(foreign.Messages, L"");
    EXPECT_GT(Peak(foreign.Sound), 0.05);
    EXPECT_TRUE(foreign.Sound == plain.Sound);
    EXPECT_TRUE(foreign.Picture == plain.Picture);
}

TEST(Installation, EachMissingFileIsNamedOrNotNeeded) {
    const TInstallationCopy installation;
    std::vector<std::wstring> files;
    ListFiles(installation.Path(), files);
    // Without this, an empty list would let the loop below pass without a check.
    ASSERT_GT(files.size(), 15u);

    for (const std::wstring& file : files) {
        SCOPED_TRACE(ToUtf8(file));
        const std::wstring aside = installation.Path(L"aside");
        ASSERT_TRUE(MoveFileW(file.c_str(), aside.c_str()));
        const TOutcome outcome = TryInstallation(installation.Path());
        // Puts the file back before the checks, so that the next round again lacks just one file.
        ASSERT_TRUE(MoveFileW(aside.c_str(), file.c_str()));

        const std::wstring mention = ExpectedMention(file);
        EXPECT_TRUE(ContainsText(outcome.Messages, mention)) << ToUtf8(outcome.Messages);
        // An empty mention demands silence from the plugin and a sound above 0.05; a name demands
        // a message and no such sound.
        EXPECT_EQ(outcome.Messages.empty(), mention.empty());
        EXPECT_EQ(Peak(outcome.Sound) > 0.05, mention.empty());
    }
}

} // namespace
} // namespace rb
