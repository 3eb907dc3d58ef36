#pragma once
// The progress control of the framework's status bar while a command runs;
// nothing happens while the status bar does not exist.

namespace veltro::commandprogress {

// Range 0 to steps + 1, step 1, shown.
void begin(unsigned steps);
// One step, up to the upper end.
void step();
void hide();

}  // namespace veltro::commandprogress
