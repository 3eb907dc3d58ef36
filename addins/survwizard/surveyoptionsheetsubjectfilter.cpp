/*
 * Turns the wizard's commands into changes of the model. get dispatches by command id; register,
 * remove and edit commands raise page flags and may add the new object to the model's lists.
 * nextPage checks the page on show, moves the loop state forward and then records the new page,
 * while backPage unwinds the same state in reverse before the model undoes the page's edits.
 * enterClass is shared by the two places where a class begins, and its shortcut past the sub-class
 * page has a counterpart in backPage. The check methods ask the user and leave the element to jump
 * to in the model.
 */
#include "addins/survwizard/surveyoptionsheetsubjectfilter.h"

#include <list>

#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "platform/mfc/afxwin.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace SurveyOp01 {

namespace {

// Decides which objects belong to the record pages; a type outside this list that is not an area
// record either is handled as a matter of the file page.
bool isInfoRecordType(unsigned type)
{
    using namespace rules_survey_100;
    return type == KITEN_INFO || type == SUIJUN_INFO || type == CHIKEI_INFO || type == ROSEN_INFO ||
           type == KASEN_INFO || type == YOUCHI_INFO;
}

// Returns -1 for a missing bag, key or value. The stored pointer is cast without a check, so the
// sender must have put an int under this key.
int firstInt(veltro::CommandParameter* bag, const char* key)
{
    std::list<void*>* values = bag ? bag->getParameter(key) : nullptr;
    return values && !values->empty() ? *static_cast<int*>(values->front()) : -1;
}

// Like firstInt, but for object ids, with 0 standing for a missing value.
unsigned firstId(veltro::CommandParameter* bag, const char* key)
{
    std::list<void*>* values = bag ? bag->getParameter(key) : nullptr;
    return values && !values->empty() ? *static_cast<unsigned*>(values->front()) : 0;
}

// Looks in the given product's object manager, which need not be the active product's.
brisco::IPelna* objectOf(unsigned productId, unsigned id)
{
    return brisco::fetchManager<brisco::ObjectManager>(productId, brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

// What Yes means depends on the caller: for Back it means go ahead and undo, while for missing
// data or a missing file it means stay on the page.
bool askYes(unsigned messageId)
{
    return AfxMessageBox(wizardMessage(messageId).c_str(), MB_YESNO | MB_ICONWARNING) == IDYES;
}

}  // namespace

// A subject of another class leaves m_model null, and get then refuses every command.
SurveyOptionSheetSubjectFilter::SurveyOptionSheetSubjectFilter(veltro::Subject* subject)
    : SubjectFilter(subject), m_model(dynamic_cast<SurveyOptionSheetSubject*>(subject))
{
}

bool SurveyOptionSheetSubjectFilter::get(veltro::CommandParameter* bag)
{
    // Undoing the wizard's edits must not be taken for new user input, or the flags and lists
    // would change in the middle of a Back or Cancel.
    if (!bag || !m_model || m_model->beUndo())
        return false;
    switch (bag->getType().commandId) {
    case FILE_REGISTER:
        return fileRegister(bag);
    case FILE_REMOVE:
        return fileRemover(bag);
    case VIRTUAL_REGISTER:
        return virtualFileRegister(bag);
    case XML_UPDATE:
        return updateXmlData(bag);
    case SHEET_INIT:
        return initSheet(bag);
    case SHEET_NEXT:
        return nextPage(bag);
    case SHEET_BACK:
        return backPage(bag);
    case PAGE2_SELECT:
        return selChangeKuiki(bag);
    case PAGE3_CHECK_ON:
        return checkOnKubun(bag);
    case PAGE3_CHECK_OFF:
        return checkOffKubun(bag);
    case PAGE4_CHECK_ON:
        return checkOnSaiKubun(bag);
    case PAGE4_CHECK_OFF:
        return checkOffSaiKubun(bag);
    case PAGE3_INIT:
        return page3Init(bag);
    case PAGE4_INIT:
        return page4Init(bag);
    case PAGE5_ACTIVE:
        return page5Active(bag);
    case PAGE7_ACTIVE:
        return page7Active(bag);
    // The result of setting the titles is not passed on; the command counts as handled either way.
    case WELCOME_INIT:
        initSubject(bag);
        return true;
    case FINISH_ACTIVE:
        return finishActive(bag);
    // These commands need no change in the model but must still be accepted, since false is the
    // answer for an unknown command.
    case IMAGE_NAME_UPDATE:
    case OPEN_WIZARD:
    case SHEET_FINISH:
    case SHEET_HELP:
    case SHEET_CANCEL:
    case PAGE1_ACTIVE:
    case PAGE2_ACTIVE:
    case PAGE3_ACTIVE:
    case PAGE4_ACTIVE:
    case PAGE6_ACTIVE:
    case PAGE1_JYOGEN:
    case PAGE1_NAME:
    case PAGE2_UP:
    case PAGE2_DOWN:
    case PAGE2_NAME:
    case PAGE2_CELL:
    case UNUSED_34330:
    case PAGE6_UPDATE:
    case PAGE7_DROP:
    case PAGE7_DELETE:
    case PAGE7_SELECT:
    case PAGE1_INIT:
    case PAGE2_INIT:
    case PAGE5_INIT:
    case PAGE6_INIT:
    case PAGE7_INIT:
    case WELCOME_ACTIVE:
    case FINISH_INIT:
        return true;
    default:
        return false;
    }
}

bool SurveyOptionSheetSubjectFilter::initSubject(veltro::CommandParameter*)
{
    m_model->createWizardTree();
    return m_model->initSetTitle();
}

bool SurveyOptionSheetSubjectFilter::finishActive(veltro::CommandParameter*)
{
    m_model->setPageFinish();
    return true;
}

bool SurveyOptionSheetSubjectFilter::page3Active(veltro::CommandParameter*)
{
    m_model->getCurrentKubun();
    return true;
}

bool SurveyOptionSheetSubjectFilter::selChangeKuiki(veltro::CommandParameter* bag)
{
    // The object comes from the product named in the command, not from the model's own product id.
    // A command without a target looks up id 0.
    auto* objects =
        brisco::fetchManager<brisco::ObjectManager>(bag->getType().productId, brisco::ObjectManager::MANAGER_ID);
    std::list<void*>* targets = bag->getTarget();
    const unsigned id = targets && !targets->empty() ? *static_cast<unsigned*>(targets->front()) : 0;
    m_model->setKuikiTargetPelna(objects->getIPelna(id));
    return true;
}

bool SurveyOptionSheetSubjectFilter::checkOnKubun(veltro::CommandParameter* bag)
{
    m_model->setKubunCheck(firstInt(bag, "GeneralInt"), 1);
    return true;
}

bool SurveyOptionSheetSubjectFilter::checkOffKubun(veltro::CommandParameter* bag)
{
    m_model->setKubunCheck(firstInt(bag, "GeneralInt"), 0);
    return true;
}

bool SurveyOptionSheetSubjectFilter::checkOnSaiKubun(veltro::CommandParameter* bag)
{
    m_model->setSaiKubunCheck(firstInt(bag, "GeneralInt"), 1);
    return true;
}

bool SurveyOptionSheetSubjectFilter::checkOffSaiKubun(veltro::CommandParameter* bag)
{
    m_model->setSaiKubunCheck(firstInt(bag, "GeneralInt"), 0);
    return true;
}

bool SurveyOptionSheetSubjectFilter::fileRegister(veltro::CommandParameter*)
{
    m_model->initUserMessageFlag();
    m_model->setUserMessageFlag(FILE_PAGE, true);
    return true;
}

// The flags depend on the type of the removed object, so the object must still be found by its id
// at this point. An information record concerns two pages, the register page and the file page.
bool SurveyOptionSheetSubjectFilter::fileRemover(veltro::CommandParameter* bag)
{
    m_model->initUserMessageFlag();
    std::list<void*>* targets = bag->getTarget();
    const unsigned id = targets && !targets->empty() ? *static_cast<unsigned*>(targets->front()) : 0;
    const unsigned type = typeOf(objectOf(m_model->GetProductID(), id));
    if (type == AREA_RECORD_TYPE) {
        m_model->setUserMessageFlag(KUIKI_PAGE, true);
    } else if (isInfoRecordType(type)) {
        m_model->setUserMessageFlag(INFO_REGISTER_PAGE, true);
        m_model->setUserMessageFlag(FILE_PAGE, true);
    } else {
        m_model->setUserMessageFlag(FILE_PAGE, true);
    }
    return true;
}

// Besides raising the flag, hands the new object to the matching part of the model: an area
// becomes the target, a record joins the record list, and anything else goes to the result
// folders.
bool SurveyOptionSheetSubjectFilter::virtualFileRegister(veltro::CommandParameter* bag)
{
    m_model->initUserMessageFlag();
    brisco::IPelna* object = objectOf(m_model->GetProductID(), firstId(bag, "ObjectID"));
    const unsigned type = typeOf(object);
    if (type == AREA_RECORD_TYPE) {
        m_model->setUserMessageFlag(KUIKI_PAGE, true);
        m_model->setKuikiTargetPelna(object);
    } else if (isInfoRecordType(type)) {
        m_model->setUserMessageFlag(INFO_REGISTER_PAGE, true);
        m_model->appendInfoListVirtualFile(object);
    } else {
        m_model->setUserMessageFlag(FILE_PAGE, true);
        m_model->setSeikaNameVirtualFile(object);
    }
    return true;
}

bool SurveyOptionSheetSubjectFilter::updateXmlData(veltro::CommandParameter*)
{
    m_model->initUserMessageFlag();
    // An edit concerns the page on show, so its observer type is the key; with no page observer
    // the key is 0.
    m_model->setUserMessageFlag(m_model->GetCurrentObserverType(-1), true);
    return true;
}

// Loads the sub-classes of the current class and opens the next page. The list has to be set
// before initSaikubun works on it. When IsOnlyWorkSaikubun holds, the sub-class page is skipped,
// and the same steps are done here that Next on that page would do: select, back up, reload the
// records and open the register page.
void SurveyOptionSheetSubjectFilter::enterClass()
{
    setSaikubun();
    m_model->initSaikubun();
    if (IsOnlyWorkSaikubun()) {
        m_model->seachNextSaiKubunIndex(-1);
        m_model->backupPushSaiKubun();
        m_model->reloadInfo();
        m_model->doNextPage(INFO_REGISTER_PAGE);
    } else {
        m_model->doNextPage(SAIKUBUN_PAGE);
    }
}

// False refuses the step. True does not prove that the page changed: a failed attribute or grade
// check also returns true, but without calling doNextPage, so the page history stays as it was.
bool SurveyOptionSheetSubjectFilter::nextPage(veltro::CommandParameter*)
{
    m_model->initUserMessageFlag();
    const unsigned type = m_model->GetCurrentObserverType(-1);
    switch (type) {
    case KUIKI_PAGE:
        m_model->setUserMessageFlag(KUIKI_PAGE, true);
        if (!checkMastAttribute())
            return true;
        m_model->reloadKuiki();
        // A class master the wizard cannot read leaves nothing to choose on page 3: say so and stay.
        if (!setKubun()) {
            AfxMessageBox("測量区分マスタを読み込めません。測量区分を選択できません。", MB_OK | MB_ICONWARNING);
            return false;
        }
        m_model->initKubun();
        m_model->doNextPage(KUBUN_PAGE);
        return true;
    case KUBUN_PAGE:
        // The search from -1 also serves as the check that at least one class is ticked.
        if (!m_model->seachNextKubunIndex(-1)) {
            AfxMessageBox("必ず一つの区分を選択してください。", MB_OK);
            return false;
        }
        // The choice is backed up before the class is entered, so that Back from the pages behind
        // it has something to return to.
        m_model->backupPushKubun();
        enterClass();
        return true;
    case SAIKUBUN_PAGE:
        if (!m_model->seachNextSaiKubunIndex(-1)) {
            AfxMessageBox("必ず一つの細区分を選択してください。", MB_OK);
            return false;
        }
        m_model->backupPushSaiKubun();
        m_model->reloadInfo();
        m_model->doNextPage(INFO_REGISTER_PAGE);
        return true;
    case INFO_REGISTER_PAGE:
        m_model->setUserMessageFlag(INFO_REGISTER_PAGE, true);
        m_model->setInfoStart();
        m_model->doNextPage(INFO_INPUT_PAGE);
        return true;
    case INFO_INPUT_PAGE:
        m_model->setUserMessageFlag(INFO_INPUT_PAGE, true);
        // The second check runs only if the first one passes, so the user is asked at most one
        // question for each press of Next.
        if (!checkMastAttribute() || !checkDivisionInfo_Input())
            return true;
        m_model->doNextPage(FILE_PAGE);
        return true;
    case FILE_PAGE:
        m_model->setUserMessageFlag(FILE_PAGE, true);
        // With no file registered, Yes keeps the user on this page and No goes on without a file.
        if (!checkRegisterFile() && askYes(IDS_NO_FILE))
            return false;
        m_model->clearFolderList();
        // Tries the loops from the inside out. If the first sub-class has two records and a second
        // sub-class is ticked, the file page of record one leads to the input page of record two,
        // and the file page of record two leads to the register page of the second sub-class. Once
        // the sub-classes are used up the next class is entered, then the next area, and then the
        // finish page.
        if (m_model->seachNextInfoIndex()) {
            m_model->doNextPage(INFO_INPUT_PAGE);
        } else if (m_model->seachNextSaiKubunIndex(1)) {
            m_model->reloadInfo();
            m_model->doNextPage(INFO_REGISTER_PAGE);
        } else if (m_model->seachNextKubunIndex(1)) {
            enterClass();
        } else if (m_model->nextKuiki()) {
            setKubun();
            m_model->initKubun();
            m_model->doNextPage(KUBUN_PAGE);
        } else {
            m_model->doNextPage(FINISH_PAGE);
        }
        return true;
    default:
        // Pages without a loop follow one another by type number; type 0, meaning no page
        // observer, leads to the first page after the welcome page.
        m_model->doNextPage(static_cast<int>(type == 0 ? KISO_PAGE : type + 1));
        return true;
    }
}

bool SurveyOptionSheetSubjectFilter::backPage(veltro::CommandParameter*)
{
    // The user is asked only if the undo list has grown since this page was entered. Answering No
    // leaves page, loops and edits untouched.
    if (m_model->IsValidateStack(false) && !askYes(IDS_BACK_UNDO))
        return false;
    // The loop state must be unwound before doBackPage, because the type read here comes from the
    // top of the page history, which doBackPage removes.
    switch (m_model->GetCurrentObserverType(-1)) {
    case KUIKI_PAGE:
        m_model->setKuikiTargetPelna(nullptr);
        break;
    case KUBUN_PAGE:
        m_model->backupSetKubun();
        // The class page may have been reached from the end of an earlier area. If there is one,
        // the model steps back to it; otherwise this was the first area and the class choice is
        // reset.
        if (!m_model->backKuiki())
            m_model->resetKubun();
        break;
    case SAIKUBUN_PAGE:
        m_model->backupSetSaiKubun();
        if (!m_model->seachBackKubunIndex())
            m_model->backupPopKubun();
        break;
    case INFO_REGISTER_PAGE:
        m_model->backupSetInfo();
        // An earlier sub-class means that the register page was reached from that sub-class's last
        // file page, so the sub-class backup must stay.
        if (m_model->seachBackSaiKubunIndex())
            break;
        m_model->backupPopSaiKubun();
        // enterClass skipped the sub-class page here and put no entry for it in the page history,
        // so this single Back has to unwind the sub-class level and the class level together.
        if (IsOnlyWorkSaikubun()) {
            m_model->backupSetSaiKubun();
            if (!m_model->seachBackKubunIndex())
                m_model->backupPopKubun();
        }
        break;
    case INFO_INPUT_PAGE:
        if (!m_model->seachBackInfoIndex())
            m_model->backupPopInfo();
        break;
    case FILE_PAGE:
        m_model->clearFolderList();
        break;
    default:
        break;
    }
    m_model->doBackPage();
    return true;
}

// True lets the page be left: either no required element is missing or the user chose to go on
// without it. Without an active file, its XML data or a readable schema the answer is false, and
// the page stays.
bool SurveyOptionSheetSubjectFilter::checkMastAttribute()
{
    brisco::PelnaXmlData* data = xmlDataOf(m_model->getActiveFile());
    if (!data)
        return false;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    XcsXmlNode root = data->getXmlDocument()->getDocument().getDocumentElement();
    const std::string missing = RequiredMastData(schema, root);
    // Stored even when empty, so that the name from an earlier failed check is cleared.
    m_model->SetJumpElement(missing);
    if (missing.empty())
        return true;
    return !askYes(IDS_REQUIRED_MISSING);
}

// Walks the children in document order and returns the name of the first required element without
// text, or an empty string. A mark of "1" demands text and a mark of "0" sends the search into the
// element's own children. If A is marked "1" and holds text, and B is marked "0" and contains an
// empty C marked "1", A passes, the call for B returns C, and C is the answer.
std::string SurveyOptionSheetSubjectFilter::RequiredMastData(brisco::SchemaMasterOperator& schema, XcsXmlNode& node)
{
    std::string answer;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        const brisco::MasterData element = schema.getElement(child.getValue());
        if (element.isNull())
            return {};
        const std::string required = paramOf(element, brisco::SchemaMasterOperator::SCM_REQUIRED);
        if (required == "1") {
            XcsXmlNode text = child.getFirstChild();
            // An element with no child node at all counts as empty too; the null test must come
            // first because the value is read from that node.
            if (text.isNull() || text.getValue().empty())
                return child.getValue();
        } else if (required == "0") {
            answer = RequiredMastData(schema, child);
            if (!answer.empty())
                return answer;
        }
    }
    return answer;
}

// Either a grade or a map level is enough. If both are empty, Yes keeps the user on the page with
// the grade element as the place to jump to, while No accepts the gap and clears the jump element.
bool SurveyOptionSheetSubjectFilter::checkDivisionInfo_Input()
{
    brisco::IPelna* record = m_model->getCurrentInfoPelna();
    if (!m_model->getXMLSpecialData(record, rules_survey_100::GRADE).empty() ||
        !m_model->getXMLSpecialData(record, rules_survey_100::MAP_LEVEL).empty()) {
        return true;
    }
    if (askYes(IDS_GRADE_MISSING)) {
        m_model->SetJumpElement(m_model->getXMLSpecialElement(record, rules_survey_100::GRADE));
        return false;
    }
    m_model->SetJumpElement("");
    return true;
}

// One real file directly under any of the folders is enough; deeper levels are not searched. An
// empty folder list gives false.
bool SurveyOptionSheetSubjectFilter::checkRegisterFile()
{
    std::vector<brisco::IPelna*> folders;
    m_model->getFolderList(folders);
    for (brisco::IPelna* folder : folders) {
        for (brisco::TreeNode* child : childNodesOf(mainNodeOf(folder))) {
            // A node may carry no object, so the reference is tested before its role is asked for.
            if (child->getReference() && child->getReference()->hasRole(brisco::ROLE_REALFILE))
                return true;
        }
    }
    return false;
}

}  // namespace SurveyOp01
