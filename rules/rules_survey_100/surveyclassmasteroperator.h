#pragma once
// The survey class master (common master 101): the four-level classification of survey results
// of one guideline edition, with the names that folders and files of each class must bear and
// the one-letter suffixes that number subdivision folders.

#include <string>
#include <vector>

#include "core/masters/imasteroperator.h"

namespace rules_survey_100 {

class SurveyClassMasterOperator : public brisco::IMasterOperator {
public:
    static const char* const SVY_CLASSNAME;
    static const char* const SVY_REGULATION;
    static const char* const SVY_PARENTPATH;
    static const char* const SVY_LEVEL;
    static const char* const SVY_PELNAID;
    static const char* const SVY_LEVEL_1;
    static const char* const SVY_LEVEL_2;
    static const char* const SVY_LEVEL_3;
    static const char* const SVY_LEVEL_4;

    SurveyClassMasterOperator(brisco::IMaster* master, bool lock);
    ~SurveyClassMasterOperator() override;

    virtual unsigned getMasterData(std::string pathPart, std::string level, std::vector<brisco::MasterData>& out);
    virtual unsigned getClassName(std::string pathPart, std::string level, std::vector<std::string>& out);
    virtual std::string findClassName(const std::string& path, std::string level);
    virtual std::string findClassNameByRegulation(const std::string& name);
    // The same among the classes whose parent path starts with `parentPrefix` (one kind's folders,
    // as two kinds may share a file pattern).
    std::string findClassNameByRegulation(const std::string& name, const std::string& parentPrefix);
    virtual std::string getLevel_1_ClassName(std::string regulation);
    virtual std::string getQuestionReplace(std::string regulation, unsigned index, bool halfWidth);
    virtual std::string getQuestionReplaceEx(std::string regulation, unsigned index, unsigned spare, bool halfWidth);
    virtual std::string findRegulationNameByParentPath(const std::string& parentPath, std::string level);
    virtual std::string findFirstParentPathByRegulation(const std::string& part);
    virtual std::string getLevelName(unsigned level);
    virtual unsigned getLevelList(std::vector<std::string>& out);
    virtual bool hasClassName(std::string name, unsigned level);
    virtual bool hasParentPathName(std::string name, unsigned level);
    virtual bool hasRegulationName(std::string name, unsigned level);
    virtual std::string getShiftString(std::string s, bool halfWidth);
    virtual std::string getNextShiftString(std::string s, bool halfWidth);

    // A to Z give 1 to 26, 1 to 9 give 27 to 35; every other character 0.
    static unsigned getQuestionIndex(char ch);

protected:
    // The same classification held under another master id (the survey import's copy).
    SurveyClassMasterOperator(brisco::IMaster* master, unsigned masterId, bool lock);
    virtual unsigned m_createLevelNameList(std::string text, std::vector<std::string>& out);

private:
    std::string param(unsigned index, const char* name);
    // The last character moved `step` places along the suffix sequence.
    std::string shifted(std::string s, bool halfWidth, int step);
};

}  // namespace rules_survey_100
