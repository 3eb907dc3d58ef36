#include "rules/rules_survey_100/kinddatachecker.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"

namespace rules_survey_100 {

using brisco::IPelna;

KindDataChecker::KindDataChecker(brisco::IRule* rule) : SurveyDataChecker(rule) {}

KindDataChecker::~KindDataChecker() = default;

bool KindDataChecker::checkData()
{
    m_targets.clear();
    std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(getIRule()->createPelnaSequenceOperator());
    if (sequence)
        sequence->getSequenceList(m_targets);
    m_files.clear();
    m_fileNames.clear();
    m_spare.clear();
    m_currentObject = nullptr;
    return check();
}

bool KindDataChecker::checkNextData()
{
    return check();
}

bool KindDataChecker::check()
{
    m_results.clear();
    auto at = m_targets.begin();
    if (m_currentObject) {
        at = std::find(m_targets.begin(), m_targets.end(), m_currentObject);
        at = at == m_targets.end() ? m_targets.begin() : std::next(at);
    }
    for (; at != m_targets.end(); ++at) {
        IPelna* object = *at;
        m_currentObject = object;
        if (!object || !checkObject(object))
            continue;
        checkXmlData(object);
        if (isResultFalse())
            return true;
    }
    return false;
}

bool KindDataChecker::CheckDateTime(const std::string& date, std::string& message)
{
    if (date.empty())
        return true;
    const auto part = [&date](std::size_t from, std::size_t count) {
        return from < date.size() ? std::atoi(date.substr(from, count).c_str()) : 0;
    };
    const int year = part(0, 4);
    const int month = part(date.find('-') != std::string::npos ? 5 : 4, 2);
    const int day = std::atoi(date.substr(date.size() < 2 ? 0 : date.size() - 2).c_str());
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const bool real = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                      day <= DAYS[month - 1] + (month == 2 && leap ? 1 : 0);
    message = real ? "実際に存在する日付です。" : "実際に存在する日付ではありません。";
    return real;
}

SurveyDataChecker::KeyMap& KindDataChecker::fileTable(unsigned slot)
{
    return m_files[slot];
}

SurveyDataChecker::KeyMap& KindDataChecker::fileNameTable(unsigned slot)
{
    return m_fileNames[slot];
}

SurveyDataChecker::KeyMap& KindDataChecker::spareTable()
{
    return m_spare;
}

}  // namespace rules_survey_100
