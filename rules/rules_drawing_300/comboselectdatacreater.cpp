/*
 * Builds the choice lists for two elements of a drawing record and leaves other elements to the
 * base class. getSelectList recognises the element by comparing it with names looked up by special
 * id, then lets helpers append to one shared list. Standard entries are read from the common
 * masters, with lookup keys taken from the element's schema entry; added work types are read from
 * the XML of the control file found in the tree. A source that is missing adds nothing, so the
 * list can still hold the entries of the others. createConstType works from the work types in use
 * back to their texts.
 */
#include "rules/rules_drawing_300/comboselectdatacreater.h"

#include <memory>
#include <vector>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_drawing_300/drawinguitree.h"

namespace rules_drawing_300 {

using brisco::IPelna;
using brisco::SelectListItem;
using vanto::DesignCommonFunction;

namespace {

// A missing record, document or name gives an empty node list, so callers can loop over the result
// without testing for failure first.
XcsXmlNodeList elementsBelowRoot(IPelna* control, const std::string& name)
{
    brisco::PelnaXmlData* record = brisco::checker::xmlDataOf(control);
    brisco::MasterDocument* document = record ? record->getXmlDocument() : nullptr;
    if (!document || name.empty())
        return XcsXmlNodeList();
    return document->getDocument().getDocumentElement().getElementsByTagName(name);
}

// The text of an element's first child; empty without one.
std::string firstChildText(const XcsXmlNode& element)
{
    XcsXmlNode child = element.isNull() ? XcsXmlNode() : element.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

// Reads the keys under which the code master files the entries of this element, from SCM_SPECIAL
// of its schema entry. The opened schema is handed to the caller, who owns it from then on. A null
// schema means that none could be opened, which an empty list alone would not tell, since an
// element without keys gives one too.
std::list<brisco::MasterItem> specialsOf(IPelna* object, const std::string& element,
                                         std::unique_ptr<brisco::SchemaMasterOperator>& schema)
{
    std::list<brisco::MasterItem> specials;
    brisco::PelnaXmlData* record = brisco::checker::xmlDataOf(object);
    schema = record ? brisco::checker::openSchema(record->getSchemaMaster()) : nullptr;
    if (!schema)
        return specials;
    brisco::MasterData item = schema->getElement(element);
    if (!item.isNull())
        item.getParam(brisco::SchemaMasterOperator::SCM_SPECIAL, specials);
    return specials;
}

}  // namespace

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : IComboSelectDataCreater(rule) {}

// The result is the size of the finished list and not a sum of the helpers' results:
// addCommonMaster returns 0 when its master is missing, while addCadDummyMaster may still have
// added rows.
unsigned ComboSelectDataCreater::getSelectList(IPelna* object, const std::string& element, std::list<SelectListItem>& list)
{
    list.clear();
    if (element == DesignCommonFunction::getXMLSpecialElement(object, SP_WORK_TYPE)) {
        IComboSelectDataCreater::getSelectList(object, element, list);
        addConstList(list);
        return static_cast<unsigned>(list.size());
    }
    if (element == DesignCommonFunction::getXMLSpecialElement(object, SP_DRAWING_TYPE)) {
        // The two sources are not compared with each other, so a type held by both masters is
        // listed twice.
        addCommonMaster(object, element, list);
        addCadDummyMaster(object, element, list);
        return static_cast<unsigned>(list.size());
    }
    return IComboSelectDataCreater::getSelectList(object, element, list);
}

// Appends one entry for each group of added work types that has a number. Without a control file
// the list keeps what the base class put there.
unsigned ComboSelectDataCreater::addConstList(std::list<SelectListItem>& list)
{
    IPelna* control = getControlFile();
    if (!control)
        return static_cast<unsigned>(list.size());
    // The names are looked up for the control file and not for the drawing, because the groups are
    // read from the control file's document.
    const std::string numberName = DesignCommonFunction::getXMLSpecialElement(control, SP_ADDED_WORK_NUMBER);
    const std::string nameName = DesignCommonFunction::getXMLSpecialElement(control, SP_ADDED_WORK_NAME);
    XcsXmlNodeList groups = elementsBelowRoot(control, DesignCommonFunction::getXMLSpecialElement(control, SP_ADDED_WORK));
    for (int i = 0; i < groups.getLength(); ++i) {
        XcsXmlNodeList numbers = groups.item(i).getElementsByTagName(numberName);
        XcsXmlNodeList names = groups.item(i).getElementsByTagName(nameName);
        const std::string number = numbers.getLength() > 0 ? firstChildText(numbers.item(0)) : std::string();
        // The number is the value of the entry, so a group without one cannot be offered. A
        // missing name only costs the display text: number 101 without a name is shown as 101.
        if (number.empty())
            continue;
        const std::string name = names.getLength() > 0 ? firstChildText(names.item(0)) : std::string();
        list.push_back({number, name.empty() ? number : name});
    }
    return static_cast<unsigned>(list.size());
}

unsigned ComboSelectDataCreater::addCommonMaster(IPelna* object, const std::string& element,
                                                 std::list<SelectListItem>& list)
{
    // An exception ends the reading quietly; rows pushed before it stay in the list and are
    // counted in the result.
    try {
        std::unique_ptr<brisco::SchemaMasterOperator> schema;
        const std::list<brisco::MasterItem> specials = specialsOf(object, element, schema);
        brisco::IMaster* master = brisco::checker::activeCommonMaster(brisco::MT_CODE);
        if (!schema || !master)
            return 0;
        brisco::CommonMasterOperator codes(master, false);
        if (!codes.initData())
            return 0;
        brisco::PelnaXmlData* record = brisco::checker::xmlDataOf(object);
        const std::string workType =
            record ? record->getData(DesignCommonFunction::getXMLSpecialElement(object, SP_WORK_TYPE)) : std::string();
        // The rows are selected by work type, so a drawing that has none yet gets no standard
        // drawing types.
        if (workType.empty())
            return static_cast<unsigned>(list.size());
        for (const brisco::MasterItem& special : specials) {
            std::vector<brisco::MasterData> rows;
            codes.getData(rows, special.toString(), workType);
            for (const brisco::MasterData& row : rows)
                list.push_back({row.getParam(brisco::CommonMasterOperator::PRT_DATA).toString(),
                                row.getParam(brisco::CommonMasterOperator::PRT_DISP).toString()});
        }
    } catch (...) {
    }
    return static_cast<unsigned>(list.size());
}

// The lookup here has the work type as first key and an empty second one, whereas the code master
// is asked by element key first and work type second. The display text comes from PRT_CONDITION,
// not PRT_DISP, so the two loops cannot simply be merged.
unsigned ComboSelectDataCreater::addCadDummyMaster(IPelna* object, const std::string&, std::list<SelectListItem>& list)
{
    try {
        const std::string workType = DesignCommonFunction::getXMLSpecialData(object, SP_WORK_TYPE);
        brisco::IMaster* master = brisco::checker::activeCommonMaster(MT_ADDED_DRAWING_TYPES);
        if (!master)
            return 0;
        brisco::CommonMasterOperator added(master, true);
        if (!added.initData())
            return 0;
        std::vector<brisco::MasterData> rows;
        added.getData(rows, workType, "");
        for (const brisco::MasterData& row : rows)
            list.push_back({row.getParam(brisco::CommonMasterOperator::PRT_DATA).toString(),
                            row.getParam(brisco::CommonMasterOperator::PRT_CONDITION).toString()});
    } catch (...) {
    }
    return static_cast<unsigned>(list.size());
}

// Callers test the result for null and go on without the added work types.
IPelna* ComboSelectDataCreater::getControlFile()
{
    return firstInTree(DRAWING_XML);
}

// Appends to the list without clearing it, so the result also counts entries that were there
// before. A work type used twice in the control file gives two entries.
unsigned ComboSelectDataCreater::createConstType(std::list<SelectListItem>& list)
{
    IPelna* control = getControlFile();
    if (!control)
        return 0;
    const std::string workName = DesignCommonFunction::getXMLSpecialElement(control, SP_WORK_TYPE);
    const std::string numberName = DesignCommonFunction::getXMLSpecialElement(control, SP_ADDED_WORK_NUMBER);
    const std::string nameName = DesignCommonFunction::getXMLSpecialElement(control, SP_ADDED_WORK_NAME);
    XcsXmlNodeList used = elementsBelowRoot(control, workName);
    XcsXmlNodeList groups = elementsBelowRoot(control, DesignCommonFunction::getXMLSpecialElement(control, SP_ADDED_WORK));
    for (int i = 0; i < used.getLength(); ++i) {
        const std::string value = firstChildText(used.item(i));
        if (value.empty())
            continue;
        // The common master has priority; the added groups are searched only when it knows no
        // text. Each call opens the schema and the master again.
        std::string display = searchCommonDisp(control, workName, value);
        if (display.empty()) {
            // The search runs on after a match, so if two groups carry the same number, the last
            // one with a name element decides.
            for (int g = 0; g < groups.getLength(); ++g) {
                XcsXmlNodeList numbers = groups.item(g).getElementsByTagName(numberName);
                XcsXmlNodeList names = groups.item(g).getElementsByTagName(nameName);
                const std::string number = numbers.getLength() > 0 ? firstChildText(numbers.item(0)) : std::string();
                if (!number.empty() && number == value && names.getLength() > 0)
                    display = firstChildText(names.item(0));
            }
        }
        // A value that neither source knows is shown as itself.
        list.push_back({value, display.empty() ? value : display});
    }
    return static_cast<unsigned>(list.size());
}

// Looks up a display text by comparing the value with PRT_DATA of the rows under each key; the
// first match wins. The second lookup key stays empty here, while addCommonMaster passes the
// drawing's work type. An empty result covers both an unknown value and a failed lookup, and
// createConstType then turns to its other sources.
std::string ComboSelectDataCreater::searchCommonDisp(IPelna* object, std::string element, std::string value)
{
    try {
        std::unique_ptr<brisco::SchemaMasterOperator> schema;
        const std::list<brisco::MasterItem> specials = specialsOf(object, element, schema);
        brisco::IMaster* master = brisco::checker::activeCommonMaster(brisco::MT_CODE);
        if (!schema || !master)
            return {};
        brisco::CommonMasterOperator codes(master, false);
        if (!codes.initData())
            return {};
        for (const brisco::MasterItem& special : specials) {
            std::vector<brisco::MasterData> rows;
            codes.getData(rows, special.toString(), "");
            for (const brisco::MasterData& row : rows) {
                if (row.getParam(brisco::CommonMasterOperator::PRT_DATA).toString() == value)
                    return row.getParam(brisco::CommonMasterOperator::PRT_DISP).toString();
            }
        }
    } catch (...) {
    }
    return {};
}

}  // namespace rules_drawing_300
