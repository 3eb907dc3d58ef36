#pragma once
// The progress control of the framework's status bar while a command runs;
// nothing happens while the status bar does not exist.

#include <map>
#include <optional>
#include <utility>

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

// The value of each key read once for the outermost batch living now and held for its length,
// never past it; outside a batch it is read every time. A read that gives nothing is not held.
// One holder serves one thread (a thread_local at its user, or a member of what one thread uses).
template <typename Key, typename Value, typename Map = std::map<Key, Value>>
class BatchHeld {
public:
    template <typename Read>
    std::optional<Value> get(const Key& key, Read&& read)
    {
        const unsigned long long batch = batchNumber();
        if (batch == 0)
            return std::forward<Read>(read)();
        if (batch != m_batch) {
            m_values.clear();
            m_batch = batch;
        }
        if (const auto found = m_values.find(key); found != m_values.end())
            return found->second;
        std::optional<Value> value = std::forward<Read>(read)();
        if (value)
            m_values.emplace(key, *value);
        return value;
    }

private:
    unsigned long long m_batch = 0;
    Map m_values;
};

}  // namespace veltro::commandprogress
