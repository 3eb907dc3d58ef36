/*
 * Rewrites the subdivision letters of delivered result entries by conversion rows held in the
 * project-file master. The rows of one kind folder are first read into memory and removed from the
 * master, then each entry is compared with them by result folder and subdivision, and a match
 * changes its XML text in place. An entry without a subdivision folder is matched by a letter of
 * its first file name, and an OTHRS entry is either skipped or looked up in the class master as a
 * WORK one.
 */
#include "rules/surveykind/exchange.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"

namespace surveykind {

using rules_survey_100::SurveyClassMasterOperator;

namespace {

constexpr const char* CATEGORY_TAG = "測量成果区分フォルダ名";
constexpr const char* SUBDIVISION_FOLDER_TAG = "測量細区分フォルダ名";
constexpr const char* SUBDIVISION_INFO_TAG = "測量細区分情報";
constexpr const char* RESULT_NAME_TAG = "測量成果名称";
constexpr const char* RESULT_FILE_NAME_TAG = "測量成果ファイル名";

// A conversion row of the project-file master: the result folder, the subdivision as delivered
// and the one to use.
struct Exchange {
    std::string folder;
    std::string from;
    std::string to;
};

// A missing element and one without a text node both give "", so callers cannot tell them apart;
// only the first element of the tag is read.
std::string firstText(XcsXmlNode& entry, const char* tag)
{
    XcsXmlNodeList found = entry.getElementsByTagName(tag);
    if (found.getLength() == 0 || found.item(0).getFirstChild().isNull())
        return {};
    return found.item(0).getFirstChild().getValue();
}

// The element's text with the byte at `index` (from the end when negative) replaced.
void replaceAt(XcsXmlNode element, int index, char letter)
{
    XcsXmlNode text = element.getFirstChild();
    if (text.isNull())
        return;
    std::string value = text.getValue();
    // With -1 a five-byte text has its byte 4 replaced; with 2 a two-byte text is too short and
    // stays as it is.
    const int at = index < 0 ? static_cast<int>(value.size()) + index : index;
    if (at < 0 || at >= static_cast<int>(value.size()))
        return;
    value[static_cast<std::size_t>(at)] = letter;
    text.setValue(value);
}

// `opened` tells a master that could not be prepared (false) from one that simply holds no rows
// for the kind (true with an empty result).
std::vector<Exchange> takeExchanges(const std::string& kindFolder, bool& opened)
{
    std::vector<Exchange> rows;
    opened = false;
    // A project-file master that is not loaded, or locked, gives no conversions.
    std::unique_ptr<brisco::CommonMasterOperator> held;
    try {
        held = std::make_unique<brisco::CommonMasterOperator>(::CommonFunction::getCommonMaster(brisco::MT_ASSISTFILE), true);
    } catch (const brisco::PelnaCoreException&) {
        return rows;
    }
    brisco::CommonMasterOperator& master = *held;
    opened = master.initData();
    if (!opened)
        return rows;
    std::vector<brisco::MasterData> found;
    master.getData(found, "TEMPSURVEY", kindFolder);
    for (const brisco::MasterData& row : found) {
        std::list<brisco::MasterItem> data;
        row.getParam(brisco::CommonMasterOperator::PRT_DATA, data);
        Exchange exchange{row.getParam(brisco::CommonMasterOperator::PRT_DISP).toString(), {}, {}};
        // The data list holds the delivered subdivision first and the one to use second. A shorter
        // list leaves `to` empty, and such a row is passed over when the entries are matched.
        auto value = data.begin();
        if (value != data.end())
            exchange.from = (value++)->toString();
        if (value != data.end())
            exchange.to = value->toString();
        rows.push_back(exchange);
    }
    // Removal comes before any entry is rewritten, so the returned copies are all the caller has
    // to work from. A row whose index comes back as 0 is left alone.
    for (auto row = found.rbegin(); row != found.rend(); ++row) {
        if (const unsigned index = master.getIndexByData(*row))
            master.removeData(index);
    }
    return rows;
}

}  // namespace

bool exchangeEntries(const KindModel& kind, XcsXmlNodeList& entries, bool withInfo, bool firstRowOnly,
                     bool othrsByClass)
{
    return exchangeEntries(kind.folderName, entries, withInfo, firstRowOnly, othrsByClass);
}

bool exchangeEntries(const std::string& kindFolder, XcsXmlNodeList& entries, bool withInfo, bool firstRowOnly,
                     bool othrsByClass)
{
    bool opened = false;
    const std::vector<Exchange> rows = takeExchanges(kindFolder, opened);
    if (!opened)
        return false;
    const std::string base = std::string("/SURVEY") + "/" + kindFolder;
    for (int i = 0; i < entries.getLength(); ++i) {
        XcsXmlNode entry = entries.item(i);
        const std::string delivered = firstText(entry, CATEGORY_TAG);
        std::string category = delivered;
        std::string subdivision = firstText(entry, SUBDIVISION_FOLDER_TAG);
        XcsXmlNodeList fileNames = entry.getElementsByTagName(RESULT_FILE_NAME_TAG);
        // The third byte of the first file name stands in for an absent subdivision folder:
        // "XYB01" gives "B". With fewer than three bytes the subdivision stays empty.
        if (subdivision.empty() && fileNames.getLength() > 0) {
            const std::string first = firstText(entry, RESULT_FILE_NAME_TAG);
            if (first.size() > 2)
                subdivision = first.substr(2, 1);
        }
        if (category == "OTHRS") {
            if (!othrsByClass)
                continue;
            std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
            if (!classes)
                return false;
            std::vector<brisco::MasterData> results;
            classes->getMasterData(base + "/OTHRS", SurveyClassMasterOperator::SVY_LEVEL_4, results);
            const std::string name = firstText(entry, RESULT_NAME_TAG);
            std::string regulation;
            for (const brisco::MasterData& item : results) {
                if (item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() == name)
                    regulation = item.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
            }
            // Only a result name whose regulation contains '?' counts as a WORK class. An unknown
            // name leaves the regulation empty and the entry unchanged; of several equal names the
            // last one decides.
            if (regulation.find('?') == std::string::npos)
                continue;
            category = "WORK";
            std::vector<brisco::MasterData> folders;
            classes->getMasterData(base + "/WORK", SurveyClassMasterOperator::SVY_LEVEL_3, folders);
            if (!folders.empty()) {
                // The rows name whole folders, so the letter gets the first WORK folder's
                // regulation without its last character in front: "AB?" and "C" give "ABC".
                std::string prefix = folders.front().getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
                if (!prefix.empty())
                    prefix.pop_back();
                subdivision = prefix + subdivision;
            }
        }
        // Rows are compared with the subdivision as delivered, not with an already rewritten one,
        // so A to B and B to C do not chain: A ends as B. If several rows match and `firstRowOnly`
        // is off, the last one wins.
        for (const Exchange& row : rows) {
            if (row.folder != category || row.from != subdivision || row.to.empty())
                continue;
            // `back()` needs the non-empty `to` checked above.
            const char letter = row.to.back();
            XcsXmlNodeList folders = entry.getElementsByTagName(SUBDIVISION_FOLDER_TAG);
            // An OTHRS entry keeps its folder text, as its WORK folder name was built only for the
            // comparison; its letters below still change.
            if (delivered != "OTHRS" && folders.getLength() > 0 && !folders.item(0).getFirstChild().isNull())
                folders.item(0).getFirstChild().setValue(row.to);
            XcsXmlNodeList infos = entry.getElementsByTagName(SUBDIVISION_INFO_TAG);
            if (withInfo && infos.getLength() > 0 && !firstText(entry, SUBDIVISION_INFO_TAG).empty())
                replaceAt(infos.item(0), -1, letter);
            // Every file name gets the new letter at the same byte the subdivision is read from
            // above: "XYB01" with 'C' becomes "XYC01".
            for (int f = 0; f < fileNames.getLength(); ++f)
                replaceAt(fileNames.item(f), 2, letter);
            if (firstRowOnly)
                break;
        }
    }
    return true;
}

}  // namespace surveykind
