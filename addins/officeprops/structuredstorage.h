#pragma once
// A structured-storage (compound) file held in memory: its tree of storages and streams is
// read whole through libgsf, so that a broken file is refused before anything is changed.
// A commit writes the whole tree to a temporary file beside the original, with the original's
// owner and mode, and renames it over the original, so that a write that fails half way leaves
// the original whole; where the new file cannot be made or cannot take the owner, the original
// is written over in place. A file opened through a symbolic link is written where the link
// points, and the link stays.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace officeprops {

class StructuredStorage {
public:
    struct Entry {
        std::string name;
        bool isStorage = false;
        std::array<std::uint8_t, 16> classId{};
        std::vector<std::uint8_t> data;
        std::vector<Entry> children;
    };

    // True when the file starts with the compound-file signature.
    static bool isStorageFile(const std::string& path);
    // Reads the whole file; null with `error` set when it cannot be read or is broken.
    static std::unique_ptr<StructuredStorage> open(const std::string& path, bool writable, std::string& error);

    bool writable() const { return writable_; }
    const Entry& root() const { return root_; }
    // A stream directly below the root, null when absent.
    const std::vector<std::uint8_t>* stream(const std::string& name) const;
    // Replaces (or creates) a stream directly below the root; false when opened read-only.
    bool createStream(const std::string& name, std::vector<std::uint8_t> data);
    // Writes the tree back (temporary file, then rename); false with `error` set on failure.
    bool commit(std::string& error);

private:
    std::string path_;
    bool writable_ = false;
    Entry root_;
};

}  // namespace officeprops
