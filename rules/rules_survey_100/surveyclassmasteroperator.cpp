#include "rules/rules_survey_100/surveyclassmasteroperator.h"

#include <cctype>
#include <cstdlib>

#include "platform/text/cp932.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

const char* const SurveyClassMasterOperator::SVY_CLASSNAME = "className";
const char* const SurveyClassMasterOperator::SVY_REGULATION = "regulation";
const char* const SurveyClassMasterOperator::SVY_PARENTPATH = "parentPath";
const char* const SurveyClassMasterOperator::SVY_LEVEL = "level";
const char* const SurveyClassMasterOperator::SVY_PELNAID = "pelnaID";
const char* const SurveyClassMasterOperator::SVY_LEVEL_1 = "1";
const char* const SurveyClassMasterOperator::SVY_LEVEL_2 = "2";
const char* const SurveyClassMasterOperator::SVY_LEVEL_3 = "3";
const char* const SurveyClassMasterOperator::SVY_LEVEL_4 = "4";

namespace {

constexpr unsigned SEQUENCE_LENGTH = 35;

// The index-th character (from 1) of A..Z, 1..9, single-byte or in its full-width form.
std::string sequenceCharacter(unsigned index, bool halfWidth)
{
    const bool letter = index <= 26;
    const unsigned offset = letter ? index - 1 : index - 27;
    if (halfWidth)
        return std::string(1, static_cast<char>((letter ? 'A' : '1') + offset));
    // U+FF21 (Ａ) and U+FF11 (１) in UTF-8: EF BC A1 and EF BC 91.
    const unsigned last = (letter ? 0xA1u : 0x91u) + offset;
    return std::string{'\xEF', '\xBC', static_cast<char>(last)};
}

// The place (from 1) of the character in the sequence, ignoring case; 0 when it is not in it.
unsigned sequenceIndex(const std::string& character, bool halfWidth)
{
    for (unsigned k = 1; k <= SEQUENCE_LENGTH; ++k) {
        if (cp932::equalsNoCase(character, sequenceCharacter(k, halfWidth)))
            return k;
    }
    return 0;
}

// The byte length of the last character: one byte when half-width, one multi-byte character otherwise.
std::size_t lastCharacterLength(const std::string& s, bool halfWidth)
{
    if (halfWidth)
        return 1;
    const auto characters = cp932::characters(s);
    return characters.empty() ? 0 : characters.back().size();
}

std::string lastSegment(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SurveyClassMasterOperator::SurveyClassMasterOperator(brisco::IMaster* master, bool lock)
    : SurveyClassMasterOperator(master, SURVEY_CLASS_MASTER, lock)
{
}

SurveyClassMasterOperator::SurveyClassMasterOperator(brisco::IMaster* master, unsigned masterId, bool lock)
    : IMasterOperator(master, masterId, lock)
{
    setTargetName("classItem");
}

SurveyClassMasterOperator::~SurveyClassMasterOperator() = default;

std::string SurveyClassMasterOperator::param(unsigned index, const char* name)
{
    return indexOf(index).getParam(name).toString();
}

unsigned SurveyClassMasterOperator::getMasterData(std::string pathPart, std::string level,
                                                 std::vector<brisco::MasterData>& out)
{
    unsigned appended = 0;
    for (unsigned i = 1; i <= getCount(); ++i) {
        brisco::MasterData entry = indexOf(i);
        if (entry.getParam(SVY_LEVEL).toString() == level &&
            entry.getParam(SVY_PARENTPATH).toString().find(pathPart) != std::string::npos) {
            out.push_back(entry);
            ++appended;
        }
    }
    return appended;
}

unsigned SurveyClassMasterOperator::getClassName(std::string pathPart, std::string level,
                                                std::vector<std::string>& out)
{
    std::vector<brisco::MasterData> entries;
    getMasterData(pathPart, level, entries);
    for (const auto& entry : entries)
        out.push_back(entry.getParam(SVY_CLASSNAME).toString());
    return static_cast<unsigned>(entries.size());
}

std::string SurveyClassMasterOperator::findClassName(const std::string& path, std::string level)
{
    const int n = std::atoi(level.c_str());
    std::size_t slash = std::string::npos;
    int found = 0;
    for (std::size_t i = 1; i < path.size() && found < n; ++i) {
        if (path[i] == '/') {
            slash = i;
            ++found;
        }
    }
    std::string parent = path;
    std::string name;
    if (found == n && slash != std::string::npos) {
        parent = path.substr(0, slash);
        const auto next = path.find('/', slash + 1);
        name = path.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
    }
    for (unsigned i = 1; i <= getCount(); ++i) {
        if (param(i, SVY_REGULATION) == name && param(i, SVY_PARENTPATH) == parent)
            return param(i, SVY_CLASSNAME);
    }
    return {};
}

std::string SurveyClassMasterOperator::findClassNameByRegulation(const std::string& name)
{
    return findClassNameByRegulation(name, std::string());
}

std::string SurveyClassMasterOperator::findClassNameByRegulation(const std::string& name, const std::string& parentPrefix)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        if (!param(i, SVY_PARENTPATH).starts_with(parentPrefix))
            continue;
        std::string r = param(i, SVY_REGULATION);
        std::string c = name;
        if (r.size() != c.size())
            continue;
        if (const auto question = r.find('?'); question != std::string::npos) {
            r.erase(question, 1);
            c.erase(question, 1);
        }
        if (const auto hash = r.find('#'); hash != std::string::npos) {
            r.resize(hash);
            c.resize(hash);
        }
        if (r == c)
            return param(i, SVY_CLASSNAME);
    }
    return {};
}

