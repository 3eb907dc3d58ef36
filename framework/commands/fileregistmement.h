#pragma once
#include <string>

#include "framework/kernel/mementoex.h"

namespace brisco { class IPelna; }

namespace veltro {

// Left by the removal of a real file: registers the file again at its old
// place under its old id (command 24682, restoring: without the registration's
// checks and automatic values), then renews the delivery names of the objects
// of its type that follow it. A file that stood last after a sub-folder goes
// back last, not before the folder's first sub-folder where a new file goes.
class FileRegistMement : public MementoEx {
public:
    explicit FileRegistMement(brisco::IPelna* object);

    bool action() override;
    virtual unsigned setNextID(unsigned id);
    virtual void initSetting(brisco::IPelna* object);
    // Takes the file's place anew: what follows it now, and whether a sub-folder stands before it.
    void keepPlace(brisco::IPelna* object);

private:
    bool updateFollowingNames(brisco::IPelna* object);

    unsigned m_parentId = 0;
    unsigned m_objectId = 0;
    unsigned m_nextId = 0;
    bool m_afterFolder = false;
    std::string m_path;
};

}  // namespace veltro
