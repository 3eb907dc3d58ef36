#pragma once
// The model of the template dialog (163): which template is applied to which
// record type, the record type and temporary object of the selected folder,
// the selected template and the template folder. Its filter turns the
// dialog's notifications into changes of that state; while the dialog is open
// the commands it sends land on a stack of the subject's own, which a cancel
// (32866) undoes.

#include <map>
#include <string>

#include "framework/commands/dialogcommandstack.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"

namespace brisco { class IPelna; }

namespace veltro {

namespace templatedlg {
constexpr unsigned DIALOG_INIT = 32811;
constexpr unsigned TREE_SELECTED = 32812;
constexpr unsigned TEMPLATE_CHECKED = 32813;
constexpr unsigned ADD_PRESSED = 32818;
constexpr unsigned OK_PRESSED = 32821;
constexpr unsigned TEMPLATE_SELECTED = 32823;
constexpr unsigned DATA_EDITED = 32824;
constexpr unsigned FILE_REMOVED = 32825;
constexpr unsigned DIALOG_CANCEL = 32866;
constexpr unsigned FOLDER_CHANGED = 32875;
}  // namespace templatedlg

// The first type after the folder in the object-type master whose parent is
// the folder and whose role bits `accept` takes; 0 when there is none.
unsigned fileTypeBelow(unsigned productId, unsigned folderPelnaId, bool (*accept)(unsigned roleBits));
// The record type whose templates a folder type keeps: the first real or
// virtual file type below it that carries XML data and binds no schema of its own.
unsigned templateRecordType(unsigned productId, unsigned folderPelnaId);

class TemplateDlgSubject : public Subject {
public:
    explicit TemplateDlgSubject(unsigned productId) : Subject(productId) {}
    // Drops the temporary object; the previous command stack becomes active again.
    ~TemplateDlgSubject() override;

    bool update(CommandParameter* bag) override;
    bool initUpdate() override;
    SubjectFilter* createFilter() override;

    virtual std::map<unsigned, std::string> getSelectedMap() { return m_selected; }
    // Applies the template to the record type, moves the application to it, or
    // withdraws it when it is the applied one already.
    virtual void setSelectedMap(unsigned xmlFileId, std::string name);
    virtual std::string getUpdateElement() { return m_updateElement; }
    virtual std::string getUpdateData() { return m_updateData; }
    virtual void setUpdateData(std::string data) { m_updateData = std::move(data); }
    virtual void setUpdateElement(std::string element) { m_updateElement = std::move(element); }
    virtual std::string getSelectedTemplateName() { return m_selectedTemplate; }
    virtual void setSelectedTemplateName(std::string name) { m_selectedTemplate = std::move(name); }
    virtual unsigned getXmlFileID() { return m_xmlFileId; }
    virtual void setXmlFileID(unsigned id) { m_xmlFileId = id; }
    virtual unsigned getTargetID() { return m_targetId; }
    virtual void setTargetID(unsigned id) { m_targetId = id; }
    virtual unsigned getSelTreePelnaID() { return m_treePelnaId; }
    virtual void setSelTreePelnaID(unsigned id) { m_treePelnaId = id; }
    virtual brisco::IPelna* getCurrentIPelna() { return m_current; }
    // Removes the previous temporary object from the object manager.
    virtual void setCurrentIPelna(brisco::IPelna* object);
    virtual bool selChangeTree(CommandParameter* bag);

    std::string getSelectedName(unsigned xmlFileId);
    void setTemplateFolderPath(std::string path) { m_folder = std::move(path); }
    std::string getTemplateFolderPath() { return m_folder; }

protected:
    bool stackCancel() { return m_stack.cancel(); }

private:
    std::map<unsigned, std::string> m_selected;
    std::string m_updateData;
    std::string m_updateElement;
    std::string m_selectedTemplate;
    brisco::IPelna* m_current = nullptr;
    unsigned m_xmlFileId = 0;
    std::string m_folder;
    unsigned m_treePelnaId = 0;
    unsigned m_targetId = 0;
    DialogCommandStack m_stack;
};

class TemplateDlgSubjectFilter : public SubjectFilter {
public:
    explicit TemplateDlgSubjectFilter(TemplateDlgSubject* subject) : SubjectFilter(subject) {}

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter*) override { return true; }
    bool equals(const SubjectFilter&) override { return true; }
    virtual bool isRoleFolder(unsigned pelnaId);
    virtual bool onUpdateData(CommandParameter* bag);
    virtual bool selChangeListItem(CommandParameter* bag);
    virtual bool OnCheckListItem(CommandParameter* bag);
    virtual unsigned changeXMLFileID(unsigned pelnaId);
    virtual bool isCreateFile(unsigned roleBits);
    virtual bool selChangeTree(CommandParameter* bag);
    virtual unsigned changePelnaID(unsigned pelnaId);
    virtual bool changeFolderPath(CommandParameter* bag);

private:
    TemplateDlgSubject* subject() const { return static_cast<TemplateDlgSubject*>(getSubject()); }
};

}  // namespace veltro
