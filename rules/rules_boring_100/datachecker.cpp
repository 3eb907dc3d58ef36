/*
 * Runs the checks over a flat list of objects, with pauses. checkData() builds the list, empties
 * the duplicate maps and starts check(), which stops at the first object with findings;
 * checkNextData() goes on after that object. The list, the maps and m_currentObject live on
 * between these calls, so a file can be compared with files seen before a pause, and
 * checkNextData() has nothing to go through until checkData() has built the list. The helpers in
 * boringcheck get the serial number through a function, which lets a checker pass in its own way
 * of reading it.
 */
#include "rules/rules_boring_100/datachecker.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/rules/checkresult.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/win/message.h"
#include "rules/borecheck/borecheck.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_100 {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace boringcheck {

bool isFirstBoring(IPelna* object)
{
    TreeNode* main = object->getTreeMainRef();
    TreeNode* folder = main ? main->getParentNode() : nullptr;
    // An object without a place in the tree counts as not first, so the checks meant for the first
    // boring pass it.
    if (!folder || !folder->getFirstChild())
        return false;
    brisco::PelnaIDFilter filter(BED_FILE, false);
    brisco::NodeIterator walk(folder->getFirstChild(), true, &filter);
    TreeNode* first = walk.getNext();
    return first && first->getReference() == object;
}

std::optional<SerialFinding> serialStart(IPelna* object, const std::function<unsigned(IPelna*)>& serialOf)
{
    // An empty or non-numeric serial is read as 0 by getXmlDataEx() and is therefore reported.
    // Borings other than the first pass here and are left to serialStep().
    if (!isFirstBoring(object) || serialOf(object) == 1)
        return std::nullopt;
    return SerialFinding{"１から開始していません。", DesignCommonFunction::getXMLSpecialElement(object, BORING_SERIAL)};
}

std::optional<SerialFinding> serialStep(IPelna* object, const std::function<unsigned(IPelna*)>& serialOf)
{
    TreeNode* main = object->getTreeMainRef();
    TreeNode* before = main ? main->getPreviousSibling() : nullptr;
    IPelna* previous = before ? before->getReference() : nullptr;
    // Only the sibling directly before is compared. If there is none, or it is not a BED file,
    // there is no finding.
    if (!previous || previous->getType().pelnaID != BED_FILE)
        return std::nullopt;
    // Widened to a signed type so that the difference cannot wrap: as 32-bit unsigned values, 0
    // after 4294967295 would give 1 and pass. 3 after 2 gives 1 and passes; 2 after 2 gives 0 and
    // 1 after 3 gives -2, and both are reported.
    if (static_cast<long long>(serialOf(object)) - static_cast<long long>(serialOf(previous)) == 1)
        return std::nullopt;
    return SerialFinding{"連番になっていません。", DesignCommonFunction::getXMLSpecialElement(previous, BORING_SERIAL)};
}

KeyMaps::KeyMap& KeyMaps::files(unsigned typeId)
{
    switch (typeId) {
    case BED_FILE:
        return m_bedFiles;
    case LOG_FILE:
        return m_logFiles;
    case DRA_FILE:
        return m_draFiles;
    case PIC_FILE:
        // Without folder files, PIC and TEST get the same shared map as the types that have none
        // of their own, so the caller still receives a valid reference.
        return m_folderFiles ? m_picFiles : m_none;
    case TEST_FILE:
        return m_folderFiles ? m_testFiles : m_none;
    default:
        return m_none;
    }
}

KeyMaps::KeyMap& KeyMaps::names(unsigned typeId)
{
    switch (typeId) {
    case BED_FILE:
        return m_bedNames;
    case LOG_FILE:
        return m_logNames;
    case DRA_FILE:
        return m_draNames;
    default:
        // PIC and TEST files end up here too; check() does not run checkOverLapFileName() on them.
        return m_none;
    }
}

void KeyMaps::clear()
{
    for (KeyMap* map : {&m_bedNames, &m_logNames, &m_draNames, &m_bedFiles, &m_logFiles, &m_draFiles, &m_picFiles,
                        &m_testFiles})
        map->clear();
}

