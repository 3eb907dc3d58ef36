#pragma once
// Manager 5: the input templates of a product, one template per file
// "<folder>/<product>_<object type>_<name>.DTP" of the template folder.

#include <list>
#include <memory>
#include <string>

#include "core/masters/mastermanager.h"

namespace brisco {

class TemplateMaster;

class TemplateMasterManager : public MasterManager {
public:
    static constexpr unsigned MANAGER_ID = 5;
    using TemplateList = std::list<TemplateMaster*>;

    explicit TemplateMasterManager(MANAGER_TYPE type);
    ~TemplateMasterManager() override;

    bool setMasterType(unsigned masterTypeId, const std::string& folder) override;
    bool unload() override;

    virtual bool save();
    virtual TemplateMaster* getMasterByName(unsigned pelnaId, std::string name);
    virtual bool updateData(std::string name, std::string, std::string);
    virtual bool removeMaster(TemplateMaster* master);
    virtual bool createNewMaster(std::string name, unsigned pelnaId);
    virtual bool load();
    virtual std::string getDefaultTemplateFolderPath();
    virtual std::string getTemplateFolderPath();
    virtual void setTemplateFolderPath(const std::string& folder);
    virtual bool copyMaster(std::string sourceName, std::string newName);
    virtual bool appendMaster(TemplateMaster* master);
    virtual TemplateList* getMasterList();

    unsigned getTemplateByPelnaID(unsigned pelnaId, std::list<TemplateMaster*>& out);

protected:
    virtual bool deleteData();

private:
    std::unique_ptr<TemplateList> m_masters;
    std::string m_defaultFolder;
    std::string m_folder;
    bool m_loaded = false;
};

} // namespace brisco
