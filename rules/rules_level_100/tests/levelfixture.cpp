/*
 * Drives a levelling project through commands run by number and turns the resulting tree into text
 * that tests can compare. The helpers that add, edit or remove fill a parameter bag and pass it to
 * the command, which reports back just success or failure. A newly registered object is therefore
 * looked up afterwards, among its parent's children or by comparing lists of its type. SetUp has
 * to run first: it builds the project and fetches the command manager that undo and redo go
 * through.
 */
#include "levelfixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace leveltest {

namespace {

// Command numbers. The helpers give the number twice, once in the key of the bag and once in the
// call that runs it.
constexpr unsigned VIRTUAL_REGISTER = 24707;
constexpr unsigned FILE_REGISTER = 24682;
constexpr unsigned FILE_REMOVE = 24684;
constexpr unsigned XML_UPDATE = 32771;

// Goes depth first through the elements below the node, whose own name is not written. A record
// <r><a>1</a><b/></r> gives " a=1 b=".
void writeNode(const XcsXmlNode& node, std::ostream& out)
{
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        out << " " << child.getValue() << "=";
        // The text of an element is a child node of its own. If the first child is an element
        // instead, nothing follows the "=" and the recursion writes that child.
        const XcsXmlNode text = child.getFirstChild();
        if (!text.isNull() && text.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            out << text.getValue();
        writeNode(child, out);
    }
}

// Siblings are taken by the loop and children by recursion, which ends at a null first child.
void writeTree(TreeNode* node, int depth, std::ostream& out, bool withIds)
{
    for (; node; node = node->getNextSibling()) {
        IPelna* object = node->getReference();
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ');
        // A node without an object still gets its indented line, so the shape of the tree stays
        // visible.
        if (object) {
            out << object->getName() << " (" << object->getType().pelnaID;
            if (withIds)
                out << " #" << object->getID();
            out << ")";
            // One object can hang at several nodes. Its record and relations are written at its
            // main node, so a changed value shows up once in a difference.
            if (node == object->getTreeMainRef()) {
                if (object->hasRole(ROLE_XMLDATA)) {
                    auto& record = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
                    if (record.getXmlDocument())
                        writeNode(record.getXmlDocument()->getDocument().getDocumentElement(), out);
                }
                if (object->hasRole(ROLE_RELATE)) {
                    out << " related:";
                    for (IPelna* other : dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList()) {
                        if (withIds)
                            out << " #" << other->getID();
                        else
                            out << " " << other->getName();
                    }
                }
            } else {
                out << " (shown again)";
            }
        }
        out << "\n";
        writeTree(node->getFirstChild(), depth + 1, out, withIds);
    }
}

}  // namespace

void LevelFixture::SetUp()
{
    // Filled before the base SetUp, because the record of type 6019 is expected to exist as soon
    // as that returns.
    moreGuidelines = {{6000, m_edition.tag}, {6019, m_edition.tag}};
    SurveyFixture::SetUp();
    ASSERT_NE(first(6019), nullptr);
    // The cast gives null for a missing manager as well as for one of another class, so the
    // assertion below covers both.
    stack = dynamic_cast<veltro::CommandManager*>(CoreMain::getManager({PRODUCT, veltro::CommandManager::MANAGER_ID}));
    ASSERT_NE(stack, nullptr);
}

// Takes the last matching direct child, which is the new one as long as registering appends it
// behind its siblings. Null when no child has the role.
IPelna* LevelFixture::lastNew(IPelna* parent, unsigned roles)
{
    IPelna* last = nullptr;
    for (TreeNode* child = parent->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        // Skips nodes at which an object from elsewhere is merely shown again.
        if (object && object->hasRole(roles) && child == object->getTreeMainRef())
            last = object;
    }
    return last;
}

// Finds the new record by comparing the type's list before and after the command. lastNew would
// not do here: inserting before B in A, B gives A, new, B, and the last child is still B.
IPelna* LevelFixture::addSubdivision(IPelna* before)
{
    IPelna* kind = first(6019);
    auto* bag = new veltro::CommandParameter({PRODUCT, VIRTUAL_REGISTER, 1});
    bag->setTarget(new unsigned(kind->getID()));
    if (before)
        bag->setParameter("insertID", new unsigned(before->getID()), nullptr);
    // Has to be read before the command runs, otherwise the new record would count as an earlier
    // one.
    std::vector<IPelna*> earlier = all(6022);
    if (!veltro::processCommandWithParameter(VIRTUAL_REGISTER, bag))
        return nullptr;
    for (IPelna* record : all(6022)) {
        if (std::find(earlier.begin(), earlier.end(), record) == earlier.end())
            return record;
    }
    return nullptr;
}