std::list<IPelna*>::iterator nextTarget(std::list<IPelna*>& targets, IPelna* current)
{
    if (!current)
        return targets.begin();
    auto at = std::find(targets.begin(), targets.end(), current);
    // With A, B and C in the list, B leads to C, and C leads to the end, so check() finishes
    // without looking at an object.
    return at == targets.end() ? targets.begin() : std::next(at);
}

std::string boringName(brisco::IPelna* object)
{
    // An object without XML data is treated like a boring whose name is still empty.
    const std::string name = object->hasRole(brisco::ROLE_XMLDATA)
                                 ? dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getData("ボーリング名")
                                 : std::string();
    return name.empty() ? object->getName() : name;
}

void postHeading()
{
    auto* heading = new brisco::CheckResult();
    heading->kind = "BORINGフォルダチェック中";
    heading->message = "BORINGフォルダ以下をチェックしています。";
    auto* parameter =
        new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), CHECK_RESULT_COMMAND, 0});
    parameter->setParameter("CheckResult", heading, veltro::CommandParameter::defaultDeleteFunc);
    // PostMessage() returns before the message is handled, so the parameter has to outlive this
    // function. It is deleted here only when posting fails; otherwise it is left to the receiver.
    // The heading was handed over with a delete function and is not deleted separately.
    if (!PostMessage(veltro::mainwindow::handle(), WM_USER, CHECK_RESULT_COMMAND, reinterpret_cast<LPARAM>(parameter)))
        delete parameter;
}

bool appendUserFiles(std::list<IPelna*>& targets)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter folderFilter(BORING_FOLDER, false);
    brisco::NodeIterator folders(hierarchy->getRoot(), true, &folderFilter);
    TreeNode* folder = folders.getNext();
    if (!folder)
        return false;
    brisco::PelnaIDFilter userFilter(USER_FILE, false);
    brisco::NodeIterator users(folder, true, &userFilter);
    for (TreeNode* node = users.getNext(); node; node = users.getNext()) {
        if (node->getReference())
            targets.push_back(node->getReference());
    }
    // Also true when the folder holds no user file.
    return true;
}

}  // namespace boringcheck

DataChecker::DataChecker(brisco::IRule* rule) : IDataChecker(rule) {}

DataChecker::~DataChecker() = default;

brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    // There is no case for 0 in files(), so this is the shared map for types without one of their
    // own.
    return m_maps.files(0);
}

brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    return m_maps.files(typeId);
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    return m_maps.names(typeId);
}

std::string DataChecker::bedVersion()
{
    return "1.10";
}

std::string DataChecker::relateOwnerName(brisco::IPelna* object)
{
    return boringcheck::boringName(object);
}

bool DataChecker::checkData()
{
    m_targets.clear();
    // The operator may be null; the list then holds only the user files. These are appended after
    // the sequence so that they are checked last.
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    setUserFile();
    // Cleared here and not in checkNextData(): emptying the maps at a pause would forget the files
    // already seen, and a later duplicate of one of them could not be matched.
    m_maps.clear();
    boringcheck::postHeading();
    return check();
}

bool DataChecker::checkNextData()
{
    return check();
}

bool DataChecker::setUserFile()
{
    return boringcheck::appendUserFiles(m_targets);
}

