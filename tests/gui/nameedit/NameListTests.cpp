/*
 * Tests the data behind the name editor without showing a window: the colour palette, the icon
 * table, the packing of colour and icon into one tag, the preset file reader and the recent list.
 * The palette and icon tests check the layout that other code can index into. The rest feed in
 * small inputs and compare whole results, with the stress on values that are absent, out of range
 * or unreadable.
 */
#include "gui/text/NameEdit.h"
#include "runtime/Text.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <set>

namespace rb {
namespace {

THsl HslOfPalette(int index) {
    return ColorToHsl(PaletteColor(index));
}

TEST(NamePalette, HasTwentyOneHuesOfFiveLightnessesByFiveSaturations) {
    EXPECT_NEAR(HslOfPalette(0).Hue, 0.2428571, 0.01);
    EXPECT_NEAR(HslOfPalette(PaletteSize - 1).Hue, 0.195, 0.01);
    for (const int column : {0, 7, 20}) {
        // A column holds one hue. Within it, five neighbours fall in saturation, and each jump of
        // five is one step darker, so first + 20 starts the darkest group.
        const int first = column * PaletteRows;
        for (int step = 0; step < 5; ++step) {
            // Rounding to whole colour bytes moves lightness and saturation a little.
            EXPECT_NEAR(HslOfPalette(first + step).Saturation, 0.4 - step * 0.08125, 0.01);
            if (step > 0) {
                EXPECT_LT(HslOfPalette(first + 5 * step).Lightness, HslOfPalette(first + 5 * step - 5).Lightness);
            }
            EXPECT_NEAR(HslOfPalette(first + 5 * step).Hue, HslOfPalette(first).Hue, 0.01);
        }
        EXPECT_NEAR(HslOfPalette(first).Lightness, 0.45, 0.005);
        EXPECT_NEAR(HslOfPalette(first + 20).Lightness, 0.25, 0.005);
    }
}

TEST(NameIcons, EveryIconHasItsOwnCodeUnderATitle) {
    const std::span<const TMixerIcon> icons = MixerIcons();
    ASSERT_EQ(icons.size(), 147u);
    EXPECT_EQ(icons.front().Code, IconColumnTitle);
    std::set<int> codes;
    for (const TMixerIcon& icon : icons) {
        // Codes below NoIcon mark titles, whose names begin with a dash; they are left out of the
        // uniqueness check.
        if (icon.Code < NoIcon) {
            EXPECT_EQ(icon.Name[0], '-') << icon.Name;
            continue;
        }
        EXPECT_LE(icon.Code, MaxIconCode);
        EXPECT_TRUE(codes.insert(icon.Code).second) << icon.Code;
        EXPECT_EQ(MixerIconName(icon.Code), FromUtf8(icon.Name));
    }
    // With 131 distinct codes among 147 entries, 16 entries are titles.
    EXPECT_EQ(codes.size(), 131u);
    EXPECT_EQ(MixerIconName(127), L"Granular");
    EXPECT_EQ(MixerIconName(200), L"");
    EXPECT_EQ(MixerIconName(IconTitle), L"");
}

TEST(NamePresetTag, KeepsColourAndIconApartAndMarksWhatIsAbsent) {
    struct TCase {
        int Color;
        int Icon;
        std::optional<int> UnpackedColor;
        std::optional<int> UnpackedIcon;
    };
    // NoIcon is a value that survives the trip, while NoNameValue means absent. An icon of 300
    // comes back absent rather than cut to a byte, and colour 0 comes back absent as well.
    const TCase Cases[] = {
        {0x3796FF, 12, 0x3796FF, 12},           {0xFFFFFF, 239, 0xFFFFFF, 239},
        {0x12345678, 5, 0x345678, 5}, // the fourth byte is the icon's place
        {0x3796FF, NoIcon, 0x3796FF, NoIcon},   {0x3796FF, NoNameValue, 0x3796FF, std::nullopt},
        {0x3796FF, -1, 0x3796FF, std::nullopt}, {0x3796FF, 300, 0x3796FF, std::nullopt},
        {NoNameValue, 12, std::nullopt, 12},    {0, 12, std::nullopt, 12},
    };
    for (const TCase& test : Cases) {
        const TPresetTag tag = UnpackPresetTag(PackPresetTag(test.Color, test.Icon));
        EXPECT_EQ(tag.Color, test.UnpackedColor) << test.Color << ", " << test.Icon;
        EXPECT_EQ(tag.Icon, test.UnpackedIcon) << test.Color << ", " << test.Icon;
    }
}

TEST(NamePresetFile, GivesTheLinesThatHoldANameWithTheirNumbers) {
    const TTempFolder folder;
    const std::wstring path = folder.Write(L"presets.txt", "Lead,255,2\r\n"
                                                           "\r\n"
                                                           "Bass, $8000 , 300\r\n"
                                                           "Pad,green,\r\n"
                                                           "Alone\r\n"
                                                           ",123,4\r\n");
    // Lines without a name are dropped. A dollar sign marks hexadecimal, blanks around numbers are
    // ignored, 300 keeps its low byte, 44, and an unreadable or lacking number becomes 0.
    const std::vector<TNameColor> expected = {
        {L"Lead", 255, 2}, {L"Bass", 0x8000, 300 & 0xFF}, {L"Pad", 0, 0}, {L"Alone", 0, 0}};
    EXPECT_EQ(ReadNamePresets(path), expected);
    EXPECT_TRUE(ReadNamePresets(folder.Path(L"missing.txt")).empty());
    EXPECT_TRUE(ReadNamePresets(L"").empty());
}

TEST(NameRecentList, MovesAnEntryToTheFrontOrMakesRoomAtTheEnd) {
    TRecentList list;
    for (int i = 0; i < RecentCount; ++i)
        list[i] = {L"Name " + std::to_wstring(i), i + 1, 0};
    const TRecentList before = list;
    const auto same = [](const TNameColor& a, const TNameColor& b) { return a == b; };

    // Entries 0 to 3 each move down one place to fill the gap that entry 4 left; those from 5 on
    // stay put.
    MoveToFront(list, before[4], same);
    EXPECT_EQ(list[0], before[4]);
    EXPECT_EQ(list[4], before[3]);
    EXPECT_EQ(list[5], before[5]);

    // The same name in another colour is another entry.
    const TNameColor recoloured{before[4].Name, 77, 0};
    MoveToFront(list, recoloured, same);
    EXPECT_EQ(list[0], recoloured);
    EXPECT_EQ(list[1], before[4]);
    // The new entry pushes all others down and the last one, before[9], drops out, which leaves
    // before[8] at the end.
    EXPECT_EQ(list[RecentCount - 1], before[8]);
}

} // namespace
} // namespace rb
