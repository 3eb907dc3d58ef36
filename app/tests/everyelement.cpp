#include "app/tests/everyelement.h"

#include <cstdlib>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "app/tests/roadfixture.h"
#include "apptestenvironment.h"
#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/controllers/repeatelementeditcontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkids.h"
#include "framework/kernel/mainwindow.h"
#include "framework/xmlinput/repeatparentdlg.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgrid.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/scriptedmessagebox.h"

namespace apptest {

namespace everyinput {

using brisco::IPelna;
using brisco::MasterData;
using brisco::PelnaXmlData;
using brisco::SchemaMasterOperator;

int numberIn(const MasterData& item, const char* column)
{
    return std::atoi(item.getParam(column).toString().c_str());
}

std::string textIn(const MasterData& item, const char* column)
{
    return item.getParam(column).toString();
}

// An element whose value is picked from its list only, which the grid takes no typing into.
constexpr int LIST_ONLY_FORM = 1;

bool repeats(const MasterData& item)
{
    const int occurrence = numberIn(item, SchemaMasterOperator::SCM_APPEARANCE);
    return occurrence == 2 || occurrence == 3;
}

// The grid lets the user type into an element of data that is neither an attribute nor filled by
// the system.
bool typedByTheUser(const MasterData& item)
{
    return numberIn(item, SchemaMasterOperator::SCM_DATATYPE) != 0 &&
           numberIn(item, SchemaMasterOperator::SCM_ATTRIBUTE) != 1 &&
           numberIn(item, SchemaMasterOperator::SCM_INPUTFORM) != frameworkids::NO_INPUT;
}

// The longest start of `text` within `bytes` bytes of Shift_JIS (0: no limit).
std::string within(const std::string& text, int bytes)
{
    if (bytes <= 0 || cp932::byteLength(text) <= static_cast<std::size_t>(bytes))
        return text;
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        const std::string longer = kept + text.substr(at, next - at);
        if (cp932::byteLength(longer) > static_cast<std::size_t>(bytes))
            break;
        kept = longer;
        at = next;
    }
    return kept;
}

// The `nth` value (0 to 3) of a kind the element's definition accepts: its data type and format
// first, then its character kind, within its length. Each is another value, so that a value read
// into the wrong place or lost from a run shows.
std::string madeValue(const MasterData& item, int nth)
{
    const int dataType = numberIn(item, SchemaMasterOperator::SCM_DATATYPE);
    const int kind = numberIn(item, SchemaMasterOperator::SCM_INPUTTYPE);
    const std::string format = textIn(item, SchemaMasterOperator::SCM_FORMAT);
    const int length = numberIn(item, SchemaMasterOperator::SCM_DATALENGTH);
    const std::string digit(1, static_cast<char>('1' + nth));
    if (dataType == 3)
        return "2008-08-0" + digit;
    if (dataType == 2) {
        if (format == "##0.00")
            return digit + ".25";
        if (format == "00")
            return "3" + digit;
        if (format == "000")
            return "13" + digit;
        return digit;
    }
    static const char* const fullWidth[] = {"一", "二", "三", "四"};
    const std::string letter(1, static_cast<char>('A' + nth));
    std::string value;
    switch (kind) {
    case 1:  // half-width digits
    case 8:  // half-width digits and hyphens
        value = digit;
        break;
    case 2:  // half-width letters and digits
        value = std::string(1, static_cast<char>('a' + nth)) + digit;
        break;
    case 3:  // the same in capitals
        value = letter + digit;
        break;
    case 4:  // full width
    case 7:  // full width without letters or digits
        value = std::string("値") + fullWidth[nth];
        break;
    default:  // full width with half-width letters and digits, or any
        value = std::string("値") + fullWidth[nth] + letter;
        break;
    }
    return within(value, length);
}

// The values of the element's own list, from the input rule (32788); empty for an element without one.
std::vector<std::string> listedValues(IPelna* object, const std::string& element)
{
    veltro::CommandParameter bag({PRODUCT, frameworkids::INPUT_RULE, 0});
    bag.setTarget(new unsigned(object->getID()));
    bag.setParameter("ElementName", new std::string(element), nullptr);
    std::vector<std::string> values;
    if (::SendMessage(veltro::mainwindow::handle(), WM_USER, frameworkids::INPUT_RULE, reinterpret_cast<LPARAM>(&bag)) == 0)
        return values;
    if (const std::list<void*>* listed = bag.getParameter("InputRule")) {
        for (void* value : *listed)
            values.push_back(*static_cast<std::string*>(value));
    }
    return values;
}

// The repeated group whose occurrence holds the element, as the repetition dialog finds it: the
// outermost repeated ancestor marked as a group member; empty outside any. A group that is the
// record itself does not repeat within it.
std::string groupOf(SchemaMasterOperator& schema, const std::map<std::string, MasterData>& section,
                    const std::string& element)
{
    std::string group;
    std::string at = element;
    for (auto found = section.find(at); found != section.end(); found = section.find(at)) {
        at = textIn(found->second, SchemaMasterOperator::SCM_PARENTNAME);
        const auto parent = section.find(at);
        if (parent == section.end())
            break;
        MasterData parentItem = parent->second;
        if (repeats(parentItem) && schema.isIncludeSpecial(parentItem, frameworkids::SPECIAL_IN_REPEAT_PARENT) &&
            !textIn(parentItem, SchemaMasterOperator::SCM_PARENTNAME).empty())
            group = at;
    }
    return group;
}

class Typist {
public:
    explicit Typist(IPelna* object) : m_object(object), m_record(recordOf(object)) {}

