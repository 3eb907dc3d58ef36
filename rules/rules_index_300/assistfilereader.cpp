/*
 * Writes the values of an index section into the index record, each into the last instance of its
 * group. action empties the list of groups met and starts the inherited walk; enterGroup extends
 * that list and adds a group instance when the record holds too few, and setIndexData looks an
 * element up in the master and passes its text or list to one of the setData overloads.
 * actionTaking sets a flag first, which makes the setters log a filled value that is about to be
 * replaced by a different one.
 */
#include "rules/rules_index_300/assistfilereader.h"

#include <cstdlib>

#include "core/masters/imaster.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/elementruns.h"
#include "core/runtime/coremain.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"

namespace rules_index_300 {

namespace {

// Text ids in pelnaui.so, which frameworkText loads from.
constexpr unsigned OVERWRITTEN_TEXT = 61343;
constexpr unsigned OVERWRITE_TITLE = 61346;

std::string frameworkText(unsigned id)
{
    std::string text;
    brisco::MsgLoader(brisco::CoreMain::getLibraryHandle("pelnaui.so")).loadMsg(id, text);
    return text;
}

bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

// Searches the whole document at any depth; a record without a document gives an empty list.
XcsXmlNodeList elementsNamed(brisco::PelnaXmlData& data, const std::string& name)
{
    brisco::MasterDocument* document = data.getXmlDocument();
    return document ? document->getDocument().getElementsByTagName(name) : XcsXmlNodeList();
}

// Counts direct children only, unlike elementsNamed, so equal names deeper down or under another
// parent do not add to the number.
unsigned childrenNamed(const XcsXmlNode& parent, const std::string& name)
{
    unsigned count = 0;
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name)
            ++count;
    return count;
}

}  // namespace

bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    // Groups left from an earlier section would be counted as occurrences in this one and create
    // instances nobody needs.
    m_composites.clear();
    return rules_index_100::AssistFileReader::action(section, overwrite);
}

bool AssistFileReader::actionTaking(XcsXmlNode& section, int mode)
{
    // Must precede the walk, because the setters test it. Only mode 0 overwrites; in the other
    // modes a filled value returns before the log is reached.
    m_taking = true;
    m_takingMode = mode;
    if (mode != 1)
        action(section, mode == 0);
    return true;
}

void AssistFileReader::enterGroup(brisco::PelnaXmlData& data, const XcsXmlNode& group)
{
    const std::string name = group.getValue();
    const XcsXmlNode parent = group.getParentNode();
    const std::string parentName = parent.isNull() ? std::string() : parent.getValue();
    if (!data.isCompositeData(name)) {
        // A plain group directly inside a composite one is recorded too, so that it can be found
        // as the parent of a composite group further in.
        if (!parentName.empty() && data.isCompositeData(parentName))
            m_composites.push_back(name);
        return;
    }
    m_composites.push_back(name);
    // Which instance of the enclosing group the walk is in, and how often this group has
    // been met in it.
    int parentIndex = -1;
    unsigned occurrence = 0;
    for (const std::string& entry : m_composites) {
        // Each new instance of the parent restarts the count. With parent A, group B and the
        // entries A, B, B, A, B, the loop ends at parentIndex 1 and occurrence 1: the first B of
        // the second A.
        if (sameName(entry, parentName)) {
            ++parentIndex;
            occurrence = 0;
        } else if (entry == name) {
            ++occurrence;
        }
    }
    // Inside a repeated group only its own instance counts: the instances of the others
    // must not take the place of the one this group needs.
    const unsigned held = parentIndex < 0
                              ? static_cast<unsigned>(elementsNamed(data, name).getLength())
                              : childrenNamed(elementsNamed(data, parentName).item(parentIndex), name);
    // The first occurrence never creates an instance. A second one does so only when fewer than
    // two are held, so existing instances are used up before the record grows.
    if (occurrence >= 2 && occurrence > held)
        data.createCompositeElement(name, parentIndex);
}

