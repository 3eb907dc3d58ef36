#pragma once
// Turns a guideline selection into the working object-type master and loads
// the rule module of each selected guideline.

#include <map>
#include <memory>
#include <vector>

#include "core/masters/specdefitem.h"

namespace brisco {

class IMaster;

class PelnaTypeMasterInitializer {
public:
    explicit PelnaTypeMasterInitializer(unsigned productId);
    PelnaTypeMasterInitializer(const PelnaTypeMasterInitializer&) = delete;
    PelnaTypeMasterInitializer& operator=(const PelnaTypeMasterInitializer&) = delete;

    // Empties and refills the object-type master; the answer is owned by the common master manager.
    virtual IMaster* makePelnaTypeMaster();
    // Writes the guideline selection into the guideline-definition master (memory only).
    virtual bool loadSpecDefMaster(std::vector<SpecDefItem> items);
    // Reads SPECDEF.XML of the schema master folder into a master of its own.
    virtual bool loadSpecDefMaster();
    // Loads the structure master of every guideline.
    virtual bool setStructMaster();
    virtual ~PelnaTypeMasterInitializer();
    virtual bool initData(std::vector<SpecDefItem> items);
    virtual bool initData();
    virtual bool deleteData();

private:
    unsigned m_productId;
    std::unique_ptr<IMaster> m_specDefMaster;
    std::map<unsigned, IMaster*> m_structMasters;
};

}  // namespace brisco
