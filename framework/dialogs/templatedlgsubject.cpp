/*
 * Keeps what is selected in the template dialog and turns the dialog's commands into changes of
 * that state. The filter reads the values from the command bag, maps the selected folder to the
 * record type below it and creates an object of that type. The subject holds one such current
 * object and has the object manager remove it when another takes its place. Edited values go into
 * the XML data of the object that the command targets, and a new template folder makes the
 * template manager unload and load again.
 */
#include "framework/dialogs/templatedlgsubject.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/templatemastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::ROLE_FILES;

// Takes the product as a parameter so that fileTypeBelow also works for a product that is not the
// active one.
IMaster* typeMaster(unsigned productId)
{
    return fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID)
        ->getMaster({productId, MT_PELNATYPE});
}

// One bit of ROLE_FILES is enough, but XML data must be present too, and a type that also has the
// schema role is refused.
bool isTemplateFile(unsigned roles)
{
    return (roles & ROLE_FILES) && !(roles & ROLE_SCHEMA) && (roles & ROLE_XMLDATA);
}

// A parameter that is absent reads as 0, which callers treat as no ID.
unsigned unsignedOf(CommandParameter* bag, const char* key)
{
    const unsigned* value = getFirstParameter<unsigned>(bag, key);
    return value ? *value : 0;
}

// An absent parameter and an empty text look the same to the caller.
std::string textOf(CommandParameter* bag, const char* key)
{
    const std::string* value = getFirstParameter<std::string>(bag, key);
    return value ? *value : std::string();
}

// The first target entry is an untyped pointer that is read as an unsigned object ID, so the
// sender must put exactly that there. A null bag, an empty target list or a null entry gives null.
IPelna* targetObject(CommandParameter* bag)
{
    std::list<void*>* target = bag ? bag->getTarget() : nullptr;
    if (!target || target->empty() || !target->front())
        return nullptr;
    return fetchActiveManager<ObjectManager>(ObjectManager::MANAGER_ID)
        ->getIPelna(*static_cast<unsigned*>(target->front()));
}

}  // namespace

// The types of a folder are listed after the folder, as the master builds them.
unsigned fileTypeBelow(unsigned productId, unsigned folderPelnaId, bool (*accept)(unsigned roleBits))
{
    PelnaTypeMasterOperator types(typeMaster(productId), false);
    if (!types.initData())
        return 0;
    const MasterData folder = types.getPelnaType(folderPelnaId);
    if (folder.isNull())
        return 0;
    // Starts right after the folder and includes the last entry, as indexes count from 1: a folder
    // at index 4 of 9 has entries 5 to 9 searched. Only direct children count, and the first one
    // whose roles are accepted wins.
    for (unsigned i = types.getIndexByData(folder) + 1; i <= types.getCount(); ++i) {
        const MasterData entry = types.indexOf(i);
        if (entry.getParam(PelnaTypeMasterOperator::PRT_PARENTID).toUInt() == folderPelnaId &&
            accept(entry.getParam(PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt()))
            return entry.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
    }
    return 0;
}

unsigned templateRecordType(unsigned productId, unsigned folderPelnaId)
{
    return fileTypeBelow(productId, folderPelnaId, &isTemplateFile);
}

TemplateDlgSubject::~TemplateDlgSubject()
{
    try {
        // Passing null makes setCurrentIPelna remove the held object. What that throws must be
        // caught here, since an exception leaving a destructor ends the program.
        setCurrentIPelna(nullptr);
    } catch (...) {
        // The object manager went first: it has taken the temporary object with it.
    }
}

bool TemplateDlgSubject::initUpdate()
{
    m_stack.open();
    return Subject::initUpdate();
}

bool TemplateDlgSubject::update(CommandParameter* bag)
{
    // Cancel is answered before Subject::update sees it; the filter has no case for this command
    // and would return false.
    if (bag && bag->getType().commandId == templatedlg::DIALOG_CANCEL)
        return stackCancel();
    return Subject::update(bag);
}

SubjectFilter* TemplateDlgSubject::createFilter()
{
    return new TemplateDlgSubjectFilter(this);
}

// Works as a toggle for each file type. For type 412, "A" adds an entry, "B" then replaces it, and
// "B" once more erases it, leaving the type without an applied template.
void TemplateDlgSubject::setSelectedMap(unsigned xmlFileId, std::string name)
{
    auto found = m_selected.find(xmlFileId);
    if (found == m_selected.end())
        m_selected.emplace(xmlFileId, std::move(name));
    else if (found->second != name)
        found->second = std::move(name);
    else
        m_selected.erase(found);
}

std::string TemplateDlgSubject::getSelectedName(unsigned xmlFileId)
{
    auto found = m_selected.find(xmlFileId);
    return found == m_selected.end() ? std::string() : found->second;
}

// Removes the object held until now from its manager, so pointers to it must not be used after
// this call. Passing the object that is already current keeps it alive.
void TemplateDlgSubject::setCurrentIPelna(IPelna* object)
{
    if (m_current && m_current != object)
        fetchManager<ObjectManager>(getProductID(), ObjectManager::MANAGER_ID)->remove(m_current);
    m_current = object;
}

bool TemplateDlgSubject::selChangeTree(CommandParameter* bag)
{
    // An ID of 0 is refused and the last selected folder stays recorded.
    const unsigned pelnaId = unsignedOf(bag, "PelnaID");
    if (!pelnaId)
        return false;
    m_treePelnaId = pelnaId;
    return true;
}

bool TemplateDlgSubjectFilter::get(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    // These commands bring no values that must be stored here, so they are accepted as they are.
    case templatedlg::DIALOG_INIT:
    case templatedlg::ADD_PRESSED:
    case templatedlg::OK_PRESSED:
    case templatedlg::FILE_REMOVED: return true;
    case templatedlg::TREE_SELECTED: return selChangeTree(bag);
    case templatedlg::TEMPLATE_CHECKED: return OnCheckListItem(bag);
    case templatedlg::TEMPLATE_SELECTED: return selChangeListItem(bag);
    case templatedlg::DATA_EDITED: return onUpdateData(bag);
    case templatedlg::FOLDER_CHANGED: return changeFolderPath(bag);
    default: return false;
    }
}

