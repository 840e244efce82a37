// The icons that a name can carry, in the order of their menu.

#include "gui/text/NameEdit.h"

#include "runtime/Text.h"

#include <algorithm>

namespace rb {
namespace {

// Keeps the icon menu's rows as one constant table and serves it three ways: the whole table as a
// span, a range test for codes, and a search that turns a code into its caption. Heading rows,
// marked by Column or Title in place of a code, sit among the icons, so whoever walks the span has
// to check each row's code. The range test uses only the two limits and does not consult the
// table.
constexpr int Column = IconColumnTitle;
constexpr int Title = IconTitle;

// Codes follow no order here (1, 2, 3, 90, 8 under Instr), so a row's position says nothing about
// its code. Captions repeat, as with 73 and 74, so a caption does not lead back to one code. Text
// is UTF-8, with non-ASCII letters written as byte escapes.
constexpr TMixerIcon IconTable[] = {
    {Column, "-Reset"},
    {NoIcon, "None"},

    {Column, "-Content"},
    {70, "Score"},
    {71, "Melodic score"},
    {72, "Step sequence"},
    {73, "Automation"},
    {74, "Automation"},
    {75, "Audio"},
    {116, "Master"},

    {Column, "-Instr"},
    {1, "Dry guitar"},
    {2, "Electric guitar"},
    {3, "Violin"},
    {90, "Banjo"},
    {8, "Trumpet"},
    {120, "Saxophone"},
    {4, "Snare drum"},
    {5, "Kick drum"},
    {7, "Bongos"},
    {128, "Tambourine"},
    {129, "Shaker"},
    {111, "Drum machine"},
    {123, "Drum pads"},
    {6, "Cymbal"},
    {239, "High Hat"},

    {Column, "- "},
    {80, "Gong"},
    {79, "Triangle"},
    {78, "Bell"},
    {121, "More cowbell"},
    {89, "Chimes"},
    {81, "Glockenspiel"},
    {12, "Piano / keyboard"},
    {9, "Organ"},
    {10, "Pan flute"},
    {91, "Flute"},
    {112, "Whistle"},
    {11, "Harp"},

    {Column, "-Solf\xC3\xA8ge"},
    {13, "Treble clef"},
    {14, "Bass clef"},
    {15, "Diapason"},
    {109, "Arpeggiato"},

    {Column, "-Synth"},
    {16, "Sawtooth / synthesizer"},
    {17, "Pulse / synthesizer"},
    {122, "Wobbling"},
    {18, "Sample"},
    {19, "Sliced loop"},
    {20, "Speech"},
    {21, "Male speech"},
    {22, "Female speech"},
    {23, "Vocoder"},
    {83, "Additive"},
    {84, "Subtractive"},
    {85, "FM"},
    {86, "Sustaining"},
    {87, "Plucked"},
    {127, "Granular"},

    {Column, "-Effect"},
    {26, "Effect"},
    {82, "Compression"},
    {114, "Low-pass"},
    {115, "High-pass"},
    {117, "Equalizer"},
    {119, "Reverb"},
    {25, "Movie score"},
    {24, "Nature sounds"},

    {Column, "-Gear"},
    {27, "Plugin"},
    {96, "MIDI"},
    {28, "Headphones"},
    {29, "Speakers"},
    {30, "Microphone"},
    {31, "Jack plug"},
    {32, "CD / DVD"},
    {88, "LP"},
    {124, "Touchscreen"},
    {36, "Knob / remote control"},
    {35, "Joystick / remote control"},

    {Column, "-Misc"},
    {104, "Gear"},
    {95, "Wrench"},
    {103, "Scissors"},
    {102, "Magnifying glass"},
    {105, "Battery"},
    {107, "Magnet"},
    {92, "Padlock"},
    {110, "Folder"},
    {93, "Link"},
    {106, "Package"},
    {113, "Project"},
    {94, "Patch"},
    {99, "Time"},
    {125, "Building block"},
    {45, "Jet Set Willy"},

    {Column, "-Info"},
    {37, "Comment"},
    {100, "Pencil"},
    {41, "?"},
    {42, "!"},
    {43, "Good"},
    {44, "Bad"},
    {108, "Ugly"},
    {97, "Happy"},
    {98, "Sad"},
    {101, "Forbidden"},
    {38, "Visual"},
    {76, "Foreground"},
    {77, "Background"},
    {126, "Hot"},

    {Column, "-Number"},
    {59, "One"},
    {60, "Two"},
    {61, "Three"},
    {62, "Four"},
    {63, "Five"},
    {64, "Six"},
    {65, "Seven"},
    {66, "Eight"},
    {67, "Nine"},

    {Column, "-Routing"},
    {39, "Track routing"},
    {40, "Track routing"},
    {68, "Track routing"},
    {69, "Track routing"},
    {118, "Send"},
    {33, "In"},
    {34, "Out"},

    {Column, "-Channel"},
    {55, "Mono"},
    {56, "Stereo"},
    {57, "Stereo left"},
    {58, "Stereo right"},

    {Title, "-Quad"},
    {53, "Quad front"},
    {54, "Quad rear"},

    {Title, "-5.1"},
    {46, "5.1 front"},
    {47, "5.1 rear"},
    {48, "5.1 center + sub"},

    {Title, "-7.1"},
    {49, "7.1 front"},
    {50, "7.1 side"},
    {51, "7.1 rear"},
    {52, "7.1 center + sub"},
};
// Headings count as rows too, so adding or removing either kind stops the build until
// MixerIconCount agrees.
static_assert(std::size(IconTable) == MixerIconCount);

} // namespace

// The span is a view of static data, so it stays valid for the whole run and must not be freed.
std::span<const TMixerIcon> MixerIcons() {
    return IconTable;
}

// NoIcon itself fails and MaxIconCode passes. A number between the limits is accepted even if no
// row has it.
bool IsIconCode(int code) {
    return code > NoIcon && code <= MaxIconCode;
}

// NoIcon gets past the first test and yields "None"; 120 yields "Saxophone"; a code without a row
// yields an empty string.
std::wstring MixerIconName(int code) {
    if (code < NoIcon)
        return {};
    // The first row with the code wins, so each icon code should appear once.
    const auto row = std::ranges::find(IconTable, code, &TMixerIcon::Code);
    return row == std::end(IconTable) ? std::wstring() : FromUtf8(row->Name);
}

} // namespace rb
