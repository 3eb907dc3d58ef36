#pragma once
// Manager 4: one version set per schema type, read from the schema folder's
// "SCHEMAVER.XML".

#include <map>
#include <memory>
#include <string>

#include "core/masters/mastermanager.h"

namespace brisco {

class SchemaVersions;

class SchemaMasterManager : public MasterManager {
public:
    static constexpr unsigned MANAGER_ID = 4;
    using SchemaMap = std::map<unsigned, SchemaVersions*>;

    explicit SchemaMasterManager(MANAGER_TYPE type);
    ~SchemaMasterManager() override;

    bool setMasterType(unsigned masterTypeId, const std::string& folder) override;
    bool unload() override;

    virtual bool load(const std::string& folder);
    virtual bool save();
    // Leaves an entry without a set for an absent type, as the map lookup does.
    virtual SchemaVersions* getSchema(unsigned schemaType);

    const std::string& getPath() const;
    const std::string& getComment() const;
    SchemaMap::iterator begin();
    SchemaMap::iterator end();

protected:
    virtual bool deleteData();
    virtual bool clearData();
    void setPath(const std::string& path);
    void setComment(std::string comment);
    void setSchemaList(unsigned schemaType, SchemaVersions* versions);

private:
    std::unique_ptr<SchemaMap> m_schemas;
    std::string m_path;
    std::string m_comment;
};

} // namespace brisco
