#pragma once
// The schema masters (SCHEMAMST.XML) of the process, each file read once while
// it stays the same on disk: every start of the core reads every version of
// every schema, and uses few of them.

#include <string>

namespace brisco {

class SchemaMaster;

class SchemaMasterCache {
public:
    // Gives `master` the file as a successful load(path, true) would: a
    // reading it shares with the other masters of the file until its document
    // is first asked for, which then is a copy of its own that it may edit;
    // its header values are answered before that without a copy. False,
    // leaving the master as it was, when the file does not load. A file
    // changed on disk since it was read (its inode, size, modification or
    // change time) is read again, and so is one changed in the clock tick it
    // was asked for. Safe from any thread.
    static bool load(SchemaMaster& master, const std::string& path);
    // How many files were read so far.
    static unsigned long long reads();
};

} // namespace brisco
