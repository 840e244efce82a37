#pragma once

namespace rb {

/// Hands the back ends, which know nothing of the toolkit, the display metrics and the application's message box.
void InitGuiLinks();
void DoneGuiLinks();

} // namespace rb