bool TemplateDlgSubjectFilter::isRoleFolder(unsigned pelnaId)
{
    if (!pelnaId)
        return false;
    PelnaTypeMasterOperator types(typeMaster(CoreMain::getActiveProductID()), false);
    return types.initData();
}

bool TemplateDlgSubjectFilter::isCreateFile(unsigned roleBits)
{
    return isTemplateFile(roleBits);
}

// Gives 0 when the folder has no direct child that can take templates.
unsigned TemplateDlgSubjectFilter::changePelnaID(unsigned pelnaId)
{
    return templateRecordType(CoreMain::getActiveProductID(), pelnaId);
}

// The registered file's own type, under which the template apply looks its
// templates up; the folder's management record (REPORT.XML below REPORT) is not it.
unsigned TemplateDlgSubjectFilter::changeXMLFileID(unsigned pelnaId)
{
    return changePelnaID(pelnaId);
}

bool TemplateDlgSubjectFilter::selChangeTree(CommandParameter* bag)
{
    try {
        TemplateDlgSubject* model = subject();
        const unsigned pelnaId = unsignedOf(bag, "PelnaID");
        model->setSelTreePelnaID(pelnaId);
        const unsigned target = changePelnaID(pelnaId);
        // A folder without a template type is still a valid selection. The zero target makes the
        // observer show only the titles and disable its buttons, and the previous object is
        // released.
        if (!target) {
            model->setTargetID(0);
            model->setXmlFileID(0);
            model->setCurrentIPelna(nullptr);
            return true;
        }
        model->setTargetID(target);
        model->setXmlFileID(changeXMLFileID(pelnaId));
        auto* objects = fetchActiveManager<ObjectManager>(ObjectManager::MANAGER_ID);
        IPelna* created = objects->create({CoreMain::getActiveProductID(), target, ROLE_XMLDATA}, 0);
        // Storing the new object also removes the one created for the folder selected before, so
        // changing folders does not pile up objects.
        model->setCurrentIPelna(created ? objects->getIPelna(created->getID()) : nullptr);
        return true;
    } catch (const PelnaCoreException& e) {
        // Passes on only the message: a derived exception reaches the caller as a plain
        // PelnaCoreException. Any other exception becomes false.
        throw PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool TemplateDlgSubjectFilter::OnCheckListItem(CommandParameter* bag)
{
    if (!bag || !subject())
        return false;
    // Reporting the name that is already recorded clears it, which is how unchecking the applied
    // template works.
    subject()->setSelectedMap(subject()->getXmlFileID(), textOf(bag, "TemplateSelected"));
    return true;
}

// The object is looked up first, so a target that cannot be found leaves both the current object
// and the template name as they were.
bool TemplateDlgSubjectFilter::selChangeListItem(CommandParameter* bag)
{
    IPelna* object = targetObject(bag);
    if (!object)
        return false;
    subject()->setCurrentIPelna(object);
    subject()->setSelectedTemplateName(textOf(bag, "TemplateSelected"));
    return true;
}

bool TemplateDlgSubjectFilter::onUpdateData(CommandParameter* bag)
{
    IPelna* object = targetObject(bag);
    if (!object || !object->hasRole(ROLE_XMLDATA))
        return false;
    const std::string element = textOf(bag, "ElementName");
    const std::string data = textOf(bag, "ElementData");
    // The cast to a reference throws if the role is of another class; the hasRole test above only
    // makes sure that the role exists.
    auto& record = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
    // Unchanged data counts as success, but the subject's update element and data keep their
    // earlier values.
    if (record.getData(element) == data)
        return true;
    record.setData(element, data);
    if (!subject())
        return false;
    subject()->setUpdateElement(element);
    subject()->setUpdateData(data);
    return true;
}

bool TemplateDlgSubjectFilter::changeFolderPath(CommandParameter* bag)
{
    try {
        const std::string path = textOf(bag, "Path");
        subject()->setTemplateFolderPath(path);
        TemplateMasterManager* templates = CoreMain::getTemplateMasterManager(CoreMain::getActiveProductID());
        // The order matters: the templates of the old folder are unloaded before the path changes,
        // and load then reads from the new one. If unloading fails, the manager keeps its old
        // path.
        if (!templates || !templates->unload())
            return false;
        templates->setTemplateFolderPath(path);
        return templates->load();
    } catch (...) {
        return false;
    }
}

}  // namespace veltro