IPelna* LevelFixture::addArea()
{
    IPelna* survey = first(6000);
    auto* bag = new veltro::CommandParameter({PRODUCT, VIRTUAL_REGISTER, 1});
    bag->setTarget(new unsigned(survey->getID()));
    if (!veltro::processCommandWithParameter(VIRTUAL_REGISTER, bag))
        return nullptr;
    return lastNew(survey, ROLE_VIRTUALFILE);
}

// Runs two commands, registering and then naming. A null result can come from the second, so it
// does not prove that the tree is unchanged.
IPelna* LevelFixture::addEntry(IPelna* target, const std::string& name)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, VIRTUAL_REGISTER, 1});
    bag->setTarget(new unsigned(target->getID()));
    if (!veltro::processCommandWithParameter(VIRTUAL_REGISTER, bag))
        return nullptr;
    IPelna* entry = lastNew(target, ROLE_VIRTUALFILE);
    if (entry && !edit(entry, "測量成果名称", name))
        return nullptr;
    return entry;
}

// An existing file keeps its content: asking for 200 bytes under a name first written with 64
// leaves 64. The temporary stream closes at the end of its statement, so the content is written
// out before a command reads the file.
fs::path LevelFixture::writeSource(const std::string& name, std::size_t bytes)
{
    const fs::path file = root / "source" / name;
    fs::create_directories(file.parent_path());
    if (!fs::exists(file))
        std::ofstream(file) << std::string(bytes, 'x');
    return file;
}

IPelna* LevelFixture::addFile(IPelna* entry, const std::string& name, std::size_t bytes)
{
    const fs::path file = writeSource(name, bytes);
    auto* bag = new veltro::CommandParameter({PRODUCT, FILE_REGISTER, 1});
    bag->setParameter("Path", new std::string(file.string()), nullptr);
    bag->setTarget(new unsigned(entry->getID()));
    if (!veltro::processCommandWithParameter(FILE_REGISTER, bag))
        return nullptr;
    return lastNew(entry, ROLE_REALFILE);
}

bool LevelFixture::edit(IPelna* record, const std::string& element, const std::string& value)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, XML_UPDATE, 1});
    // This command gets the record itself as target, while the registering and removing ones get a
    // new unsigned holding the id.
    bag->setTarget(record);
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(value), nullptr);
    return veltro::processCommandWithParameter(XML_UPDATE, bag);
}

bool LevelFixture::remove(IPelna* object)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, FILE_REMOVE, 1});
    bag->setTarget(new unsigned(object->getID()));
    return veltro::processCommandWithParameter(FILE_REMOVE, bag);
}

// Null when the type has no object or none of that name; with several of the same name the first
// in the list wins.
IPelna* LevelFixture::folder(unsigned type, const std::string& name)
{
    for (IPelna* object : all(type)) {
        if (name.empty() || object->getName() == name)
            return object;
    }
    return nullptr;
}

std::string LevelFixture::data(IPelna* object, const std::string& element)
{
    return reporttest::recordOf(object).getData(element);
}

std::vector<std::string> LevelFixture::names(unsigned type)
{
    std::vector<std::string> found;
    for (IPelna* object : all(type))
        found.push_back(object->getName());
    return found;
}

std::string LevelFixture::snapshot(bool withIds)
{
    std::ostringstream out;
    writeTree(CoreMain::getHierarchyManager(PRODUCT)->getRoot(), 0, out, withIds);
    // With an error code a source folder that does not exist yet gives an empty range instead of
    // an exception, so a snapshot can be taken before a file is written.
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(root / "source", error))
        out << "file " << entry.path().filename().string() << "\n";
    return out.str();
}

// Compares by position without realigning. Expected a, b against actual a, x, b reports b against
// x and then (none) against b, so read the first pair first. Equal texts give an empty string.
std::string LevelFixture::difference(const std::string& expected, const std::string& actual)
{
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    };
    const std::vector<std::string> a = lines(expected);
    const std::vector<std::string> b = lines(actual);
    std::string out;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string left = i < a.size() ? a[i] : "(none)";
        const std::string right = i < b.size() ? b[i] : "(none)";
        if (left != right)
            out += "- " + left + "\n+ " + right + "\n";
    }
    return out;
}

bool LevelFixture::undo()
{
    return stack->undo();
}

bool LevelFixture::redo()
{
    return stack->redo();
}

}  // namespace leveltest
