/*
 * Decides whether a record's guideline standard may stay as it is, and otherwise sets it to the
 * default of the record's schema and logs the change. Both texts are split into a kind and a year
 * and month, and these parts are compared.
 */
#include "framework/kernel/guidelinestandard.h"

#include <optional>
#include <utility>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"

namespace veltro {

namespace {

constexpr const char* STANDARD = "適用要領基準";

bool digits(const std::string& text, std::size_t from, std::size_t count)
{
    if (from + count > text.size())
        return false;
    for (std::size_t at = from; at < from + count; ++at)
        if (text[at] < '0' || text[at] > '9')
            return false;
    return true;
}

// The kind of works and the edition's year and month, of a text of the standard's form.
std::optional<std::pair<std::string, std::string>> partsOf(const std::string& text)
{
    // The first digit ends the kind, and exactly nine characters must follow from there:
    // ABC202004-01 gives ABC and 202004. The last two digits are checked but not returned.
    const std::size_t month = text.find_first_of("0123456789");
    if (month == std::string::npos || month == 0 || text.size() != month + 9 || !digits(text, month, 6) ||
        text[month + 6] != '-' || !digits(text, month + 7, 2))
        return std::nullopt;
    return std::make_pair(text.substr(0, month), text.substr(month, 6));
}

}  // namespace

bool acceptsGuidelineStandard(const std::string& value, const std::string& edition)
{
    const auto read = partsOf(value);
    const auto own = partsOf(edition);
    // Six digits of equal length sort as text in order of time, so 202104 is accepted for 202004
    // of the same kind, and 201904 is not.
    return read && own && read->first == own->first && read->second >= own->second;
}

void settleGuidelineStandard(brisco::PelnaXmlData& record)
{
    if (!record.getSchemaMaster())
        return;
    brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
    if (!schema.initData())
        return;
    const brisco::MasterData item = schema.getElement(STANDARD);
    if (item.isNull())
        return;
    const std::string current = record.getData(STANDARD);
    const std::string edition = item.getParam(brisco::SchemaMasterOperator::SCM_DEFAULT).toString();
    // An empty or malformed value fails the comparison and is replaced, unless it equals the
    // default exactly.
    if (current == edition || acceptsGuidelineStandard(current, edition))
        return;
    record.setData(STANDARD, edition);
    sendLogOutputItem(LogOutputItem{1, "更新",
                                    formatString("適用要領基準を\"%s\"から\"%s\"に変更して取込みました。", current.c_str(),
                                                 edition.c_str()),
                                    {}, {}, {}});
}

}  // namespace veltro
