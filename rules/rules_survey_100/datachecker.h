#pragma once
// The data check of the SURVEY folder: SURVEY.XML, its location and survey-info records, the
// documents and the user files, each object checked as its type calls for and its findings
// handed over one object at a time. The edition of the rule decides which checks run and the
// texts they report.

#include <list>
#include <set>
#include <string>

#include "rules/rules_survey_100/surveydatachecker.h"

namespace rules_survey_100 {

class DataChecker : public SurveyDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    // The survey check keeps no such maps; asking for one raises PelnaCoreException.
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    // Findings of the objects after the current one, up to the first that has some.
    virtual bool check();
    // The management file's counts of location and survey-info records.
    virtual bool checkAreaCount(brisco::IPelna* managementFile);
    virtual bool checkAreaNumber(brisco::IPelna* locationRecord);
    // Always true; a number that does not follow its predecessor's is a finding.
    virtual bool checkAreaNumber_Seq(brisco::IPelna* locationRecord);
    virtual bool checkAreaInfo(brisco::IPelna* managementFile);
    virtual bool checkRegistCount(brisco::IPelna* managementFile);
    virtual bool checkRegistCount_Exist(brisco::IPelna* managementFile);
    // The survey-info record's class, area reference, grade entries and result path.
    virtual bool checkSurveyArea(brisco::IPelna* infoRecord);
    virtual bool checkDivisionInfo(brisco::IPelna* infoRecord);
    virtual bool checkDivisionInfo_Input(brisco::IPelna* infoRecord);
    virtual bool checkSolutionPath(brisco::IPelna* infoRecord);
    // Survey-info records below the management file, each counted once.
    virtual int getSurveyKindCount(brisco::IPelna* managementFile);
    // Adds the edition's survey-info record types; answers the set's size.
    virtual unsigned makePelnaIDList(std::set<unsigned>& types);
    // A related data result object of the record holds a registered file.
    virtual bool isExistDataFile(brisco::IPelna* infoRecord);
    virtual bool isDataVirtualFile(brisco::IPelna* record, brisco::IPelna* object);
    virtual void checkDocFileName(brisco::IPelna* document);
    virtual bool setUserFile();
    // The boundary coordinates of a location record against the extent of Japan.
    virtual bool checkEquatorAndLongitude(brisco::IPelna* locationRecord);
    // An area name still as the registration or the wizard put it is one left empty.
    virtual bool checkAreaName(brisco::IPelna* locationRecord);
    virtual bool checkToukyuuCode(brisco::IPelna* infoRecord);
    // The folder-name elements of the current object (the management file).
    virtual void checkSpecFolderName();
    // A count of the current object written with a leading zero (2.00 on).
    virtual bool checkHeadZero(const std::string& elementName);

private:
    void postHeading();
    void checkObject(brisco::IPelna* object);
    bool isSurveyInfoType(unsigned type);
    // 1.10 on: no survey-info record the image keeps (none whose folders hold files), for which it
    // refuses the management file.
    void checkKeptSurveyInfo();
    // The record's XML data when its schema master loads; null otherwise.
    brisco::PelnaXmlData* loadableRecordOf(brisco::IPelna* record);

    // Where the walk stands, so that each step goes on without searching the list again.
    std::list<brisco::IPelna*>::iterator m_position;
    bool m_positioned = false;
};

}  // namespace rules_survey_100
