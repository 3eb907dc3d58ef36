#pragma once
// The structure masters (STRUCT.XML) of the process, each file read once while
// it stays the same on disk: every image written or read asks for them again.

#include <string>

#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"

namespace brisco {

class StructMasterCache {
public:
    // A new master of that type holding the file, owned by the caller, who may
    // edit it without any other answer seeing that: it shares the reading
    // until its document is first asked for, which copies it. Null when the
    // file does not load. A file changed on disk since it was read (its inode, size,
    // modification or change time) is read again, and so is one changed in
    // the clock tick it was asked for. Safe from any thread.
    static IMaster* load(MASTER_TYPE type, const std::string& path);
    // How many files were read so far.
    static unsigned long long reads();
    // While a master that load answered is unchanged (the revision it was
    // answered with), the number of the reading it shares or holds a copy of:
    // masters of the same number hold the same document. 0 for any other master, and
    // for one whose file was read for it alone.
    static unsigned long long readingOf(const IMaster& master);
};

} // namespace brisco
