#pragma once
// Writes the SURVEY folder's section of the project file, which is also the start of SURVEY.XML:
// the management record's blocks with the location and survey-info records merged in, and the
// records of the document files (1.00: also of the route, river and land result files) gathered
// in the containers the management record holds for the project file only.

#include "core/rules/iassistfilecreater.h"
#include "rules/rules_survey_100/surveyedition.h"

class XcsXmlDocument;

namespace rules_survey_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    AssistFileCreater(const AssistFileCreater&) = default;
    AssistFileCreater& operator=(const AssistFileCreater&) = default;
    ~AssistFileCreater() override;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;

protected:
    // Appends the records of the tree's objects whose types have a container in the section.
    // Raises PelnaCoreException when the hierarchy manager is missing.
    virtual void appendOtherFileXml(XcsXmlDocument& document);

private:
    const SurveyEdition& edition();
    // The records between the management record's blocks, before the first "その他".
    void writeRecords(std::list<brisco::IPelna*>& objects, XcsXmlDocument& document);
    // 1.00: the records inside their containers, with the counts filled in.
    void writeIntoContainers(std::list<brisco::IPelna*>& objects, XcsXmlDocument& document);
    void copyManagementRecord(brisco::PelnaXmlData& record, XcsXmlDocument& document);
};

}  // namespace rules_survey_100
