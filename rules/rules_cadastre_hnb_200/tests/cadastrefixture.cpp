/*
 * Drives the cadastral rule through real framework commands on a small project, for tests. The
 * helpers add, edit and relate objects by command, buildKind combines them into a sample kind, and
 * kindState turns the tree into lines that can be compared before and after an undo, an image or a
 * reopened project. The command numbers are those named in kindcommands.h. SetUp must run before
 * the other helpers.
 */
#include "cadastrefixture.h"

#include <filesystem>
#include <functional>

#include "core/rules/assistfileoperator.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/win/scriptedmessagebox.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/rule.h"
#include "rules/rules_report_100/tests/reportfixture.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace cadastretest {

// The tags and additional guidelines are set before the base SetUp runs, so that it already finds
// them when it prepares the project.
void CadastreFixture::SetUp()
{
    indexTag = "DEF_2004_6";
    reportTag = "DEF_2004_6";
    moreGuidelines = {{6000, "DEF_2005_4"}, {rules_cadastre_hnb_200::KIND_FOLDER, "DEF_2005_4"}};
    SurveyFixture::SetUp();
}

// The module hands out its rule through a function pointer. The result is null when there is no
// such function or when the rule is of another class.
rules_cadastre_hnb_200::Rule* CadastreFixture::cadastral()
{
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, rules_cadastre_hnb_200::KIND_FOLDER));
    return getRules ? dynamic_cast<rules_cadastre_hnb_200::Rule*>(getRules()) : nullptr;
}

IPelna* CadastreFixture::addRecord(IPelna* folder, const std::string& name)
{
    // The target folder is dereferenced here without a check, so the caller must pass one that
    // exists.
    auto* bag = new veltro::CommandParameter({PRODUCT, 24707, 1});
    bag->setTarget(new unsigned(folder->getID()));
    // An empty name leaves the parameter out altogether, so the command names the record itself.
    if (!name.empty())
        bag->setParameter("Rename", new std::string(name), nullptr);
    if (!veltro::processCommandWithParameter(24707, bag))
        return nullptr;
    // The command returns no object, so the new record is taken to be the folder's last child with
    // the virtual-file role; other children, such as files or folders, are passed over.
    TreeNode* last = nullptr;
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference() && child->getReference()->hasRole(ROLE_VIRTUALFILE))
            last = child;
    }
    return last ? last->getReference() : nullptr;
}

IPelna* CadastreFixture::addFile(IPelna* record, const std::string& name)
{
    const fs::path file = sourceFile(name);
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(file.string()), nullptr);
    bag->setTarget(new unsigned(record->getID()));
    if (!veltro::processCommandWithParameter(24682, bag))
        return nullptr;
    // As with records, the new file is read back from the tree, as the last child of its record.
    TreeNode* last = record->getTreeMainRef()->getLastChild();
    return last ? last->getReference() : nullptr;
}

IPelna* CadastreFixture::addFolder(unsigned type, IPelna* parent, const std::string& name)
{
    return make(type, ROLE_FOLDER | ROLE_REGULATIONFOLDER | ROLE_RELATE, parent, name);
}

// Sets one element of the object's record through the update command, not directly, so the change
// takes the same path as an edit in the program.
bool CadastreFixture::edit(IPelna* object, const std::string& element, const std::string& value)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 32771, 1});
    bag->setTarget(new unsigned(object->getID()));
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(value), nullptr);
    return veltro::processCommandWithParameter(32771, bag);
}

// The target goes in as the command's target and the other object as its ObjectID; swapping them
// reverses the relation's direction.
bool CadastreFixture::relate(IPelna* target, IPelna* object)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 32772, 1});
    bag->setTarget(new unsigned(target->getID()));
    bag->setParameter("ObjectID", new unsigned(object->getID()), nullptr);
    return veltro::processCommandWithParameter(32772, bag);
}