bool DataChecker::check()
{
    // True means a pause at m_currentObject, false that the list is done. With a boring, a log
    // with findings and a drawing, the first call returns true at the log and the next one starts
    // at the drawing.
    m_results.clear();
    for (auto at = boringcheck::nextTarget(m_targets, m_currentObject); at != m_targets.end(); ++at) {
        IPelna* object = *at;
        if (!object)
            continue;
        // Set before the checks run, so that the next call resumes after this object and does not
        // report it again.
        m_currentObject = object;
        switch (object->getType().pelnaID) {
        case BORING_XML:
            checkDTDVersion(object);
            checkXmlData(object);
            break;
        case BED_FILE:
            // The results of the single checks are not looked at: the later ones run even when an
            // earlier one has a finding, and isResultFalse() below decides about the pause.
            checkBoringNo(object);
            checkBoringNo_Seq(object);
            checkDomesticIdoRange(object);
            checkDomesticKeidoRange(object);
            checkOverLapFileName(object);
            checkOverLapFile(object);
            checkFileExist(object);
            checkXmlData(object);
            checkRelateMain(object);
            checkBoringOrgFile(object, this, bedVersion(), BED_SCHEMA);
            break;
        case LOG_FILE:
        case DRA_FILE:
            checkOverLapFileName(object);
            checkOverLapFile(object);
            checkFileExist(object);
            checkXmlData(object);
            checkRelateSub(object);
            break;
        case PIC_FILE:
        case TEST_FILE:
            checkOverLapFile(object);
            checkFileExist(object);
            checkXmlData(object);
            break;
        case USER_FILE:
            checkFileExist(object);
            break;
        default:
            // Continues the loop over the targets, not the switch: no check ran for this type, so
            // the pause test is skipped as well.
            continue;
        }
        if (isResultFalse())
            return true;
    }
    return false;
}

unsigned DataChecker::getXmlDataEx(IPelna* object, unsigned code)
{
    // atoi() reads the leading number only: "12a" gives 12. A negative value becomes a large
    // unsigned one, so with 32-bit integers "-1" gives 4294967295 and does not pass for 1.
    return static_cast<unsigned>(std::atoi(DesignCommonFunction::getXMLSpecialData(object, code).c_str()));
}

void DataChecker::setCheckResults(std::string checkContent, std::string resultText, std::string evaluation,
                                  std::string itemName)
{
    brisco::CheckResult finding;
    finding.kind = std::move(checkContent);
    finding.message = std::move(resultText);
    finding.mark = std::move(evaluation);
    finding.item = std::move(itemName);
    // Appended, so one object can carry several findings; they last until the next call of
    // check().
    m_results.push_back(finding);
}

bool DataChecker::checkBoringNo(IPelna* object)
{
    auto finding = boringcheck::serialStart(object, [this](IPelna* o) { return getXmlDataEx(o, BORING_SERIAL); });
    if (!finding)
        return true;
    setCheckResults("ボーリング連番", finding->message, "×", finding->item);
    return false;
}

bool DataChecker::checkBoringNo_Seq(IPelna* object)
{
    auto finding = boringcheck::serialStep(object, [this](IPelna* o) { return getXmlDataEx(o, BORING_SERIAL); });
    if (finding)
        setCheckResults("ボーリング連番", finding->message, "×", finding->item);
    return true;
}

namespace {

bool insideRange(const std::string& value, double low, double high)
{
    const double number = std::atof(value.c_str());
    // Both limits are excluded. Text that does not start with a number is read as 0, which lies
    // outside both ranges used below.
    return low < number && number < high;
}

}  // namespace

bool DataChecker::checkDomesticIdoRange(IPelna* object)
{
    if (!boringcheck::isFirstBoring(object))
        return true;
    const std::string value = DesignCommonFunction::getXMLSpecialData(object, LATITUDE);
    // A missing latitude is not a finding here. 35.6 passes, while 46 lies above the upper limit
    // and is reported.
    if (value.empty() || insideRange(value, 20.42055, 45.55528))
        return true;
    setCheckResults("緯度", "経度または緯度が、日本の国土を含む境界座標の範囲外となっています。", "×", "");
    return false;
}

bool DataChecker::checkDomesticKeidoRange(IPelna* object)
{
    // Only the first boring stands for its folder; the longitudes of the borings after it are not
    // looked at here.
    if (!boringcheck::isFirstBoring(object))
        return true;
    const std::string value = DesignCommonFunction::getXMLSpecialData(object, LONGITUDE);
    // 139.7 passes, while 122.933 itself is reported because the limit does not belong to the
    // range.
    if (value.empty() || insideRange(value, 122.933, 153.9867))
        return true;
    setCheckResults("経度", "経度または緯度が、日本の国土を含む境界座標の範囲外となっています。", "×", "");
    return false;
}

}  // namespace rules_boring_100
