/*
 * Renders a fixed riff to a WAV file and the plugin's editor to a PNG file. The riff is played on
 * a second thread, block by block into one growing buffer, while the calling thread keeps
 * dispatching window messages. The buffer is read only after that thread has ended, so it needs no
 * lock. Each file is encoded completely in memory before it is written.
 */
#include "host/program/Demo.h"

#include "host/program/AudioFormat.h"
#include "runtime/ByteWriter.h"
#include "runtime/Exceptions.h"
#include "runtime/Files.h"
#include "runtime/Thread.h"
#include "windowing/drawing/PngData.h"

#include <array>

namespace host {
namespace {

/// A power chord, or a single note that is bent while it sounds.
struct TStroke {
    int Sixteenths;
    int Note;
    float Level;
    bool Chord;
    int BendCents = 0;
};

// Doubles as a note number, so MIDI note 0 cannot be played.
constexpr int Rest = 0;
constexpr TStroke Riff[] = {
    {2, 40, 1.4f, true},       {1, 40, .5f, false},  {1, 40, .5f, false},  {3, 43, 1.4f, true},  {1, 40, .5f, false},
    {3, 45, 1.4f, true},       {1, 40, .5f, false},  {2, 46, 1.4f, true},  {2, 45, 1.2f, true},  {2, 40, 1.4f, true},
    {1, 40, .5f, false},       {1, 40, .5f, false},  {3, 50, 1.4f, true},  {1, 40, .5f, false},  {2, 47, 1.4f, true},
    {4, 69, 1.8f, false, 200}, {1, 67, 1.2f, false}, {1, 64, 1.2f, false}, {14, 40, 1.8f, true}, {3, Rest, 0, false},
};
// 24 blocks of 256 frames last about 0.139 seconds at 44100 Hz, and four such sixteenths make a
// beat.
constexpr int BlocksInSixteenth = 24; // About 108 beats a minute.

void PlayStroke(TInstrument& instrument, const TStroke& stroke, std::vector<float>& sound) {
    constexpr int PowerChord[] = {0, 7, 12};
    // Picks how much of `PowerChord` is used: nothing for a rest, the root alone for a single
    // note, or all three intervals.
    const std::size_t strings = stroke.Note == Rest ? 0 : stroke.Chord ? std::size(PowerChord) : 1;
    std::vector<TInstrument::TVoice> voices;
    for (const int interval : std::span(PowerChord, strings))
        voices.push_back(instrument.TriggerVoice(static_cast<float>(stroke.Note + interval), stroke.Level));

    for (int block = 0; block < stroke.Sixteenths * BlocksInSixteenth; ++block) {
        // The bend rises over the first sixteenth and then holds: of 200 cents, block 12 gets 100,
        // and block 24 and later get 200. A stroke without a bend sends 0, which undoes the bend
        // of the stroke before.
        const int bend = stroke.BendCents * std::min(block, BlocksInSixteenth) / BlocksInSixteenth;
        instrument.ProcessEvent(TInstrument::Pitch, bend);
        // The new block starts as zeros, which matters because the instrument adds to what is
        // there. The span is taken after the resize, which may move the buffer.
        sound.resize(sound.size() + BlockSamples);
        instrument.Render(std::span(sound).last(BlockSamples));
    }

    // No block is rendered between the two calls, so the voices get no time here to fade out.
    for (const TInstrument::TVoice voice : voices) {
        instrument.ReleaseVoice(voice);
        instrument.KillVoice(voice);
    }
}

rb::TBytes EncodeWave(std::span<const float> sound) {
    constexpr std::uint32_t FormatSize = sizeof(PCMWAVEFORMAT);
    // The bytes that the RIFF size counts besides the format and the samples: "WAVE", "fmt ",
    // "data" and two 4-byte sizes. "RIFF" and its own size are not counted.
    constexpr std::uint32_t TagsAndSizes = 20;
    const auto dataSize = static_cast<std::uint32_t>(sound.size() * sizeof(std::int16_t));
    rb::TByteWriter file;
    file.WriteText("RIFF");
    file.Write<std::uint32_t>(TagsAndSizes + FormatSize + dataSize);
    file.WriteText("WAVEfmt ");
    file.Write<std::uint32_t>(FormatSize);
    // The chunk holds the 16 bytes of PCMWAVEFORMAT, so the trailing size field of WAVEFORMATEX is
    // left out.
    file.WriteBytes(rb::BytesOf(PcmFormat).first(FormatSize));
    file.WriteText("data");
    file.Write<std::uint32_t>(dataSize);
    for (const float sample : sound)
        file.Write<std::int16_t>(ToPcm(sample));
    return file.TakeBytes();
}

rb::TBytes EncodePicture(const TPicture& picture) {
    constexpr int BestCompression = 9;
    // Read backwards, the pixels have red first and the top row first, but each row runs from right to left.
    rb::TPngData png{.Width = picture.Width, .Height = picture.Height};
    png.Samples.assign(picture.Pixels.rbegin(), picture.Pixels.rend());
    for (int y = 0; y < png.Height; ++y) {
        // Whole pixels of three bytes are swapped; reversing single bytes would put blue first
        // again.
        auto* row = reinterpret_cast<std::array<std::uint8_t, 3>*>(png.Row(y));
        std::reverse(row, row + png.Width);
    }
    return rb::EncodePng(png, BestCompression);
}

} // namespace

void SaveRiff(TInstrument& instrument, const std::wstring& path) {
    std::vector<float> sound;
    rb::TThread player([&] {
        for (const TStroke& stroke : Riff)
            PlayStroke(instrument, stroke, sound);
    });
    player.Start();
    // The plugin may need its window thread meanwhile.
    const HANDLE thread = player.Handle();
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        // The queue must be emptied on each wake-up, since the wait does not return again for
        // messages that were already there.
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageW(&message);
    }

    // Passes a failure of the player on to the caller, ahead of the silence test, which would
    // otherwise hide the real cause.
    if (player.FatalException())
        std::rethrow_exception(player.FatalException());
    // Silence is judged on the 16-bit values that the file would hold, so sound too faint for them
    // counts as none.
    if (std::ranges::all_of(sound, [](float sample) { return ToPcm(sample) == 0; }))
        throw rb::Exception(L"The instrument made no sound");
    rb::WriteAllBytes(path, EncodeWave(sound));
}

void SaveEditorPicture(TInstrument& instrument, HWND parent, const std::wstring& path) {
    instrument.ShowEditorIn(parent);
    const TPicture picture = instrument.EditorPicture();
    // Comes before the test, so that the editor has left the parent window even when the picture
    // is empty.
    instrument.ShowEditorIn(nullptr);
    if (picture.Pixels.empty())
        throw rb::Exception(L"The instrument painted no editor");
    rb::WriteAllBytes(path, EncodePicture(picture));
}

} // namespace host