// Gives one line per node, indented two spaces a level, with name and type number; main nodes with
// a record also show the root element and each element's value. With `ids` the object's id is
// added, which suits a comparison within one project but not one across a rebuild. No kind folder
// gives an empty list.
std::vector<std::string> CadastreFixture::kindState(bool ids)
{
    std::vector<std::string> lines;
    IPelna* kind = first(rules_cadastre_hnb_200::KIND_FOLDER);
    std::function<void(TreeNode*, std::string)> walk = [&](TreeNode* node, std::string indent) {
        for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
            IPelna* object = child->getReference();
            std::string line = indent + object->getName() + " [" + std::to_string(object->getType().pelnaID) + "]";
            // Reference nodes get only their name and type, so a record's values are listed once,
            // at its main node.
            if (object->hasRole(ROLE_XMLDATA) && object->getTreeMainRef() == child)
                line += " " + reporttest::recordOf(object).getXmlDocument()->getDocument().getDocumentElement().getValue() +
                        (ids ? " " + std::to_string(object->getID()) : "");
            lines.push_back(line);
            if (object->getTreeMainRef() == child && object->hasRole(ROLE_XMLDATA)) {
                std::vector<std::pair<std::string, std::string>> values;
                XcsXmlNode root = reporttest::recordOf(object).getXmlDocument()->getDocument().getDocumentElement();
                for (XcsXmlNode element = root.getFirstChild(); !element.isNull(); element = element.getNextSibling()) {
                    // An element that is empty or whose first child is another element is written
                    // with nothing after the "=".
                    XcsXmlNode text = element.getFirstChild();
                    lines.push_back(indent + "  " + element.getValue() + "=" +
                                    (!text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE ? text.getValue() : ""));
                }
            }
            // The walk goes below reference nodes too, so related entries shown under a record are
            // part of the state.
            walk(child, indent + "  ");
        }
    };
    if (kind)
        walk(kind->getTreeMainRef(), "");
    return lines;
}

// The order matters: the area comes first because the survey-info record quotes its number, and
// the survey-info record comes before the OTHRS record that names it. A failed ASSERT leaves only
// this function, so a caller that needs the whole sample must check for fatal failures.
void CadastreFixture::buildKind()
{
    IPelna* area = addRecord(first(6000));
    ASSERT_NE(area, nullptr);
    edit(area, "測量区域名", "本町地区");
    IPelna* info = addRecord(first(rules_cadastre_hnb_200::KIND_FOLDER), "一筆地調査A");
    ASSERT_NE(info, nullptr);
    // Takes the number the area really received instead of a fixed one.
    edit(info, "測量区域No", value(area, "測量区域番号"));
    IPelna* record = addRecord(first(rules_cadastre_hnb_200::resultFolderOf(0)), "調査図素図");
    ASSERT_NE(record, nullptr);
    edit(record, "地籍調査成果名称", "調査図素図");
    // Two files in one record give the numbering by place something to count.
    ASSERT_NE(addFile(record, "sozu1.pdf"), nullptr);
    ASSERT_NE(addFile(record, "sozu2.pdf"), nullptr);
    IPelna* other = addRecord(first(rules_cadastre_hnb_200::OTHRS_FOLDER), "一筆地調査写真");
    ASSERT_NE(other, nullptr);
    // The value must be the exact name given to the survey-info record above.
    ASSERT_TRUE(edit(other, "地籍調査細区分情報", "一筆地調査A"));
    edit(other, "地籍調査成果名称", "一筆地調査写真");
    ASSERT_NE(addFile(other, "photo.jpg"), nullptr);
}

// Creates an image of the three guidelines and returns the folder of its first disk. A failure is
// recorded by EXPECT and the path is still returned, so the folder may not exist then. A small
// `mediaSize` can be passed to test division over several media.
fs::path CadastreFixture::writeKindImage(std::int64_t mediaSize)
{
    IMAGE_INFO image = imageInfo();
    image.specIDs = {1001, 6000, rules_cadastre_hnb_200::KIND_FOLDER};
    image.mediaSize = mediaSize;
    ImageResultList written;
    // Must stay alive during createImage, so that message boxes are answered by the script and do
    // not wait for a user.
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(ImageOperator(PRODUCT).createImage(&image, written));
    return root / "out" / "DISK01";
}

// Saves the project, drops it and reads it back into a fresh one. Objects must be looked up again
// afterwards, as pointers from before belong to the removed project.
bool CadastreFixture::saveAndReopen()
{
    const std::string project = (root / "project.qds").string();
    if (!AssistFileOperator(PRODUCT).createAssistFile(project))
        return false;
    removeProject();
    AssistFileOperator reader(PRODUCT);
    // The file is opened before the new project is built and read only after it, since the objects
    // need a project to go into. If opening fails, no project is left in place.
    if (!reader.initRead(project))
        return false;
    buildProject();
    return reader.readAssistFile();
}

// Steps back one entry on the product's command stack; false also when the product has no command
// manager.
bool CadastreFixture::undo()
{
    auto* stack = dynamic_cast<veltro::CommandManager*>(CoreMain::getManager({PRODUCT, veltro::CommandManager::MANAGER_ID}));
    return stack && stack->undo();
}

bool CadastreFixture::redo()
{
    auto* stack = dynamic_cast<veltro::CommandManager*>(CoreMain::getManager({PRODUCT, veltro::CommandManager::MANAGER_ID}));
    return stack && stack->redo();
}

// Expects an object that has a record; the element is read from the record as it stands now.
std::string CadastreFixture::value(IPelna* object, const std::string& element)
{
    return reporttest::recordOf(object).getData(element);
}

}  // namespace cadastretest
