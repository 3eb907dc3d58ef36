#pragma once
// Base of every master operator: works on the elements of one target name of
// one master, presented as the 1-based list of records that follow the
// template record inside "example". An editing operator holds the master's lock.

#include <memory>
#include <string>

#include "core/masters/imaster.h"
#include "core/masters/masterdata.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace brisco {

class IMasterOperator {
public:
    virtual ~IMasterOperator();

    IMasterOperator(const IMasterOperator&) = delete;
    IMasterOperator& operator=(const IMasterOperator&) = delete;

    virtual bool initData();
    virtual MasterData indexOf(unsigned index);
    virtual unsigned getIndexByData(const MasterData& data);
    virtual unsigned getCount() const;
    virtual unsigned dataPosUp(MasterData& data);
    virtual unsigned dataPosDown(MasterData& data);

    bool isEditable() const;

    bool removeData(unsigned index);
    MasterData appendData();
    MasterData appendData(MasterData& entry);
    XcsXmlNode createDataByExample();
    MasterData insertBeforeData(MasterData& entry, MasterData& reference);
    MasterData insertAfterData(MasterData& entry, MasterData& reference);

protected:
    IMasterOperator(IMaster* master, unsigned masterTypeId, bool editable);

    virtual MasterDocument& getMasterDocument() const;
    virtual bool findTarget();
    virtual XcsXmlNodeList* createTargetList();

    IMaster& getMaster() const;
    // The master's revision, under which what this operator finds may be kept.
    unsigned long long readRevision() const;
    const std::string& getTargetName() const;
    void setTargetName(const std::string& name);
    MasterData importData(MasterData& source);

    // The template record (element 0 of the target list); null when not found.
    XcsXmlNode exampleNode() const;

private:
    MasterRecordList& records() const;
    // The first element of the target name only: the template record, and
    // whether it stands in "example" as a template must.
    XcsXmlNodeList* createTemplateList(bool& inExample);
    void requireTargetList() const;
    void requireEditable() const;
    // The last element of the target name when it is a record, not the template record; null when
    // the master holds no record element.
    XcsXmlNode lastRecordElement() const;

    std::unique_ptr<XcsXmlNodeList> m_targetList;
    IMaster* m_master;
    std::string m_targetName;
    bool m_editable;
};

} // namespace brisco