    void fill(std::vector<std::string>& refused)
    {
        SchemaMasterOperator schema(m_record.getSchemaMaster(), false);
        if (!m_record.getSchemaMaster() || !schema.initData())
            return;
        schema.getSection(m_record.getSectionType(), m_items);
        for (const MasterData& item : m_items)
            m_section.emplace(textIn(item, SchemaMasterOperator::SCM_NAME), item);
        for (const MasterData& item : m_items) {
            const std::string name = textIn(item, SchemaMasterOperator::SCM_NAME);
            if (isRepeatedGroup(schema, item))
                fillGroup(schema, name, refused);
        }
        for (const MasterData& item : m_items) {
            const std::string name = textIn(item, SchemaMasterOperator::SCM_NAME);
            // The repetition dialog typed the members of a repeated group.
            if (typedByTheUser(item) && groupOf(schema, m_section, name).empty())
                fillElement(item, name, refused);
        }
    }

private:
    // A group the repetition dialog repeats, outermost in its record.
    bool isRepeatedGroup(SchemaMasterOperator& schema, MasterData item)
    {
        const std::string name = textIn(item, SchemaMasterOperator::SCM_NAME);
        return !textIn(item, SchemaMasterOperator::SCM_PARENTNAME).empty() && m_record.isCompositeData(name) &&
               schema.isIncludeSpecial(item, frameworkids::SPECIAL_IN_REPEAT_PARENT) &&
               groupOf(schema, m_section, name).empty();
    }

    // The group's members that the user types, in schema order.
    std::vector<std::string> membersOf(SchemaMasterOperator& schema, const std::string& group)
    {
        std::vector<std::string> members;
        for (const MasterData& item : m_items) {
            const std::string name = textIn(item, SchemaMasterOperator::SCM_NAME);
            if (typedByTheUser(item) && groupOf(schema, m_section, name) == group)
                members.push_back(name);
        }
        return members;
    }

