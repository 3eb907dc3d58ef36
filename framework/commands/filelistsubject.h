#pragma once
// The model of one file list pane: the folder, the object type of the files
// it lists and their ids in display order. Its filter keeps to the changes
// that concern the folder and brings the id list up to date, sorting it on
// request.

#include <list>
#include <string>
#include <vector>

#include "framework/kernel/subjectfilter.h"
#include "framework/xmlinput/elementdatainfo.h"
#include "framework/xmlinput/xmlinputsubject.h"

namespace brisco {
class IPelna;
}

namespace veltro {

class FileListSubject : public XMLSubject {
public:
    enum SORT_DIRECTION { NO_SORT = 0, ASCENDING = 1, DESCENDING = 2 };

    explicit FileListSubject(unsigned productId) : XMLSubject(productId) {}

    SubjectFilter* createFilter() override;
    brisco::SchemaVersions* getSchemaMaster() override;
    virtual std::vector<unsigned>& getFileList() { return m_files; }
    // The id listed right after `id`; 0 when `id` is last or not listed.
    unsigned listedAfter(unsigned id);
    virtual void setTarget(brisco::IPelna* folder);
    // The listed folder; null until set or when it is gone.
    virtual brisco::IPelna* getTarget();
    virtual void setPelnaID(unsigned pelnaId) { m_pelnaId = pelnaId; }
    virtual unsigned getPelnaID() { return m_pelnaId; }
    virtual std::list<ElementDataInfo>& getCopyData() { return m_copyData; }
    virtual unsigned getCopySrcFile() { return m_copySource; }
    virtual void setCopySrcFile(unsigned id) { m_copySource = id; }

    unsigned getTargetID() const { return m_target; }
    SORT_DIRECTION getSortDirection() const { return m_direction; }
    void setSortDirection(SORT_DIRECTION direction) { m_direction = direction; }

private:
    unsigned m_target = 0;
    unsigned m_pelnaId = 0;
    std::vector<unsigned> m_files;
    std::list<ElementDataInfo> m_copyData;
    unsigned m_copySource = 0;
    SORT_DIRECTION m_direction = NO_SORT;
};

class FileListSubjectFilter : public SubjectFilter {
public:
    explicit FileListSubjectFilter(FileListSubject* subject) : SubjectFilter(subject) {}

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter* bag) override;
    bool equals(const SubjectFilter& other) override;
    virtual brisco::IPelna* getTarget();
    // Whether the schema gives the element numeric data, judged on the list's first file.
    virtual bool getSchemaNumValueData(const std::string& element);
    virtual bool updateFileList();
    virtual bool removeFile(CommandParameter* bag);
    virtual bool setSelectedFiles(CommandParameter* bag);
    virtual bool isShowFile(unsigned roles);
    virtual bool sortAction(CommandParameter* bag);
    virtual bool isIncludeObject(CommandParameter* bag);
    virtual bool isIncludeParentObject(CommandParameter* bag);

    bool moveFileList(CommandParameter* bag);

private:
    FileListSubject* subject() const;
    bool inList(unsigned id) const;
};

}  // namespace veltro
