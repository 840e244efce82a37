/*
 * Checks the texts that the plugin base sends to its host: progress reports of a thread and log
 * lines. The fixture joins a recording host to a plugin without sound; whatever the plugin sends
 * passes through the host's Dispatch(), which stores the text with its message number and the
 * plugin's tag. Tests compare the whole list, so a missing, doubled or misaddressed message fails
 * too.
 */
#include "foundation/ThreadStatus.h"
#include "host/Host.h"
#include "instrument/NimbicPlug.h"
#include "runtime/Text.h"

#include <gtest/gtest.h>
#include <ostream>

namespace rb {
namespace {

/// A host that writes down the texts that its plugins send it, by the numbers of the host interface.
class TTextHost : public host::THost {
public:
    // Equality lets whole lists be compared, and GoogleTest finds PrintTo() by the argument's type
    // to print readable differences.
    struct TText {
        std::int32_t Id;
        std::intptr_t Tag;
        std::intptr_t Index;
        std::string Utf8;

        friend bool operator==(const TText&, const TText&) = default;
        friend void PrintTo(const TText& text, std::ostream* out) {
            *out << text.Id << " from " << text.Tag << ", index " << text.Index << ": " << text.Utf8;
        }
    };
    static constexpr std::int32_t ShowText = 22;
    static constexpr std::int32_t LogText = 45;

    using THost::THost;

    std::vector<TText> Texts;

    TTessaPlugHost& AsPluginSees() { return *static_cast<TTessaPlugHost*>(Object()); }

private:
    // For these two messages the value is a pointer to UTF-8 text. The string copies it, so the
    // record doesn't depend on the sender's buffer. The message then takes its normal way through
    // the base.
    std::intptr_t Dispatch(std::intptr_t tag, std::int32_t id, std::intptr_t index, std::intptr_t value) override {
        if (id == ShowText || id == LogText)
            Texts.push_back({id, tag, index, reinterpret_cast<const char*>(value)});
        return THost::Dispatch(tag, id, index, value);
    }
};

/// The base with a sound that does nothing.
class TSilentPlug final : public TNimbicTessaPlug {
public:
    using TNimbicTessaPlug::TNimbicTessaPlug;

    void SaveRestoreState(IStream*, BOOL) noexcept override {}
    // The caller reads a C string from the buffer, so even an empty name needs its terminator.
    void GetName(std::int32_t, std::int32_t, std::intptr_t, char* name) noexcept override { *name = 0; }
    std::int32_t ProcessParam(std::int32_t, std::int32_t value, std::int32_t) noexcept override { return value; }
    void Render(float*, std::int32_t&) noexcept override {}
    TVoiceHandle TriggerVoice(const TTessaPlugVoiceParams*, std::intptr_t) noexcept override { return 0; }
    void ReleaseVoice(TVoiceHandle) noexcept override {}
    void KillVoice(TVoiceHandle) noexcept override {}
    std::int32_t ProcessVoiceEvent(TVoiceHandle, std::int32_t, std::int32_t, std::int32_t) noexcept override {
        return 0;
    }
};

class NimbicPlug : public testing::Test {
protected:
    static constexpr std::intptr_t Tag = 7;

    // Runs before the members are destroyed, so the host still exists while the plugin goes.
    ~NimbicPlug() override { Plug->DestroyObject(); }

    TTextHost Host{L"C:\\TL Studio"};
    TSilentPlug* Plug = new TSilentPlug(Tag, Host.AsPluginSees());
};

TEST_F(NimbicPlug, ProgressReportsOfItsThreadShowTheStatusBehindTheStepLetter) {
    const std::string status = "Scanning \xC3\xA9t\xC3\xA9";
    // The letter counts twentieths from 'a': 5 of 10 is step 10, 'k', and 2 of 3 is 13.3, 'n'.
    // Positions below 0 or beyond the total are clamped to 'a' and 'u', and a total of 0 gives no
    // markup at all.
    const struct {
        std::int32_t Position;
        std::uint32_t Total;
        const char* Markup;
    } cases[] = {{3, 0, ""}, {-5, 10, "^.a"}, {5, 10, "^.k"}, {10, 10, "^.u"}, {12, 10, "^.u"}, {2, 3, "^.n"}};
    for (const auto& row : cases) {
        Host.Texts.clear();
        // The call names no plugin. The report must find the one that the fixture created on this
        // thread, as the expected Tag shows.
        ReportThreadStatus(nullptr, FromUtf8(status), row.Position, row.Total);
        const std::vector<TTextHost::TText> expected{{TTextHost::ShowText, Tag, 0, row.Markup + status}};
        EXPECT_EQ(Host.Texts, expected) << row.Position << " of " << row.Total;
    }
}

TEST_F(NimbicPlug, ALogLineBeginsWithTheShortNameWhenThePluginHasItsInfo) {
    Plug->SendLogText(L"f\u00FCr all");
    TTessaPlugInfo info;
    info.ShortName = "Riffblade";
    Plug->Info = &info;
    Plug->SendLogText(L"abc");
    const std::vector<TTextHost::TText> expected{{TTextHost::LogText, Tag, 0, "f\xC3\xBCr all"},
                                                 {TTextHost::LogText, Tag, 0, "Riffblade says: abc"}};
    EXPECT_EQ(Host.Texts, expected);
}

} // namespace
} // namespace rb
