#pragma once
// The schema master of one guideline version of one schema ("SCHEMAMST.XML"):
// its header values and, as records, the element definitions.

#include <string>

#include "core/masters/imaster.h"

namespace brisco {

class SchemaVersions;

class SchemaMaster : public IMaster {
public:
    SchemaMaster(MASTER_TYPE type, SchemaVersions* parent);
    SchemaMaster& operator=(const SchemaMaster& other);
    ~SchemaMaster() override;

    virtual std::string getDate();
    virtual std::string getComment();
    virtual std::string getVerData();
    virtual std::string getVerNo();
    virtual std::string getSchemaName();
    virtual std::string getXSLName();
    virtual std::string getXMLName();
    virtual std::string getPreviewXSLName();
    virtual SchemaVersions* getParent();
    virtual bool existXSLFile();
    virtual bool existVozFile();
    virtual bool existSchemaFile();
    virtual MasterDocument& getSchemadata();
    virtual bool updateSchema();

    void setDate(std::string value);
    void setComment(std::string value);
    void setVerData(std::string value);
    void setVerNo(std::string value);
    void setSchemaName(std::string value);
    void setXMLName(std::string value);
    void setXSLName(std::string value);
    void setPreviewXSLName(std::string value);

protected:
    MasterDocument& getSchemas();

private:
    std::string header(const char* key);
    void setHeader(const char* key, const std::string& value);
    bool existInVersionFolder(const std::string& name);

    SchemaVersions* m_parent;
};

} // namespace brisco
