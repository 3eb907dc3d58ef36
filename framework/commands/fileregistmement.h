#pragma once
#include <string>

#include "framework/kernel/mementoex.h"

namespace brisco { class IPelna; }

namespace veltro {

// Left by the removal of a real file: registers the file again at its old
// place under its old id (command 24682, restoring: without the registration's
// checks and automatic values), then renews the delivery names of the objects
// of its type that follow it.
class FileRegistMement : public MementoEx {
public:
    explicit FileRegistMement(brisco::IPelna* object);

    bool action() override;
    virtual unsigned setNextID(unsigned id);
    virtual void initSetting(brisco::IPelna* object);

private:
    bool updateFollowingNames(brisco::IPelna* object);

    unsigned m_parentId = 0;
    unsigned m_objectId = 0;
    unsigned m_nextId = 0;
    std::string m_path;
};

}  // namespace veltro
