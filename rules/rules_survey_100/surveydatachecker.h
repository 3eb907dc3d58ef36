#pragma once
// Base of every data checker of the SURVEY folder (the base modules' and the survey kind
// modules'): the duplicate-file check and the class-master and count checks that the subclasses
// call while they walk their objects. Each failing check appends one finding and answers false.

#include <functional>
#include <set>
#include <string>

#include "core/rules/idatachecker.h"

namespace rules_survey_100 {

struct SurveyEdition;

class SurveyDataChecker : public brisco::IDataChecker {
public:
    ~SurveyDataChecker() override;

    // False with a finding when a file of the same real path is already recorded in the same
    // folder; false without one when the object has no real-file path.
    bool checkOverLapFile(brisco::IPelna* object) override;

protected:
    explicit SurveyDataChecker(brisco::IRule* rule);

    // The result-kind folder name must be a level-2 folder of the class master.
    virtual bool checkAreaFolder(brisco::IPelna* record);
    // An entered subdivision folder name must be a level-3 name of the class master.
    virtual bool checkDetailFolder(brisco::IPelna* record);
    // The entered number of result kinds against those registered below the record.
    virtual bool checkSolutionCount(brisco::IPelna* record, unsigned surveyInfoType);
    // Whether the object recorded under this object's path lies in the same folder.
    virtual bool isSameFolder(brisco::IPelna* object);
    // Mark comes before element here, unlike the order of the finding's texts.
    virtual void setCheckResults(std::string item, std::string message, std::string mark, std::string element);
    // Objects of the type among the object's siblings, the object included.
    virtual int getRegisteredCount(brisco::IPelna* object, unsigned typeId);
    // The result kind outside the subdivision folders must carry its subdivision.
    virtual bool checkSaikubunForOthrs(brisco::IPelna* record);
    // A result whose row holds no file of a type `isResultFile` answers is named: the management
    // file `managementFile` lists a result only with its files, and the image refuses it.
    void checkResultHoldsAFile(brisco::IPelna* result, const std::function<bool(unsigned)>& isResultFile,
                               const std::string& managementFile);
    // The special element's value as a decimal number (leading digits; 0 without).
    virtual unsigned getXmlDataEx(brisco::IPelna* object, unsigned id);
    virtual bool hasLevelNameSurveyClassMaster(std::string name, unsigned level);
    virtual bool hasLevelPathSurveyClassMaster(std::string name, unsigned level);
    virtual bool hasLevelRegSurveyClassMaster(std::string name, unsigned level);
    // Result-kind records below the object (counted once however many nodes reach them).
    virtual unsigned searchSolutionCount(brisco::IPelna* object, unsigned surveyInfoType);
    // Adds the result-kind record types of the survey kind; answers the set's size.
    virtual unsigned makePelnaIDList(std::set<unsigned>& ids, unsigned surveyInfoType);

    // The edition of the rule that made the checker.
    const SurveyEdition& edition();
    // Objects of the types met by a descending walk from the object's node, each counted once
    // however many of its nodes the walk meets.
    static unsigned countObjectsFrom(brisco::IPelna* object, const std::set<unsigned>& types);

private:
    enum class Lookup { Name, Path, Regulation };
    bool lookUpClassMaster(const std::string& name, unsigned level, Lookup lookup);
};

}  // namespace rules_survey_100
