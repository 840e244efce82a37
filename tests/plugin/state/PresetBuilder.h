/*
 * Joins a class ID and chunks into a preset file in memory, gathering the chunk data and the list
 * that points into it in separate writers.
 */
#pragma once

#include "runtime/ByteWriter.h"

namespace rb {

struct TTestChunk {
    std::string_view ID;
    std::string_view Data;
};

/// A .vstpreset file. Its last eight bytes are the size of its last chunk.
inline TBytes BuildVstPreset(std::string_view classID, const std::vector<TTestChunk>& chunks) {
    // Four bytes of magic, an int32, 32 of class ID and the int64 list offset; a class ID of
    // another length would make the offsets wrong.
    constexpr std::int64_t HeaderSize = 48;
    TByteWriter data;
    TByteWriter list;
    list.WriteText("List");
    list.Write<std::int32_t>(static_cast<std::int32_t>(chunks.size()));
    for (const TTestChunk& chunk : chunks) {
        list.WriteText(chunk.ID);
        list.Write<std::int64_t>(HeaderSize + data.Size());
        list.Write<std::int64_t>(std::ssize(chunk.Data));
        data.WriteText(chunk.Data);
    }

    TByteWriter file;
    file.WriteText("VST3");
    file.Write<std::int32_t>(1);
    file.WriteText(classID);
    file.Write<std::int64_t>(HeaderSize + data.Size());
    file.WriteBytes(data.Bytes());
    file.WriteBytes(list.Bytes());
    return file.TakeBytes();
}

} // namespace rb
