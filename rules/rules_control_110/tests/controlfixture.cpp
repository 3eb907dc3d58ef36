/*
 * Builds and inspects control-point projects for the tests by way of the application's commands.
 * Registrations and edits pass through run, so they become steps that the command stack can undo;
 * larger setups such as addSubdivisions are put together from the single-step helpers. State is
 * turned into text lines by snapshot and relationRows, and changes compares two such lists. SetUp
 * has to come first, since it provides the kind's folder, the project-file master, the stack and
 * the source directory that the others use.
 */
#include "controlfixture.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfilemaster.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/checkresult.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/idatachecker.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace controltest {

namespace {

// Command ids for run: the first registers areas, entries and results, the second registers files
// from disk, and the third changes one element of a record.
constexpr unsigned VIRTUAL_FILE_REGISTER = 24707;
constexpr unsigned FILE_REGISTER = 24682;
constexpr unsigned XML_UPDATE = 32771;

// Goes through all children and keeps the latest match, so right after a registration it finds the
// new object, provided that was placed behind its siblings. Nodes without a reference are skipped,
// and null means no child of the type.
IPelna* lastChild(IPelna* folder, unsigned type)
{
    IPelna* last = nullptr;
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference() && child->getReference()->getType().pelnaID == type)
            last = child->getReference();
    }
    return last;
}

// Appends the content below a node as one line: each child element in brackets with its name, text
// after an equals sign, nested elements inside. The node passed in is not named itself, and
// attributes do not appear.
void describe(const XcsXmlNode& node, std::string& out)
{
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::TEXT_NODE) {
            out += "=" + child.getValue();
            continue;
        }
        out += " <" + child.getValue();
        // An element without text reads as an empty one, as a value set back to "" may leave it.
        if (child.getFirstChild().isNull())
            out += "=";
        describe(child, out);
        out += ">";
    }
}

}  // namespace

void ControlFixture::SetUp()
{
    // Set before the base's SetUp, which prepares the project: afterwards it would be too late for
    // the kind's folder, whose presence is asserted below.
    moreGuidelines = {{6000, m_tag}, {m_kindFolder, m_tag}};
    SurveyFixture::SetUp();
    ASSERT_NE(first(m_kindFolder), nullptr);
    // The project-file master, as a new project has it.
    CommonMasterManager* masters = CoreMain::getCommonMasterManager(PRODUCT);
    // Created only when the manager has none yet. The release hands the object over to the
    // manager, so it must not be deleted here.
    if (!masters->getMaster({PRODUCT, MT_ASSISTFILE})) {
        auto created = std::make_unique<AssistFileMaster>(MASTER_TYPE{PRODUCT, MT_ASSISTFILE});
        created->create();
        masters->setMasterType(MT_ASSISTFILE, created.release());
    }
    stack = dynamic_cast<veltro::CommandManager*>(CoreMain::getManager({PRODUCT, veltro::CommandManager::MANAGER_ID}));
    ASSERT_NE(stack, nullptr);
    // Made even for tests without files, because snapshot iterates over this directory and the
    // iterator throws when it does not exist.
    fs::create_directories(root / "source");
}

// The single way by which the fixture changes a project. The target is passed by its id and must
// not be null; the parameter object and its values are allocated here and handed on to the command
// processing. The result is false when the command is refused.
bool ControlFixture::run(unsigned command, IPelna* target, const std::vector<std::pair<std::string, std::string>>& texts)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, command, 1});
    bag->setTarget(new unsigned(target->getID()));
    for (const auto& [key, value] : texts)
        bag->setParameter(key, new std::string(value), nullptr);
    return veltro::processCommandWithParameter(command, bag);
}

// The number ends the record's name and is also given to fillLocation: "01" makes 区域01. A number
// may be used twice, which gives two records. Null means that the registration failed or left no
// record.
IPelna* ControlFixture::addArea(const std::string& number)
{
    if (!run(VIRTUAL_FILE_REGISTER, first(6000), {{"Rename", "区域" + number}}))
        return nullptr;
    IPelna* area = lastChild(first(6000), LOCATION);
    if (area)
        fillLocation(area, number);
    return area;
}

