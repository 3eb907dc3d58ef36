/*
 * Keeps the wizard's page history and its undo marks in step, so that going back also takes back
 * edits. initUpdate opens the command stack and finds the survey folder and file that later
 * lookups use. doNextPage records the undo-list length and the page type together, and doBackPage
 * undoes down to the recorded length and drops both. The top of the page history gives the page
 * index, the index gives the page observer, and the observer's type tells getActiveFile which
 * object is being edited. m_beUndo is raised while edits are undone, and the filter turns down
 * commands that arrive meanwhile.
 */
#include "addins/survwizard/surveyoptionsheetsubject.h"

#include <iterator>

#include "addins/survwizard/surveyoptionsheetsubjectfilter.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/observer.h"
#include "platform/mfc/afxwin.h"

namespace SurveyOp01 {

namespace {

// Shown when the cancel of the command stack reports failure; it tells the user that the changes
// that could not be undone remain in the project.
constexpr const char* CANCEL_REFUSED =
    "測量オプションで行った変更を元に戻すことができませんでした。\n元に戻せなかった変更はプロジェクトに残っています。";

veltro::CommandManager* wizardCommands()
{
    return brisco::fetchActiveManager<veltro::CommandManager>(veltro::CommandManager::MANAGER_ID);
}

}  // namespace

SurveyOptionSheetSubject::SurveyOptionSheetSubject(unsigned productId) : Subject(productId), m_productID(productId) {}

SurveyOptionSheetSubject::~SurveyOptionSheetSubject() = default;

bool SurveyOptionSheetSubject::update(veltro::CommandParameter* bag)
{
    return Subject::update(bag);
}

bool SurveyOptionSheetSubject::initUpdate()
{
    // A second initialisation keeps the stack that was active before the first.
    m_commands.open();
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    // Taken before the wizard makes edits, so that a complete cancel can put the project's
    // modified state back as it was.
    m_savedModified = utils->modified();
    m_surveyRoot = getSurveyRoot();
    if (!m_surveyRoot)
        return false;
    m_surveyFile = nullptr;
    for (brisco::TreeNode* child : childNodesOf(m_surveyRoot)) {
        brisco::IPelna* object = child->getReference();
        // The main-reference test passes over nodes that merely refer to a file whose main place
        // is elsewhere. With several matches the last one is kept.
        if (typeOf(object) == SURVEY_FILE_TYPE && object->getTreeMainRef() == child)
            m_surveyFile = object;
    }
    return Subject::initUpdate();
}

veltro::SubjectFilter* SurveyOptionSheetSubject::createFilter()
{
    return new SurveyOptionSheetSubjectFilter(this);
}

brisco::TreeNode* SurveyOptionSheetSubject::getSurveyRoot()
{
    auto* tree = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::TreeNode* root = tree->getRoot();
    if (!root)
        return nullptr;
    brisco::PelnaIDFilter folders(SURVEY_FOLDER_TYPE, true);
    brisco::NodeIterator walk(root, true, &folders);
    return walk.getNext();
}

brisco::SchemaVersions* SurveyOptionSheetSubject::getSchemaMaster()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::PelnaTypeMasterOperator types(
        masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE}), false);
    // Without a target area there is no id to look up a schema type for, so the answer is null,
    // just as when the type master cannot be read.
    if (!types.initData() || !m_kuikiTarget)
        return nullptr;
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    return schemas->getSchema(types.getSchemaType(getPelnaID()));
}

unsigned SurveyOptionSheetSubject::getPelnaID()
{
    return getKuikiTargetPelnaID();
}

// The page on show decides the object: one fixed file, the target area or the current record. Null
// means that the page edits no such object, or that no record is current yet (index -1).
brisco::IPelna* SurveyOptionSheetSubject::getActiveFile()
{
    switch (GetCurrentObserverType(-1)) {
    case KISO_PAGE:
        return m_surveyFile;
    case KUIKI_PAGE:
        return getKuikiTargetPelna();
    case INFO_INPUT_PAGE:
        return m_currentInfo >= 0 ? getCurrentInfoPelna() : nullptr;
    default:
        return nullptr;
    }
}

void SurveyOptionSheetSubject::doNextPage(int pageType)
{
    // The mark is taken before the new page can edit, so whatever the undo list gains above it
    // belongs to that page.
    m_undoCountStack.push_back(wizardCommands()->getUndoListCount());
    m_pageStack.push_back(pageType);
    m_maxPage = -1;
    ++m_pageDepth;
}

