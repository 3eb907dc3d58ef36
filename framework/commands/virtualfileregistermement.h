#pragma once
#include <string>

#include "framework/kernel/mementoex.h"

namespace brisco { class IPelna; }

namespace veltro {

// Left by the removal of a virtual file: registers it again at its old place,
// under its old id and name (command 24707).
class VirtualFileRegisterMement : public MementoEx {
public:
    explicit VirtualFileRegisterMement(brisco::IPelna* object);

    bool action() override;
    virtual unsigned setNextID(unsigned id);
    virtual void initSetting(brisco::IPelna* object);

private:
    unsigned m_parentId = 0;
    unsigned m_objectId = 0;
    unsigned m_nextId = 0;
    std::string m_name;
};

}  // namespace veltro