// Gives the first area's number to entries whose element 1076 is empty and leaves the others
// alone. Without an area, one numbered "1" is added first. It stops at the first refused edit, and
// entries already changed stay changed.
bool ControlFixture::locateEntries()
{
    std::vector<IPelna*> areas = all(LOCATION);
    if (areas.empty()) {
        IPelna* area = addArea("1");
        if (!area)
            return false;
        areas.push_back(area);
    }
    const std::string number = special(areas.front(), 1071);
    for (IPelna* entry : all(m_entryType)) {
        const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(entry, 1076);
        if (special(entry, 1076).empty() && !edit(entry, element, number))
            return false;
    }
    return true;
}

// With an empty name the command gets no "Rename" text at all, which is different from passing an
// empty one.
IPelna* ControlFixture::addEntry(const std::string& name)
{
    if (!run(VIRTUAL_FILE_REGISTER, first(m_kindFolder), name.empty() ? std::vector<std::pair<std::string, std::string>>{}
                                                                       : std::vector<std::pair<std::string, std::string>>{{"Rename", name}}))
        return nullptr;
    return lastChild(first(m_kindFolder), m_entryType);
}

IPelna* ControlFixture::addResult(IPelna* folder, const std::string& name)
{
    if (!run(VIRTUAL_FILE_REGISTER, folder, {{"Rename", name}}))
        return nullptr;
    // Searched from the end by role instead of type, since results have different types in the
    // WORK, DATA and OTHRS folders. The first hit is the last virtual file, which is the result
    // just registered.
    for (TreeNode* child = folder->getTreeMainRef()->getLastChild(); child; child = child->getPreviousSibling()) {
        if (child->getReference() && child->getReference()->hasRole(ROLE_VIRTUALFILE))
            return child->getReference();
    }
    return nullptr;
}

// The file's content is its own name, so the snapshots can tell the sources apart. The lookup
// relies on the type id of a result's files being one above that of the result itself.
IPelna* ControlFixture::addFile(IPelna* result, const std::string& name)
{
    const fs::path file = root / "source" / name;
    reporttest::writeFile(file, name + "\n");
    if (!run(FILE_REGISTER, result, {{"Path", file.string()}}))
        return nullptr;
    return lastChild(result, result->getType().pelnaID + 1);
}

// Makes complete subdivisions with results in all three places. Index 0 gives entry A in area 1
// with 精度管理表 in OTHRS, index 1 gives entry B in area 2 with 基準点網図; from index 2 on, areas and
// OTHRS names repeat. A failing step returns an empty list, but what was registered before it
// remains.
std::vector<IPelna*> ControlFixture::addSubdivisions(std::size_t count)
{
    const auto element = [](IPelna* object, unsigned special) {
        return vanto::DesignCommonFunction::getXMLSpecialElement(object, special);
    };
    for (const char* number : {"1", "2"}) {
        if (!addArea(number))
            return {};
    }
    std::vector<IPelna*> entries;
    for (std::size_t i = 0; i < count; ++i) {
        IPelna* entry = addEntry(std::string("基準点測量細区分") + static_cast<char>('A' + i));
        if (!entry || !edit(entry, element(entry, 1076), i % 2 ? "2" : "1"))
            return {};
        IPelna* work = addResult(all(WORK_SUB).back(), "観測手簿");
        IPelna* data = addResult(all(DATA_SUB).back(), "成果表");
        IPelna* other = addResult(first(OTHRS), i % 2 ? "基準点網図" : "精度管理表");
        // Only the OTHRS result has its subdivision set by hand, as its folder is common to all
        // entries; the other two lie in a sub-folder of their entry.
        if (!work || !data || !other || !edit(other, element(other, 1091), entry->getName()))
            return {};
        // The index leads each file name because all sources share one directory: without it the
        // second subdivision would overwrite the first one's files.
        const std::string stem = std::to_string(i);
        for (IPelna* result : {work, data, other}) {
            if (!edit(result, element(result, 1089), result->getName()) || !addFile(result, stem + result->getName() + "1.pdf"))
                return {};
        }
        // WORK and DATA results get a second file and the OTHRS result keeps one, so the file
        // counts within a subdivision are 2, 2 and 1.
        if (!addFile(work, stem + "w2.pdf") || !addFile(data, stem + "d2.pdf"))
            return {};
        entries.push_back(entry);
    }
    return entries;
}