    // Two occurrences of the group, each member typed, through the repetition dialog as the input
    // grid opens it: the guideline's own edit first, else the framework's dialog.
    void fillGroup(SchemaMasterOperator& schema, const std::string& group, std::vector<std::string>& refused)
    {
        const std::vector<std::string> members = membersOf(schema, group);
        if (members.empty() || complete(group, members))
            return;
        pelna::ScriptedMessageBox boxes;
        bool typed = false;
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            if (auto* repetitions = dynamic_cast<veltro::CRepeatParentDlg*>(&dialog)) {
                typed = fillRepetitions(*repetitions, group);
                return;
            }
            dialog.EndDialog(IDCANCEL);
        });
        std::string element = members.front();
        veltro::RepeatElementEditController controller(PRODUCT);
        if (!controller.ruleVisitor(m_object, element, 0))
            controller.actionParentComposite(m_object, element, 0);
        settle();
        const std::string where = std::to_string(m_object->getType().pelnaID) + " " + group;
        if (!typed)
            refused.push_back(where + ": no repetition dialog");
        else if (!complete(group, members))
            refused.push_back(where + ": holds " + std::to_string(m_record.getCompositeElementCount(group)) +
                              " repetitions, not both filled");
        // The dialog's notices inform; a warning or an error says what it refused.
        for (const auto& box : boxes.shown()) {
            if ((box.type & MB_ICONMASK) != MB_ICONINFORMATION)
                refused.push_back(where + ": " + box.text);
        }
    }

    // Two repetitions of the group, and two of every group or value inside a repetition that
    // repeats; every member the user types holding a value in each.
    bool complete(const std::string& group, const std::vector<std::string>& members)
    {
        brisco::MasterDocument* document = m_record.getXmlDocument();
        if (!document)
            return false;
        const XcsXmlNodeList repetitions = document->getDocument().getDocumentElement().getElementsByTagName(group);
        bool filled = repetitions.getLength() >= 2;
        for (int at = 0; filled && at < repetitions.getLength(); ++at) {
            const XcsXmlNode repetition = repetitions.item(at);
            for (const std::string& member : members) {
                const XcsXmlNodeList held = repetition.getElementsByTagName(member);
                filled = filled && held.getLength() > 0;
                for (int each = 0; filled && each < held.getLength(); ++each)
                    filled = !held.item(each).getFirstChild().isNull();
            }
            filled = filled && repeatsTwiceWithin(repetition);
        }
        return filled;
    }

    // Whether every group and typed element below `parent` whose schema item repeats stands at
    // least twice beside itself.
    bool repeatsTwiceWithin(const XcsXmlNode& parent)
    {
        std::map<std::string, int> counts;
        for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
                continue;
            ++counts[child.getValue()];
            if (!repeatsTwiceWithin(child))
                return false;
        }
        for (const auto& [name, count] : counts) {
            const auto item = m_section.find(name);
            const bool typedOrGroup = item != m_section.end() && (typedByTheUser(item->second) ||
                                                                   numberIn(item->second, SchemaMasterOperator::SCM_DATATYPE) == 0);
            if (typedOrGroup && repeats(item->second) && count < 2)
                return false;
        }
        return true;
    }

    // Adds a second repetition of the group, and in each repetition a second one of every group and
    // value inside it that repeats, types into every empty member and confirms, as the user does.
    bool fillRepetitions(veltro::CRepeatParentDlg& dialog, const std::string& group)
    {
        auto* grid = dynamic_cast<CGrid*>(dialog.GetDlgItem(veltro::CRepeatParentDlg::IDC_GRID));
        if (!grid)
            return false;
        const auto repeatsHere = [&](long row) {
            const std::string name = grid->GetTextMatrix(row, 0);
            const auto item = m_section.find(name);
            return name == group || (item != m_section.end() && repeats(item->second));
        };
        // The rows of the row's element beside it: of its name and level below the same parent row.
        const auto siblingsOf = [&](long row) {
            const long level = grid->GetRowOutlineLevel(row);
            long first = grid->GetFixedRows();
            for (long at = row - 1; at >= grid->GetFixedRows(); --at) {
                if (grid->GetRowOutlineLevel(at) < level) {
                    first = at + 1;
                    break;
                }
            }
            std::vector<long> rows;
            for (long at = first; at < grid->GetRows() && grid->GetRowOutlineLevel(at) >= level; ++at) {
                if (grid->GetRowOutlineLevel(at) == level && grid->GetTextMatrix(at, 0) == grid->GetTextMatrix(row, 0))
                    rows.push_back(at);
            }
            return rows;
        };
        for (bool added = true; added;) {
            added = false;
            for (long row = grid->GetFixedRows(); row < grid->GetRows() && !added; ++row) {
                if (!repeatsHere(row))
                    continue;
                const std::vector<long> rows = siblingsOf(row);
                if (rows.size() >= 2)
                    continue;
                const long before = grid->GetRows();
                RoadTest::clickCell(*grid, rows.back(), 0);
                RoadTest::clickOn(dialog.GetDlgItem(veltro::CRepeatParentDlg::IDC_ADD));
                if (grid->GetRows() == before)
                    return false;
                added = true;
            }
        }
        // Each row of an element gets the element's next value, so that no two of its rows agree.
        std::map<std::string, int> typed;
        for (long row = grid->GetFixedRows(); row < grid->GetRows(); ++row) {
            const std::string name = grid->GetTextMatrix(row, 0);
            const auto item = m_section.find(name);
            if (name == group || item == m_section.end() || !typedByTheUser(item->second) ||
                !grid->GetTextMatrix(row, 1).empty())
                continue;
            const int nth = typed[name]++;
            const std::vector<std::string> listed = listedValues(m_object, name);
            const std::string value = listed.empty() ? madeValue(item->second, nth % 4)
                                                     : listed[static_cast<std::size_t>(nth) % listed.size()];
            RoadTest::typeInCell(*grid, row, 1, value);
        }
        RoadTest::clickOn(dialog.GetDlgItem(IDOK));
        return true;
    }

    std::list<std::string> held(const std::string& name)
    {
        std::list<std::string> values;
        m_record.getData(name, values);
        return values;
    }

    void fillElement(const MasterData& item, const std::string& name, std::vector<std::string>& refused)
    {
        const int count = repeats(item) ? 2 : 1;
        std::vector<std::string> listed;
        bool asked = false;
        for (int index = 0; index < count; ++index) {
            const std::list<std::string> values = held(name);
            auto at = values.begin();
            std::advance(at, std::min<std::size_t>(static_cast<std::size_t>(index), values.size()));
            if (at != values.end() && !at->empty())
                continue;
            if (!asked) {
                listed = listedValues(m_object, name);
                asked = true;
            }
            // A list without entries offers nothing to pick.
            if (listed.empty() && numberIn(item, SchemaMasterOperator::SCM_INPUTFORM) == LIST_ONLY_FORM)
                return;
            const std::string value =
                listed.empty() ? madeValue(item, index) : listed[static_cast<std::size_t>(index) % listed.size()];
            type(name, repeats(item) ? index : -1, value);
            const std::list<std::string> after = held(name);
            auto typed = after.begin();
            std::advance(typed, std::min<std::size_t>(static_cast<std::size_t>(index), after.size()));
            const std::string kept = typed == after.end() ? std::string() : *typed;
            if (kept != value)
                refused.push_back(std::to_string(m_object->getType().pelnaID) + " " + name + "[" +
                                  std::to_string(index) + "]: typed " + value + ", holds " + kept);
        }
    }

    // The element update as the grid sends it, at the repetition of a repeated element.
    void type(const std::string& name, int index, const std::string& value)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, frameworkids::XML_UPDATE, 0});
        bag->setTarget(new unsigned(m_object->getID()));
        bag->setParameter("ElementName", new std::string(name), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        if (index >= 0)
            bag->setParameter("GeneralInt", new int(index), nullptr);
        veltro::mainwindow::sendRequest(frameworkids::XML_UPDATE, bag);
        settle();
    }

    IPelna* m_object;
    PelnaXmlData& m_record;
    std::vector<MasterData> m_items;
    std::map<std::string, MasterData> m_section;
};

}  // namespace everyinput

std::vector<std::string> fillEveryElement(RoadTest& road)
{
    std::vector<std::string> refused;
    for (brisco::IPelna* object : road.objects()) {
        if (object->hasRole(brisco::ROLE_XMLDATA))
            everyinput::Typist(object).fill(refused);
    }
    return refused;
}

}  // namespace apptest
