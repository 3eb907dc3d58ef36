#pragma once
// All versions of one schema. It stands for its current version: every
// reading operation is answered by the current version; without one the
// answers are empty (false, empty text, null).

#include <list>
#include <memory>
#include <string>

#include "core/masters/schemamaster.h"

namespace brisco {

class SchemaMasterManager;

class SchemaVersions : public SchemaMaster {
public:
    using VersionList = std::list<SchemaMaster*>;

    SchemaVersions(MASTER_TYPE type, SchemaMasterManager* manager);
    ~SchemaVersions() override;

    bool save() override;
    std::string& getPath() override;
    bool isLoad() const override;
    bool isData() const override;
    bool getLock(IMasterOperator* op) override;
    bool unLock(IMasterOperator* op) override;
    unsigned long long getRevision() const override;
    MasterDocument& getMasterDocument() override;
    MasterRecordList* getVozDataList() override;
    std::string getDate() override;
    std::string getComment() override;
    std::string getVerData() override;
    std::string getVerNo() override;
    std::string getSchemaName() override;
    std::string getXSLName() override;
    std::string getXMLName() override;
    std::string getPreviewXSLName() override;
    SchemaVersions* getParent() override;
    bool existXSLFile() override;
    bool existVozFile() override;
    bool existSchemaFile() override;
    MasterDocument& getSchemadata() override;
    bool updateSchema() override;

    using IMaster::load;
    virtual bool loadSchema(const std::string& folder);
    virtual SchemaMaster* getSchemaVersion(std::string version);
    virtual bool load(const std::string& path);

    SchemaMasterManager* getManager() const;
    int getSchemaEditType() const;
    void setSchemaEditType(int editType);
    bool isSchemaEditable() const;
    const std::string& getVerName() const;
    void setVerName(const std::string& name);
    unsigned getShemaType() const;
    bool setSchemaType(unsigned schemaType);
    bool setCurVersion(std::string version);
    SchemaMaster*& getCurVersion();
    VersionList::iterator begin();
    VersionList::iterator end();

protected:
    virtual bool setVersion(SchemaMaster* master);
    virtual SchemaMaster* getSchemaVer(std::string version);
    virtual void setCurVer(SchemaMaster* master);

    VersionList* getVers();
    bool setVers(VersionList* versions);
    bool deleteData();
    bool clearData();

private:
    SchemaMasterManager* m_manager;
    SchemaMaster* m_current = nullptr;
    std::unique_ptr<VersionList> m_versions;
    unsigned m_schemaType = 0;
    int m_editType = 1;
    std::string m_verName;
    std::string m_noPath;
};

} // namespace brisco
