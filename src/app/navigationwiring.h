// Puts the program together at start: the question types' logic and panels, and the
// routes between windows.
#pragma once

namespace app {

// Registers the built-in question types and wires every route (once; later calls do nothing).
void wireProgram();

} // namespace app
