/*
 * Moves subdivision renames from the project-file master into the XML records being read.
 * takeConversions collects the entries of one kind and removes them from the master, so a second
 * call does not find them again and the caller has to keep the vector. exchangeRecord then applies
 * that vector to one record at a time, changing its nodes in place.
 */
#include "rules/rules_topo_100/topoexchange.h"

#include <algorithm>
#include <list>
#include <memory>
#include <stdexcept>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/rules_topo_100/topotypes.h"

namespace rules_topo_100 {

namespace {

constexpr unsigned ASSIST_FILE_MASTER = 11;

// Looks at the first element of that name only; a missing element and one without a child both
// give an empty string.
std::string firstText(const XcsXmlNode& record, const std::string& name)
{
    XcsXmlNodeList found = record.getElementsByTagName(name);
    if (found.getLength() == 0)
        return {};
    XcsXmlNode text = found.item(0).getFirstChild();
    return text.isNull() ? std::string() : text.getValue();
}

}  // namespace

bool takeConversions(const std::string& kindName, std::vector<Conversion>& out)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    std::unique_ptr<brisco::CommonMasterOperator> opened;
    try {
        opened = std::make_unique<brisco::CommonMasterOperator>(
            masters->getMaster({brisco::CoreMain::getActiveProductID(), ASSIST_FILE_MASTER}), true);
    } catch (const brisco::PelnaCoreException&) {
        // Held for editing elsewhere: nothing is converted.
        return false;
    }
    brisco::CommonMasterOperator& master = *opened;
    if (!master.initData())
        return false;
    std::vector<brisco::MasterData> rows;
    master.getData(rows, "TEMPSURVEY", kindName);
    for (const brisco::MasterData& row : rows) {
        std::list<brisco::MasterItem> data;
        row.getParam(brisco::CommonMasterOperator::PRT_DATA, data);
        Conversion conversion;
        conversion.resultClass = row.getParam(brisco::CommonMasterOperator::PRT_DISP).toString();
        // The data list holds the old name, then the new one. A shorter list leaves the rest
        // empty, and an empty new name raises only once a record matches it in exchangeRecord.
        auto value = data.begin();
        if (value != data.end())
            conversion.from = (value++)->toString();
        if (value != data.end())
            conversion.to = value->toString();
        out.push_back(conversion);
    }
    std::reverse(rows.begin(), rows.end());
    // Each index is looked up just before its removal, because removing a row can shift the
    // others. The reversal does not touch the order already stored in out.
    for (const brisco::MasterData& row : rows)
        master.removeData(master.getIndexByData(row));
    return true;
}

void exchangeRecord(const XcsXmlNode& record, const std::vector<Conversion>& conversions, bool information)
{
    const std::string resultClass = firstText(record, "測量成果区分フォルダ名");
    std::string subdivision = firstText(record, "測量細区分フォルダ名");
    XcsXmlNodeList names = record.getElementsByTagName("測量成果ファイル名");
    if (subdivision.empty() && names.getLength() > 0) {
        const std::string first = firstText(record, "測量成果ファイル名");
        if (first.size() <= 2)
            throw std::out_of_range("result file name without subdivision");
        // Position 2 is the third character: "ABC01.TXT" stands for subdivision "C".
        subdivision = first.substr(2, 1);
    }
    if (resultClass == "OTHRS")
        return;
    // One entry at most is applied to a record, so with A to B and B to A both listed, a record of
    // A ends as B and is not turned back.
    const auto match = std::find_if(conversions.begin(), conversions.end(), [&](const Conversion& c) {
        return c.resultClass == resultClass && c.from == subdivision;
    });
    if (match == conversions.end())
        return;
    if (match->to.empty())
        throw std::out_of_range("conversion without new subdivision");
    // A new name "XB" sets the folder element to "XB" and puts "B" into the file names; a
    // one-character name changes the file names but leaves the folder element alone.
    const char letter = match->to.back();
    XcsXmlNodeList folders = record.getElementsByTagName("測量細区分フォルダ名");
    if (folders.getLength() > 0 && match->to.size() > 1)
        setElementText(folders.item(0), match->to);
    if (information) {
        XcsXmlNodeList held = record.getElementsByTagName("測量細区分情報");
        XcsXmlNode text = held.getLength() > 0 ? held.item(0).getFirstChild() : XcsXmlNode();
        if (!text.isNull() && !text.getValue().empty()) {
            std::string value = text.getValue();
            value.back() = letter;
            text.setValue(value);
        }
    }
    for (int i = 0; i < names.getLength(); ++i) {
        XcsXmlNode element = names.item(i);
        XcsXmlNode text = element.getFirstChild();
        std::string value = text.isNull() ? std::string() : text.getValue();
        // With letter "D", "ABC01.TXT" becomes "ABD01.TXT". A name under two characters raises
        // here, after the changes made so far to the record.
        value.replace(2, 1, 1, letter);
        setElementText(element, value);
    }
}

}  // namespace rules_topo_100