std::string SurveyClassMasterOperator::getLevel_1_ClassName(std::string regulation)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        if (param(i, SVY_REGULATION) == regulation)
            return param(i, SVY_CLASSNAME);
    }
    return {};
}

std::string SurveyClassMasterOperator::getQuestionReplace(std::string regulation, unsigned index, bool halfWidth)
{
    const auto question = regulation.find('?');
    if (question == std::string::npos || index == 0 || index > SEQUENCE_LENGTH)
        return {};
    return regulation.replace(question, 1, sequenceCharacter(index, halfWidth));
}

std::string SurveyClassMasterOperator::getQuestionReplaceEx(std::string regulation, unsigned index, unsigned,
                                                            bool halfWidth)
{
    return getQuestionReplace(std::move(regulation), index, halfWidth);
}

std::string SurveyClassMasterOperator::findRegulationNameByParentPath(const std::string& parentPath,
                                                                      std::string level)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        if (param(i, SVY_PARENTPATH) == parentPath && param(i, SVY_LEVEL) == level)
            return param(i, SVY_REGULATION);
    }
    return {};
}

std::string SurveyClassMasterOperator::findFirstParentPathByRegulation(const std::string& part)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        if (param(i, SVY_REGULATION).find(part) != std::string::npos)
            return param(i, SVY_PARENTPATH);
    }
    return {};
}

std::string SurveyClassMasterOperator::getLevelName(unsigned level)
{
    std::vector<std::string> names;
    getLevelList(names);
    if (level == 0 || level > names.size())
        return {};
    return names[level - 1];
}

unsigned SurveyClassMasterOperator::getLevelList(std::vector<std::string>& out)
{
    XcsXmlNodeList examples = getMasterDocument().getDocument().getDocumentElement().getElementsByTagName("example");
    if (examples.getLength() == 0)
        return 0;
    for (XcsXmlNode item = examples.item(0).getFirstChild(); !item.isNull(); item = item.getNextSibling()) {
        if (item.getNodeType() != XcsXmlNode::ELEMENT_NODE || item.getValue() != "classItem")
            continue;
        for (XcsXmlNode child = item.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == SVY_LEVEL &&
                !child.getFirstChild().isNull())
                return m_createLevelNameList(child.getFirstChild().getValue(), out);
        }
        return 0;
    }
    return 0;
}

unsigned SurveyClassMasterOperator::m_createLevelNameList(std::string text, std::vector<std::string>& out)
{
    unsigned n = 0;
    for (char ch : text)
        n += ch == ';' ? 1 : 0;
    if (text.empty() || n == 0)
        return 0;
    for (unsigned i = 0; i < n; ++i) {
        text.erase(0, text.find(';') + 1);
        if (const auto bar = text.find('|'); bar != std::string::npos) {
            out.push_back(text.substr(0, bar));
            text.erase(0, bar + 1);
        } else {
            out.push_back(text);
        }
    }
    return n;
}

bool SurveyClassMasterOperator::hasClassName(std::string name, unsigned level)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        if (cp932::equalsNoCase(param(i, SVY_CLASSNAME), name) &&
            static_cast<unsigned>(std::atoi(param(i, SVY_LEVEL).c_str())) == level)
            return true;
    }
    return false;
}

bool SurveyClassMasterOperator::hasParentPathName(std::string name, unsigned level)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        if (cp932::equalsNoCase(lastSegment(param(i, SVY_PARENTPATH)), name) &&
            static_cast<unsigned>(std::atoi(param(i, SVY_LEVEL).c_str())) == level)
            return true;
    }
    return false;
}

bool SurveyClassMasterOperator::hasRegulationName(std::string name, unsigned level)
{
    const auto underscore = name.find('_');
    if (underscore == std::string::npos || name.size() != underscore + 2)
        return false;
    const unsigned q = getQuestionIndex(name[underscore + 1]);
    if (q == 0)
        return false;
    for (unsigned i = 1; i <= getCount(); ++i) {
        const std::string expanded = getQuestionReplace(param(i, SVY_REGULATION), q, true);
        if (!expanded.empty() && cp932::equalsNoCase(expanded, name) &&
            static_cast<unsigned>(std::atoi(param(i, SVY_LEVEL).c_str())) == level)
            return true;
    }
    return false;
}

std::string SurveyClassMasterOperator::shifted(std::string s, bool halfWidth, int step)
{
    const std::size_t length = lastCharacterLength(s, halfWidth);
    if (s.empty() || length == 0 || length > s.size())
        return s;
    const unsigned k = sequenceIndex(s.substr(s.size() - length), halfWidth);
    const int next = static_cast<int>(k) + step;
    if (k == 0 || next < 1 || next > static_cast<int>(SEQUENCE_LENGTH))
        return s;
    return s.replace(s.size() - length, length, sequenceCharacter(static_cast<unsigned>(next), halfWidth));
}

std::string SurveyClassMasterOperator::getShiftString(std::string s, bool halfWidth)
{
    return shifted(std::move(s), halfWidth, -1);
}

std::string SurveyClassMasterOperator::getNextShiftString(std::string s, bool halfWidth)
{
    return shifted(std::move(s), halfWidth, +1);
}

unsigned SurveyClassMasterOperator::getQuestionIndex(char ch)
{
    if (ch >= 'A' && ch <= 'Z')
        return static_cast<unsigned>(ch - 'A') + 1;
    if (ch >= '1' && ch <= '9')
        return static_cast<unsigned>(ch - '1') + 27;
    return 0;
}

}  // namespace rules_survey_100
