#pragma once
// The model of one XML input view: the record it was opened for, the records
// it shows in their delivery order, the active one, and the grid rows of each
// record's block. Its filter keeps to the notifications that concern it.

#include <map>
#include <utility>
#include <vector>

#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"

namespace brisco {
class IPelna;
class SchemaVersions;
}  // namespace brisco

namespace veltro {

class Observer;

class XMLSubject : public Subject {
public:
    virtual brisco::SchemaVersions* getSchemaMaster() = 0;

protected:
    explicit XMLSubject(unsigned productId) : Subject(productId) {}
};

class XMLInputSubject : public XMLSubject {
public:
    explicit XMLInputSubject(unsigned productId);

    SubjectFilter* createFilter() override;
    brisco::SchemaVersions* getSchemaMaster() override;
    virtual bool setList(const std::vector<unsigned>& list);
    virtual std::vector<unsigned>& getList() { return m_list; }
    virtual bool setIPelna(brisco::IPelna* object);
    virtual brisco::IPelna* getIPelna();
    virtual brisco::IPelna* getActiveFile();
    virtual bool setActiveFile(unsigned objectId, unsigned number);
    virtual unsigned getActiveNumber() { return m_activeNumber; }
    virtual void setObjectRowInfo(unsigned objectId, long first, long last);
    // An id without rows is entered with rows 0 and 0.
    virtual bool getObjectByRow(unsigned objectId, long& first, long& last);
    // first 0: match the last row; last 0: match the first row; else both.
    virtual unsigned getObjectByRow(long first, long last);
    virtual bool getObjectByRow(long row, unsigned& objectId, long& first, long& last);
    virtual bool isIncludeObject(unsigned objectId);
    // From position `from` on (-1: from the start); 0 when absent.
    virtual unsigned getListIndex(unsigned objectId, long from);
    virtual unsigned getObjectByIndex(unsigned index);
    virtual void clearRowInfo() { m_rows.clear(); }

    unsigned getActiveID() const { return m_activeFile; }

private:
    std::vector<unsigned> m_list;
    unsigned m_record = 0;
    unsigned m_activeFile = 0;
    unsigned m_activeNumber = 0;
    std::map<unsigned, std::pair<long, long>> m_rows;
};

class XMLInputSubjectFilter : public SubjectFilter {
public:
    enum FILE_FOCUS_MOVE { FOCUS_FIRST = 0, FOCUS_PREVIOUS = 1, FOCUS_NEXT = 2, FOCUS_LAST = 3 };

    explicit XMLInputSubjectFilter(XMLInputSubject* subject) : SubjectFilter(subject) {}

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter* bag) override;
    bool equals(const SubjectFilter& other) override;
    virtual bool createDataList(CommandParameter* bag);
    virtual brisco::IPelna* getIPelna();
    virtual bool findFile(brisco::IPelna* object);
    virtual Observer* getObserver();
    virtual bool setSubjectList(CommandParameter* bag);
    virtual bool setActiveFile(FILE_FOCUS_MOVE move);
    virtual bool setActiveFile(CommandParameter* bag);
    virtual bool selectFile(CommandParameter* bag);

private:
    XMLInputSubject* subject() const { return static_cast<XMLInputSubject*>(getSubject()); }
    bool isInList(CommandParameter* bag);
    bool isRegistrationIncluded(CommandParameter* bag);
    bool isRecordIncluded(CommandParameter* bag);
    // Rebuilds the file list from the sequence of the folder type.
    bool fillList(unsigned folderTypeId);
};

}  // namespace veltro