bool AssistFileReader::setIndexData(brisco::SchemaMasterOperator& master, brisco::PelnaXmlData* data,
                                    XcsXmlNode& node, bool overwrite)
{
    // Whatever is thrown while reading or storing one element turns into false and does not leave
    // this method.
    try {
        const std::string name = node.getValue();
        brisco::MasterData row = master.getElement(name);
        if (row.isNull())
            return false;
        // Master columns are text; one without a leading number becomes 0.
        const auto column = [&row](const char* key) {
            return static_cast<unsigned>(std::atoi(row.getParam(key).toString().c_str()));
        };
        // Type 0 marks a row that carries no value of its own, such as a group.
        if (column(brisco::SchemaMasterOperator::SCM_DATATYPE) == 0)
            return false;
        const XcsXmlNode parent = node.getParentNode();
        const std::string parentName = parent.isNull() ? std::string() : parent.getValue();
        // Values belong to the last instance of their group, the one the walk is in.
        unsigned repeatIndex = NO_PARENT;
        // Three instances of the parent give index 2; with none held, NO_PARENT stays and the
        // setters address the element by name alone.
        if (const int held = elementsNamed(*data, parentName).getLength(); held > 0)
            repeatIndex = static_cast<unsigned>(held - 1);
        if (!isRepeatData(column(brisco::SchemaMasterOperator::SCM_APPEARANCE))) {
            setData(data, name, node.getFirstChild().getValue(), parentName, repeatIndex, overwrite);
            return true;
        }
        // The whole run is stored at once; entry by entry, each value would replace the one before
        // it.
        std::list<std::string> values = brisco::elementruns::takeRun(node);
        setData(data, name, values, parentName, repeatIndex, overwrite);
        return true;
    } catch (...) {
        return false;
    }
}

void AssistFileReader::setData(brisco::PelnaXmlData* data, const std::string& elementName,
                               const std::string& value, const std::string& parentName, unsigned repeatIndex,
                               bool overwrite)
{
    // Read from the same place the value will be written to, so the comparison concerns this
    // instance and not another.
    const std::string current =
        repeatIndex == NO_PARENT ? data->getData(elementName) : data->getData(parentName, repeatIndex, elementName);
    if (!overwrite && !current.empty())
        return;
    // Filling an empty element or storing the same value again is not a replacement and leaves no
    // log entry.
    if (m_taking && !current.empty() && current != value)
        setLogOutput(data, elementName);
    if (repeatIndex == NO_PARENT)
        data->setData(elementName, value);
    else
        data->setData(parentName, repeatIndex, elementName, value);
}

void AssistFileReader::setData(brisco::PelnaXmlData* data, const std::string& elementName,
                               std::list<std::string>& values, const std::string& parentName, unsigned repeatIndex,
                               bool overwrite)
{
    // An empty list never clears the record, even with overwrite.
    if (values.empty())
        return;
    std::list<std::string> current;
    if (repeatIndex == NO_PARENT)
        data->getData(elementName, current);
    else
        data->getData(parentName, repeatIndex, elementName, current);
    // A list whose first entry is empty, such as {""}, counts as not filled in.
    const bool currentEmpty = current.empty() || current.front().empty();
    if (!overwrite && !currentEmpty)
        return;
    // Lists compare entry by entry in order, so the same values in another order are logged as a
    // change.
    if (m_taking && !currentEmpty && current != values)
        setLogOutput(data, elementName);
    if (repeatIndex == NO_PARENT)
        data->setData(elementName, values);
    else
        data->setData(parentName, repeatIndex, elementName, values);
}

void AssistFileReader::setLogOutput(brisco::PelnaXmlData* data, const std::string& elementName)
{
    // Without a schema the entry is still sent, with an empty file name.
    brisco::SchemaVersions* schema = data ? data->getSchemaMaster() : nullptr;
    const std::string file = schema ? schema->getXMLName() : std::string();
    veltro::sendLogOutputItem(LogOutputItem{
        2, frameworkText(OVERWRITE_TITLE),
        veltro::formatString(frameworkText(OVERWRITTEN_TEXT).c_str(), file.c_str(), elementName.c_str()), {}, {}, {}});
}

}  // namespace rules_index_300
