#pragma once
// A survey project of one edition whose master set also knows a kind module's folders, made
// with every new project, and their survey-info records as virtual records of those folders:
// KITEN, CHIKEI and, for the cadastral edition, TISEKI.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "design/tests/recordingmainwindow.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "surveyfixture.h"

class XcsXmlDOMDocument;

namespace surveytest {

class KindFixture : public SurveyFixture {
protected:
    // The guideline tag of the edition and its schema folder below schema/SURVEY.
    KindFixture(std::string tag, std::string schemaFolder);

    void SetUp() override;
    void prepareUserMasters() override;

    // A location record registered as the user does (24707 on SURVEY), named `name`.
    brisco::IPelna* addArea(const std::string& name);
    // A survey-info record registered into the kind folder under `name` (empty: the
    // registration names it), its elements set.
    brisco::IPelna* addInfo(unsigned folderType, const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& values = {});
    // A document file written into the source folder and registered into DOC (24682), its kind set.
    brisco::IPelna* addDocument(const std::string& name, const std::string& kind);
    // A survey section document written from text (the children of its root); its root.
    XcsXmlNode section(const std::string& body, const std::string& root = "SURVEY");
    // The log tab's entries as "title: content", and forgets them.
    std::vector<std::string> takeLog();
    // The names of the virtual records in the folder of the type, in tree order.
    std::vector<std::string> namesIn(unsigned folderType);
    // The exchange entries of the project-file master as "display|condition|old>new".
    static std::vector<std::string> exchangeEntries();

    // The element names of the edition's survey-info record.
    std::string subdivisionElement() const;
    std::string resultPathElement() const;
    std::string recordPathElement() const;
    bool cadastral() const { return m_schemaFolder == "V201"; }

    CWinApp app;
    designtest::RecordingMainWindow window;

private:
    std::unique_ptr<XcsXmlDOMDocument> m_document;
    std::string m_tag;
    std::string m_schemaFolder;
};

}  // namespace surveytest
