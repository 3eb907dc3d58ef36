// The page texts of the wizard model: the sheet caption, page title and subtitle of each page
// type from the wizard's text master, with the names of the area, class, sub-class and record
// filled in.

#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/commonmasteroperator.h"
#include "core/runtime/ipelna.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"

namespace SurveyOp01 {

namespace {

using rules_survey_100::SurveyClassMasterOperator;

// The first line of a text holds at most this many bytes before the first name is shortened.
constexpr std::size_t HEADER_BYTES = 70;
// This is a backslash followed by the letter n, two characters in the text itself, not a line
// feed.
const char* const LINE_MARK = "\\n";

// The master's text with each "%s" taking the next name ("%%" is one "%"); the text is data of
// the master, so it never reaches printf.
std::string filledIn(const std::string& format, const std::vector<std::string>& names)
{
    std::string result;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Only the master's text is scanned. A name goes straight into the result, so a "%s"
        // inside a name stays as it is. A "%" before any other character, or at the very end, is
        // copied unchanged.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            // A "%s" beyond the last name takes an empty string instead of reading past the
            // vector: "%s / %s" with the single name "A" gives "A / ". Names left over are
            // ignored.
            result += next < names.size() ? names[next] : std::string();
            ++next;
            ++i;
        } else if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            result += '%';
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

// Only this part counts against HEADER_BYTES; a text without the mark is one line and comes back
// whole.
std::string firstLineOf(const std::string& text)
{
    const std::size_t mark = text.find(LINE_MARK);
    return mark == std::string::npos ? text : text.substr(0, mark);
}

}  // namespace

// Loads the three text maps that the title getters read. All three lists are fetched before a map
// is touched, so a failed fetch returns false and leaves the earlier texts in place.
bool SurveyOptionSheetSubject::initSetTitle()
{
    std::vector<brisco::MasterData> screens;
    std::vector<brisco::MasterData> titles;
    std::vector<brisco::MasterData> subTitles;
    if (!commonMasterEntries(WIZARD_MASTER, "画面タイトル", m_specTag, screens) ||
        !commonMasterEntries(WIZARD_MASTER, "タイトル", m_specTag, titles) ||
        !commonMasterEntries(WIZARD_MASTER, "サブタイトル", m_specTag, subTitles)) {
        return false;
    }
    using Op = brisco::CommonMasterOperator;
    // Refills one map, keyed by the number in PRT_DATA, which the getters compare with the page
    // type. When two entries carry the same number, the later one wins.
    auto fill = [](std::map<int, std::string>& texts, const std::vector<brisco::MasterData>& entries) {
        texts.clear();
        for (const brisco::MasterData& entry : entries)
            texts[numberOf(entry, Op::PRT_DATA)] = paramOf(entry, Op::PRT_DISP);
    };
    fill(m_screenTitles, screens);
    fill(m_pageTitles, titles);
    fill(m_pageSubTitles, subTitles);
    return true;
}

int SurveyOptionSheetSubject::pageTypeOf(int index)
{
    return static_cast<int>(GetCurrentObserverType(index));
}

std::string SurveyOptionSheetSubject::areaName()
{
    return getXmlName(m_kuikiTarget);
}

// An index outside the class list, such as -1 for no current class, gives an empty name. The
// callers rely on that: GetHeaderString drops an empty second name from the text.
std::string SurveyOptionSheetSubject::classNameOfCurrent() const
{
    if (m_currentKubun < 0 || m_currentKubun >= static_cast<int>(m_kubunMasterList.size()))
        return {};
    return paramOf(m_kubunMasterList[static_cast<std::size_t>(m_currentKubun)], SurveyClassMasterOperator::SVY_CLASSNAME);
}

std::string SurveyOptionSheetSubject::recordName()
{
    brisco::IPelna* record = getCurrentInfoPelna();
    return record ? record->getName() : std::string();
}

// A page type without an entry gets an empty caption. Only the INFO_REGISTER_PAGE text goes
// through filledIn; the others are returned as stored, so a "%%" in them stays two characters.
std::string SurveyOptionSheetSubject::GetPageDialogTitle(int index)
{
    const int type = pageTypeOf(index);
    const auto found = m_screenTitles.find(type);
    const std::string text = found == m_screenTitles.end() ? std::string() : found->second;
    return type == INFO_REGISTER_PAGE ? filledIn(text, {classNameOfCurrent()}) : text;
}

// Picks the names by page type: the deeper the page lies in the wizard, the more names its title
// takes, from the area alone up to area, class and sub-class or record.
std::string SurveyOptionSheetSubject::GetPageTitle(int index)
{
    const int type = pageTypeOf(index);
    const auto found = m_pageTitles.find(type);
    const std::string text = found == m_pageTitles.end() ? std::string() : found->second;
    switch (type) {
    case KUBUN_PAGE:
        return GetHeaderString(text, areaName(), {}, {});
    case SAIKUBUN_PAGE:
        return GetHeaderString(text, areaName(), classNameOfCurrent(), {});
    case INFO_REGISTER_PAGE:
        // A sub-class named like its class would show the same name twice, so the title with two
        // names of SAIKUBUN_PAGE is used instead. The [] lookup adds an empty text to the map when
        // that page has no entry, and the title is then empty.
        if (classNameOfCurrent() == getCurrentSaiKubunName())
            return GetHeaderString(m_pageTitles[SAIKUBUN_PAGE], areaName(), classNameOfCurrent(), {});
        return GetHeaderString(text, areaName(), classNameOfCurrent(), getCurrentSaiKubunName());
    case INFO_INPUT_PAGE:
    case FILE_PAGE:
        return GetHeaderString(text, areaName(), classNameOfCurrent(), recordName());
    default:
        return text;
    }
}

// Only the KUBUN_PAGE subtitle passes through GetHeaderString and can be shortened. The texts with
// a class or record name are filled in at full length, and other types return theirs as stored.
std::string SurveyOptionSheetSubject::GetPageSubTitle(int index)
{
    const int type = pageTypeOf(index);
    const auto found = m_pageSubTitles.find(type);
    const std::string text = found == m_pageSubTitles.end() ? std::string() : found->second;
    switch (type) {
    case KUBUN_PAGE:
        return GetHeaderString(text, areaName(), {}, {});
    case SAIKUBUN_PAGE:
        return filledIn(text, {classNameOfCurrent()});
    case INFO_INPUT_PAGE:
    case FILE_PAGE:
        return filledIn(text, {recordName()});
    default:
        return text;
    }
}

// Fills up to three names into the format and, when the first line comes out longer than
// HEADER_BYTES, fills it again with a shortened first name. The second and third names are kept
// whole.
std::string SurveyOptionSheetSubject::GetHeaderString(const std::string& format, const std::string& name1,
                                                      const std::string& name2, const std::string& name3)
{
    auto compose = [&](const std::string& first) {
        // The names end at the first empty one, so an empty name2 leaves out name3 as well, even
        // if that is set.
        if (name2.empty())
            return filledIn(format, {first});
        if (name3.empty())
            return filledIn(format, {first, name2});
        return filledIn(format, {first, name2, name3});
    };
    const std::string result = compose(name1);
    // The length is counted in CP932 bytes, the measure HEADER_BYTES is given in, and only up to
    // the line mark; a long second line causes no shortening.
    const std::size_t lineBytes = cp932::byteLength(firstLineOf(result));
    if (lineBytes <= HEADER_BYTES)
        return result;
    // The first name gives way: cut at whole characters to what the line may hold beyond it.
    const std::size_t nameBytes = cp932::byteLength(name1);
    // The sums are compared before the subtraction because an unsigned result below zero would
    // wrap to a huge length. With a 10-byte name in a 90-byte line, 10 + 70 + 3 = 83 is not above
    // 90, so allowed is 0 and only the dots stand for the name.
    const std::size_t allowed = nameBytes + HEADER_BYTES + 3 > lineBytes ? nameBytes + HEADER_BYTES + 3 - lineBytes : 0;
    return compose(std::string(cp932::truncate(name1, allowed)) + "...");
}

}  // namespace SurveyOp01
