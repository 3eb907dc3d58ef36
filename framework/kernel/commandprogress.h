#pragma once
// The progress control of the framework's status bar while a command runs;
// nothing happens while the status bar does not exist.

namespace veltro::commandprogress {

// Range 0 to steps + 1, step 1, shown.
void begin(unsigned steps);
// One step, up to the upper end.
void step();
void hide();

// While a batch lives (a long run of commands on the user-interface thread, such as an
// import), the bar is shown at the first command and hidden when the last batch ends, instead
// of being shown, repainted and hidden for each command.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

// The number of the outermost batch living now, one of its own for each; 0 outside a batch.
// What every command of one batch reads alike (an option of the masters) may be read once for it.
unsigned long long batchNumber();

}  // namespace veltro::commandprogress