bool ControlFixture::edit(IPelna* object, const std::string& element, const std::string& value)
{
    return run(XML_UPDATE, object, {{"ElementName", element}, {"ElementData", value}});
}

std::string ControlFixture::special(IPelna* object, unsigned id)
{
    return vanto::DesignCommonFunction::getXMLSpecialData(object, id);
}

// Type id and name of each related object, in the order of the relation list. An object without
// the relation role gives an empty list, just like one that has the role but no relations.
std::vector<std::string> ControlFixture::relations(IPelna* object)
{
    std::vector<std::string> found;
    if (!object->hasRole(ROLE_RELATE))
        return found;
    for (IPelna* related : dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList())
        found.push_back(std::to_string(related->getType().pelnaID) + " " + related->getName());
    return found;
}

// Keeps the relations of each object in their order within one row, so a changed order shows up as
// a changed row. The snapshot sorts them for objects in the kind's tree and would hide that.
std::vector<std::string> ControlFixture::relationRows()
{
    std::vector<std::string> rows;
    for (unsigned type : {LOCATION, ENTRY, WORK_SUB, WORK_RESULT, DATA_SUB, DATA_RESULT, OTHRS_RESULT}) {
        for (IPelna* object : all(type)) {
            std::string row = object->getName() + ":";
            for (const std::string& related : relations(object))
                row += " " + related + ",";
            rows.push_back(row);
        }
    }
    return rows;
}

// The state as text: one line for each object under the kind's folder, indented by depth, then the
// areas, then the source files. Pass false for ids when comparing across a project that was
// rebuilt, where the same object may have another id.
std::vector<std::string> ControlFixture::snapshot(bool ids)
{
    std::vector<std::string> lines;
    TreeNode* start = first(m_kindFolder)->getTreeMainRef();
    // A std::function instead of auto, because the lambda calls itself for the children.
    const std::function<void(TreeNode*, int)> walk = [&](TreeNode* node, int depth) {
        IPelna* object = node->getReference();
        std::string line = std::string(static_cast<std::size_t>(depth), ' ') + std::to_string(object->getType().pelnaID) +
                           (ids ? " #" + std::to_string(object->getID()) : std::string()) + " " + object->getName() +
                           " roles " + std::to_string(object->getType().roleType);
        // Relations as a set: an undone unrelation relates again at the core's insert point.
        std::vector<std::string> related = relations(object);
        std::sort(related.begin(), related.end());
        for (const std::string& other : related)
            line += " ->" + other;
        if (object->hasRole(ROLE_REALFILE))
            line += " file " + dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
        if (object->hasRole(ROLE_XMLDATA))
            describe(reporttest::recordOf(object).getXmlDocument()->getDocument().getDocumentElement(), line);
        lines.push_back(line);
        for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
            walk(child, depth + 1);
    };
    walk(start, 0);
    // The areas lie outside the kind's folder, so the walk does not reach them. Their relations
    // are not sorted, which makes a changed order visible here.
    for (IPelna* area : all(LOCATION)) {
        std::string line = "area" + (ids ? " #" + std::to_string(area->getID()) : std::string());
        for (const std::string& related : relations(area))
            line += " ->" + related;
        lines.push_back(line);
    }
    std::vector<std::string> files;
    // Source files belong to the state, so a command that altered or removed one would be noticed.
    // Directory iteration has no fixed order, hence the sorting.
    for (const auto& entry : fs::recursive_directory_iterator(root / "source"))
        files.push_back(entry.path().string() + " " + reporttest::readFile(entry.path()));
    std::sort(files.begin(), files.end());
    lines.insert(lines.end(), files.begin(), files.end());
    return lines;
}

