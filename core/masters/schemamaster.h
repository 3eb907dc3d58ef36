#pragma once
// The schema master of one guideline version of one schema ("SCHEMAMST.XML"):
// its header values and, as records, the element definitions.

#include <map>
#include <memory>
#include <string>

#include "core/masters/imaster.h"

namespace brisco {

class SchemaVersions;

class SchemaMaster : public IMaster {
public:
    // The header values of a schema master document, by key.
    using Headers = std::map<std::string, std::string>;
    static Headers headersOf(MasterDocument& document);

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

    // Holds a reading of the file shared with other masters (IMaster::share)
    // with its header values, which are answered without copying it.
    void shareReading(std::shared_ptr<const MasterDocument> document, std::shared_ptr<const Headers> headers,
                      const std::string& path);

protected:
    MasterDocument& getSchemas();

private:
    std::string header(const char* key);
    void setHeader(const char* key, const std::string& value);
    bool existInVersionFolder(const std::string& name);

    SchemaVersions* m_parent;
    // The shared reading's header values, while the master holds it.
    std::shared_ptr<const Headers> m_sharedHeaders;
};

} // namespace brisco
