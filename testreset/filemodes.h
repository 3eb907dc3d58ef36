#pragma once
// Cases that look at a file or folder its user may not read run as the super-user too: while a
// FileModesHold lives, the thread that made it (and any thread it starts meanwhile) opens files
// only as their modes allow, as the capabilities that pass over file modes leave its effective
// set; they come back when it goes. Held with `Owners::bind`, it may moreover give a file no
// owner but itself, as any other user.

#include <array>
#include <cstdint>
#include <string>

namespace pelnatest {

class FileModesHold {
public:
    enum class Owners { free, bind };
    explicit FileModesHold(Owners owners = Owners::free);
    ~FileModesHold();
    FileModesHold(const FileModesHold&) = delete;
    FileModesHold& operator=(const FileModesHold&) = delete;

    // Whether the modes bind this thread: `path`, a file or folder without read permission,
    // cannot be opened for reading. False where the capabilities could not be lowered (a process
    // that keeps them whatever it asks); a case then has no unreadable file to try.
    bool binds(const std::string& path) const;

private:
    // The capability sets as the kernel hands them over: effective, permitted and inheritable
    // of the low and of the high 32 capabilities.
    std::array<std::uint32_t, 6> m_saved{};
    bool m_lowered = false;
};

}  // namespace pelnatest