// Expects the change to be a single step on the stack, with both snapshots taken beforehand. The
// second undo shows that a redone step can be undone again, and it leaves the project in the state
// before the change, which callers may go on to check.
void ControlFixture::expectUndoRedo(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), std::vector<std::string>{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(after, snapshot()), std::vector<std::string>{});
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), std::vector<std::string>{});
}

// The order matters: the file is written while the project exists, and the reader is initialised
// from it before the empty project is built, then fills that project. The file lies beside the
// source directory, not in it, so the snapshots do not list it.
bool ControlFixture::readBackThroughProjectFile()
{
    const std::string project = (root / "project.qds").string();
    if (!AssistFileOperator(PRODUCT).createAssistFile(project))
        return false;
    removeProject();
    AssistFileOperator reading(PRODUCT);
    if (!reading.initRead(project))
        return false;
    buildProject();
    return reading.readAssistFile();
}

// Compares how often each line occurs, not where it stands, so lines that only moved give no
// difference. Lines gained get a plus and lines lost a minus, once for each occurrence on the
// larger side: from one "a" to two, "+a" is reported twice.
std::vector<std::string> ControlFixture::changes(const std::vector<std::string>& then, const std::vector<std::string>& now)
{
    std::vector<std::string> found;
    for (const std::string& line : now) {
        if (std::count(now.begin(), now.end(), line) > std::count(then.begin(), then.end(), line))
            found.push_back("+" + line);
    }
    for (const std::string& line : then) {
        if (std::count(then.begin(), then.end(), line) > std::count(now.begin(), now.end(), line))
            found.push_back("-" + line);
    }
    return found;
}

// The choices for one element, each as stored value and display joined by a bar. A given name
// takes precedence over the special id.
std::vector<std::string> ControlFixture::offered(IPelna* record, unsigned special, const std::string& named)
{
    const std::string element = named.empty() ? vanto::DesignCommonFunction::getXMLSpecialElement(record, special) : named;
    auto* rules = dynamic_cast<RulesFactory*>(CoreMain::getManager({PRODUCT, RulesFactory::MANAGER_ID}));
    std::unique_ptr<IComboSelectDataCreater> lists(rules ? rules->createComboSelectDataCreater(m_kindFolder) : nullptr);
    if (!lists)
        return {"no creater"};
    // Starts with a leftover item, so a creater that adds to the list without emptying it first is
    // exposed by "stale" in the answer.
    std::list<SelectListItem> items = {{"stale", "stale"}};
    const unsigned count = lists->getSelectList(record, element, items);
    std::vector<std::string> out;
    for (const SelectListItem& item : items)
        out.push_back(item.data + "|" + item.display);
    // A returned count that disagrees with the list adds a line of its own: a count of 3 for two
    // items gives "count 3", and the comparison in the test fails.
    if (count != out.size())
        out.push_back("count " + std::to_string(count));
    return out;
}

// Findings of the kind's checker, with kind, message, item and mark joined by bars. An empty list
// means nothing was found; a missing checker gives a text instead, so that it cannot pass for
// that.
std::vector<std::string> ControlFixture::check()
{
    std::vector<std::string> findings;
    auto* rules = dynamic_cast<RulesFactory*>(CoreMain::getManager({PRODUCT, RulesFactory::MANAGER_ID}));
    std::unique_ptr<IDataChecker> checker(rules ? rules->createDataChecker(m_kindFolder) : nullptr);
    if (!checker)
        return {"no checker"};
    // The check runs in steps: checkData starts it and checkNextData goes on until it returns
    // false. The results are collected after every step.
    for (bool more = checker->checkData(); more; more = checker->checkNextData()) {
        for (const CheckResult& result : checker->getCheckResults())
            findings.push_back(result.kind + "|" + result.message + "|" + result.item + "|" + result.mark);
    }
    return findings;
}

std::vector<std::string> ControlFixture::takeLog()
{
    std::vector<std::string> texts;
    for (const designtest::LogEntry& entry : window.log)
        texts.push_back(entry.title + ": " + entry.content);
    // Emptied after reading, so the next call returns only what was logged since. Tests call it
    // once beforehand to drop the messages of their setup.
    window.log.clear();
    return texts;
}

}  // namespace controltest
