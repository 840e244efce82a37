#pragma once

#include "windowing/Input.h"
#include "windowing/Messages.h"

#include <optional>

namespace rb {

/// How Windows reports one mouse button.
struct TButtonMessages {
    UINT Down;
    UINT Up;
    UINT DoubleClick;
    WPARAM Key; ///< What the button adds to WParam: its key flag, or its number in the high word.
};

const TButtonMessages& MessagesOf(TMouseButton button);

enum class TButtonAction { Down, Up, DoubleClick };

struct TButtonEvent {
    TMouseButton Button;
    TButtonAction Action;
};

/// Nothing for any other message, and for an extra button that is neither of the two known ones.
std::optional<TButtonEvent> DecodeButtonMessage(const TMessage& message);

} // namespace rb
