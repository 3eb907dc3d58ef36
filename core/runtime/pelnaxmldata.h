#pragma once
// Role 0x20: the XML data of one management-file record, a small document
// built from the schema master section of the object's type.

#include <list>
#include <string>
#include <vector>

#include "core/masters/imaster.h"
#include "core/runtime/ipelnacorerole.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace brisco {

class MasterData;
class SchemaMasterOperator;
class SchemaVersions;

class PelnaXmlData : public IPelnaCoreRole {
public:
    static constexpr unsigned SCHEMA_UNSET = 4294967295u;

    PelnaXmlData(PELNA_TYPE type, IPelna* core);
    explicit PelnaXmlData(PELNA_TYPE type);
    // Copies share the document and take over its ownership.
    PelnaXmlData(PelnaXmlData& other);
    PelnaXmlData& operator=(PelnaXmlData& other);
    ~PelnaXmlData() override;

    virtual bool initData();
    virtual SchemaVersions* getSchemaMaster();
    virtual bool setSchemaType(unsigned schemaType);
    virtual unsigned getSchemaType() const;
    virtual MasterDocument* getXmlDocument();
    virtual bool setData(const std::string& parentName, unsigned index, const std::string& elementName,
                         const std::list<std::string>& values);
    virtual bool setData(const std::string& parentName, unsigned index, const std::string& elementName,
                         const std::string& value);
    virtual bool setData(const std::string& name, const std::list<std::string>& values);
    virtual bool setData(const std::string& name, const std::string& value);
    virtual bool setRepeatData(const std::string& name, int repeatIndex, const std::string& value);
    virtual bool setRepeatData(const std::string& parentName, unsigned index, int repeatIndex,
                               const std::string& elementName, const std::string& value);
    virtual bool getData(const std::string& parentName, unsigned index, const std::string& elementName,
                         std::list<std::string>& values);
    virtual std::string getData(const std::string& parentName, unsigned index, const std::string& elementName);
    virtual bool getData(const std::string& name, std::list<std::string>& values);
    virtual std::string getData(const std::string& name);
    virtual std::string getRepeatData(const std::string& name, int repeatIndex);
    virtual std::string getRepeatData(const std::string& parentName, unsigned index, int repeatIndex,
                                      const std::string& elementName);
    virtual bool getCompositeElement(const std::string& name, XcsXmlNodeList& list);
    virtual unsigned getCompositeElementCount(const std::string& name);
    virtual unsigned getSectionType();
    virtual bool isMatchSection(unsigned section);
    virtual bool isRepeatData(const std::string& name);
    virtual bool isCompositeData(const std::string& name);
    virtual XcsXmlNode createCompositeElement(const std::string& name, int index);
    virtual void createCompositeChild(const std::vector<MasterData>& rows, XcsXmlNode element);
    virtual XcsXmlNode removeCompositeElement(const std::string& name, int index);

    static bool createSectionXml(SchemaMasterOperator& op, IMaster& master, unsigned section,
                                 MasterDocument* holder);
    static bool createSectionXml(IMaster& master, unsigned section, MasterDocument* holder);

protected:
    virtual bool createDefaultXml();

private:
    XcsXmlNode parentElement(const std::string& parentName, unsigned index);
    bool findRow(const std::string& name, MasterData& row);
    // A repeated element of which the record holds no occurrence (every one removed, or a record
    // read without any) gets the values as new occurrences where its schema places it: before
    // the first element its parent holds that the schema puts after it.
    bool insertMissing(const std::string& name, const std::list<std::string>& values);
    void releaseDocument();

    unsigned m_schemaType = SCHEMA_UNSET;
    MasterDocument* m_document = nullptr;
    bool m_ownsDocument = false;
};

// Base of the walkers that other subsystems run over a record's document.
class PelnaXmlDataOperator {
public:
    explicit PelnaXmlDataOperator(PelnaXmlData* data);
    virtual ~PelnaXmlDataOperator();

protected:
    PelnaXmlData* m_data;
};

} // namespace brisco
