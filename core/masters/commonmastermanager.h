#pragma once
// Manager 3: the common master files of a product, one master per master type
// id, loaded on first request from the first registration of that id.

#include <list>
#include <map>
#include <string>
#include <utility>

#include "core/masters/imaster.h"
#include "core/masters/mastermanager.h"

namespace brisco {

class CommonMasterManager : public MasterManager {
public:
    static constexpr unsigned MANAGER_ID = 3;

    explicit CommonMasterManager(MANAGER_TYPE type);
    ~CommonMasterManager() override;

    bool setMasterType(unsigned masterTypeId, const std::string& path) override;
    bool unload() override;

    virtual IMaster* getMaster(MASTER_TYPE type);
    virtual bool setMasterType(unsigned masterTypeId, IMaster* master);
    virtual bool unloadMaster(MASTER_TYPE type);

protected:
    virtual bool deleteData();
    std::string getMasterPath(unsigned masterTypeId) const;

private:
    void checkProduct(const MASTER_TYPE& type) const;

    std::map<MASTER_TYPE, IMaster*> m_masters;
    std::list<std::pair<MASTER_TYPE, std::string>> m_registrations;
};

} // namespace brisco