void SurveyOptionSheetSubject::doBackPage()
{
    if (m_pageDepth == 0)
        return;
    veltro::CommandManager* commands = wizardCommands();
    --m_pageDepth;
    const unsigned present = commands->getUndoListCount();
    const unsigned saved = m_undoCountStack[static_cast<std::size_t>(m_pageDepth)];
    // With a mark of 3 and 5 entries now, the loop runs for 3 and 4 and undoes two commands. If
    // the list is not longer than the mark, nothing is undone.
    if (saved < present) {
        m_beUndo = true;
        for (unsigned i = saved; i < present; ++i)
            commands->undo();
        m_beUndo = false;
    }
    m_undoCountStack.pop_back();
    m_pageStack.pop_back();
    if (!m_maxPageStack.empty())
        m_maxPageStack.pop_back();
    m_maxPage = m_maxPageStack.empty() ? 6 : m_maxPageStack.back();
}

// Counts the steps taken, so it grows each time a loop returns to a page; GetCurrentPageIndex
// instead names the kind of page and repeats.
int SurveyOptionSheetSubject::getCurrentPagePosition()
{
    return static_cast<int>(m_pageStack.size());
}

int SurveyOptionSheetSubject::GetCurrentPageIndex()
{
    return m_pageStack.empty() ? 0 : m_pageStack.back() - static_cast<int>(WELCOME_PAGE);
}

// The observer list starts with the sheet observer, so page index 2 is the fourth entry and needs
// a list of at least four. Indexes outside the list give null, which GetCurrentObserverType turns
// into type 0.
veltro::Observer* SurveyOptionSheetSubject::GetCurrentObserver(int index)
{
    if (index == -1)
        index = GetCurrentPageIndex();
    std::list<veltro::Observer*>& observers = getObserver();
    if (index < 0 || static_cast<std::size_t>(index) + 1 >= observers.size())
        return nullptr;
    return *std::next(observers.begin(), index + 1);
}

unsigned SurveyOptionSheetSubject::GetCurrentObserverType(int index)
{
    veltro::Observer* observer = GetCurrentObserver(index);
    return observer ? observer->getType() : 0;
}

void SurveyOptionSheetSubject::setPageFinish()
{
    m_maxPageStack.push_back(99999);
}

// Moves the current page's mark up to the present length. Edits made so far then no longer count
// as the page's own, and a following Back leaves them in place.
void SurveyOptionSheetSubject::resettingStack()
{
    const unsigned present = wizardCommands()->getUndoListCount();
    if (!m_undoCountStack.empty())
        m_undoCountStack.back() = present;
}

bool SurveyOptionSheetSubject::IsValidateStack(bool all)
{
    const unsigned present = wizardCommands()->getUndoListCount();
    if (all && present > 0)
        return true;
    // The depth is tested first because back() on an empty stack is undefined.
    if (m_pageDepth < 1)
        return false;
    return m_undoCountStack.back() < present;
}

bool SurveyOptionSheetSubject::stackCancel()
{
    try {
        m_beUndo = true;
        const bool undone = m_commands.cancel();
        m_beUndo = false;
        auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
        if (undone) {
            // The old modified state is restored only after a complete undo; otherwise the project
            // would look unchanged while still holding wizard edits.
            utils->modified(m_savedModified);
            return true;
        }
        // Part of the wizard's work stays in the project: it no longer matches its file.
        utils->modified(true);
        AfxMessageBox(CANCEL_REFUSED, MB_OK | MB_ICONWARNING);
        return false;
    } catch (...) {
        // The flag has to fall on this path too, or the filter would go on refusing commands after
        // a failed cancel.
        m_beUndo = false;
        return false;
    }
}

bool SurveyOptionSheetSubject::assistStackClear()
{
    try {
        return m_commands.clearPrevious();
    } catch (...) {
        return false;
    }
}

bool SurveyOptionSheetSubject::beUndo()
{
    return m_beUndo;
}

void SurveyOptionSheetSubject::createWizardTree()
{
    m_userMessageFlags.clear();
}

void SurveyOptionSheetSubject::initUserMessageFlag()
{
    for (auto& flag : m_userMessageFlags)
        flag.second = false;
}

void SurveyOptionSheetSubject::setUserMessageFlag(unsigned pageType, bool value)
{
    m_userMessageFlags[static_cast<int>(pageType)] = value;
}

// Reading a page type that was never set gives false and adds an entry for it, which is why this
// method cannot be const.
bool SurveyOptionSheetSubject::getUserMessageFlag(unsigned pageType)
{
    return m_userMessageFlags[static_cast<int>(pageType)];
}

bool SurveyOptionSheetSubject::SetJumpElement(const std::string& element)
{
    m_jumpElement = element;
    return true;
}

std::string SurveyOptionSheetSubject::GetJumpElement()
{
    return m_jumpElement;
}

}  // namespace SurveyOp01
