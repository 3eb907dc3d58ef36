#pragma once
// Master files parsed once while they stay the same on disk: each reading is
// kept as a document that answers share and copy when first opened, keyed by
// the file's path and identity.

#include <cstddef>
#include <memory>
#include <string>

#include "core/masters/imaster.h"

namespace brisco {

class MasterFileCache {
public:
    struct Reading {
        // Never to be changed: answers share it and copy it when first opened. Null
        // when the file does not load.
        std::shared_ptr<const MasterDocument> document;
        // The number of the reading while the document is kept; 0 when it is
        // not (a file changed in the clock tick it was asked for, or while it
        // was read).
        unsigned long long reading = 0;
    };

    // At most `capacity` files are kept; the next one starts the list anew.
    explicit MasterFileCache(std::size_t capacity);
    ~MasterFileCache();
    MasterFileCache(const MasterFileCache&) = delete;
    MasterFileCache& operator=(const MasterFileCache&) = delete;

    // A file changed on disk since it was read (its inode, size, modification
    // or change time) is read again, and so is one changed in the clock tick
    // it was asked for. Safe from any thread.
    Reading read(const std::string& path);
    // How many files were read so far.
    unsigned long long reads() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace brisco
