#pragma once
// Stands in for an add-in sheet's observers: notes the ids of the notifications its model lets
// through.

#include <vector>

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/observer.h"

namespace apptest {

class SheetStandIn : public veltro::Observer
{
public:
    explicit SheetStandIn(std::vector<unsigned>* seen) : m_seen(seen) {}
    bool update(veltro::CommandParameter* bag) override
    {
        m_seen->push_back(bag->getType().commandId);
        return true;
    }
    unsigned getType() override { return 62; }

private:
    std::vector<unsigned>* m_seen;
};

}  // namespace apptest
