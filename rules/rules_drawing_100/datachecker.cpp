/*
 * Checks the objects of the DRAWING folder in steps, pausing at the first object with findings.
 * checkData gathers the targets, empties the name maps and starts the run; checkNextData then
 * continues behind the object the last step stopped at. Targets, maps and current object therefore
 * have to survive between calls, and checkData must come first.
 */
#include "rules/rules_drawing_100/datachecker.h"

#include <iterator>
#include <memory>

#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "platform/win/message.h"
#include "rules/rules_drawing_100/drawingtypes.h"

namespace rules_drawing_100 {

using brisco::CheckResult;
using brisco::IPelna;

namespace {

constexpr unsigned CHECK_RESULT_COMMAND = 32793;

}  // namespace

DataChecker::DataChecker(brisco::IRule* rule) : IDataChecker(rule) {}

DataChecker::~DataChecker() = default;

brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    return m_noMap;
}

brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    return typeId == DRAWING_FILE ? m_files : m_noMap;
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return typeId == DRAWING_FILE ? m_fileNames : m_noMap;
}

bool DataChecker::checkData()
{
    m_targets.clear();
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    // Appended after the sequence list, so the user files are checked last.
    setUserFile();
    // Emptied only here and not in check, so that a drawing can still be compared with those seen
    // before a pause.
    m_fileNames.clear();
    m_files.clear();
    m_currentObject = nullptr;
    postHeading();
    return check();
}

bool DataChecker::checkNextData()
{
    return check();
}

void DataChecker::postHeading()
{
    auto* heading = new CheckResult();
    heading->kind = "DRAWINGフォルダチェック中";
    heading->message = "DRAWINGフォルダ以下をチェックしています。";
    // PostMessage returns before the message is handled, so the parameter lives on the heap and
    // goes with the message. It is deleted here only when posting failed.
    auto* parameter =
        new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), CHECK_RESULT_COMMAND, 0});
    parameter->setParameter("CheckResult", heading, veltro::CommandParameter::defaultDeleteFunc);
    if (!PostMessage(veltro::mainwindow::handle(), WM_USER, CHECK_RESULT_COMMAND,
                     reinterpret_cast<LPARAM>(parameter)))
        delete parameter;
}

// True means a pause with findings, false that the end was reached. With targets A, B, C and
// findings at B, the first call returns true and the next one starts at C.
bool DataChecker::check()
{
    m_results.clear();
    auto at = m_targets.begin();
    if (m_currentObject) {
        while (at != m_targets.end() && *at != m_currentObject)
            ++at;
        // A current object that is no longer among the targets restarts the run at the beginning.
        // If it was the last target, the loop below does not run and the result is false.
        at = at == m_targets.end() ? m_targets.begin() : std::next(at);
    }
    for (; at != m_targets.end(); ++at) {
        IPelna* object = *at;
        // Set before the checks, so that the next call resumes behind this object even when it has
        // findings.
        m_currentObject = object;
        switch (object->getType().pelnaID) {
        case DRAWING_XML:
            checkDTDVersion(object);
            checkXmlData(object);
            break;
        case DRAWING_FILE:
            checkDrawing(object);
            break;
        case USER_FILE:
            checkFileExist(object);
            break;
        default:
            continue;
        }
        if (isResultFalse())
            return true;
    }
    return false;
}

// No check depends on the outcome of another, so all findings of a drawing come up in the same
// step.
void DataChecker::checkDrawing(IPelna* drawing)
{
    checkImageName(drawing);
    checkOverLapFile(drawing);
    checkOverLapFileName(drawing);
    checkFileExist(drawing);
    checkXmlData(drawing);
}

bool DataChecker::setUserFile()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter folderFilter(DRAWING_FOLDER, false);
    brisco::NodeIterator folders(hierarchy->getRoot(), true, &folderFilter);
    brisco::TreeNode* folder = folders.getNext();
    if (!folder)
        return false;
    // The second walk starts at the folder node, which keeps user files elsewhere in the project
    // out of the check.
    brisco::PelnaIDFilter userFilter(USER_FILE, false);
    brisco::NodeIterator users(folder, true, &userFilter);
    for (brisco::TreeNode* node = users.getNext(); node; node = users.getNext()) {
        if (node->getReference())
            m_targets.push_back(node->getReference());
    }
    return true;
}

}  // namespace rules_drawing_100
