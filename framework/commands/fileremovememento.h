#pragma once
#include "framework/kernel/mement.h"

namespace veltro {

// Left by a registration: removes the registered object again (command 24684).
class FileRemoveMemento : public Mement {
public:
    explicit FileRemoveMemento(unsigned objectId) : m_objectId(objectId) {}
    bool action() override;

private:
    unsigned m_objectId;
};

}  // namespace veltro
