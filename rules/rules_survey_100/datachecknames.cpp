// The data check's findings on names: the folder-name elements of SURVEY.XML and the names of
// the documents in DOC.

#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/rules/checkermasters.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/datachecker.h"
#include "rules/rules_survey_100/libraryids.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

namespace {

using survey100ids::FINDING;
constexpr const char* NAMING_RULE = "ファイル命名規則";
// Matches the length of the three prefixes in documentRuleOf, since checkDocFileName compares
// sizes before text. A six-letter prefix added there could match no name, as the head is cut to
// five characters.
constexpr std::size_t PREFIX_LENGTH = 5;

// The element is both where the value is read and where the finding is placed. The required name
// is compared exactly, case included.
struct FolderName {
    const char* element;
    const char* required;
    const char* message;
};

const std::vector<FolderName>& folderNames()
{
    static const std::vector<FolderName> names = {
        {"基準点測量成果格納用フォルダ名", "KITEN", "KITENでなければいけません。"},
        {"水準測量成果格納用フォルダ名", "SUIJUN", "SUIJUNでなければいけません。"},
        {"地形測量成果格納用フォルダ名", "CHIKEI", "CHIKEIでなければいけません。"},
        {"路線測量成果格納用フォルダ名", "ROSEN", "ROSENでなければいけません。"},
        {"河川測量成果格納用フォルダ名", "KASEN", "KASENでなければいけません。"},
        {"用地測量成果格納用フォルダ名", "YOUCHI", "YOUCHIでなければいけません。"},
        {"ドキュメント格納用フォルダ名", "DOC", "DOCでなければいけません。"},
    };
    return names;
}

// Kept apart from the common table because checkSpecFolderName adds it only for an edition whose
// record types include TISEKI_INFO.
const FolderName TISEKI_FOLDER = {"地籍調査成果格納用フォルダ名", "TISEKI", "TISEKIでなければいけません。"};

// The dot is the zero-based index of the first dot in the file name. An empty prefix marks a kind
// that has no rule.
struct DocumentRule {
    std::string prefix;
    std::string::size_type dot = std::string::npos;
};

// Index 5 puts the dot right behind the prefix, so SPECS.PDF fits and SPECS1.PDF does not. Index 8
// leaves room for three characters, as in MEETS001.PDF.
DocumentRule documentRuleOf(const std::string& kind)
{
    if (kind == "特記仕様書")
        return {"SPECS", 5};
    if (kind == "協議書")
        return {"MEETS", 8};
    if (kind == "実施報告書")
        return {"SUVRP", 5};
    return {};
}

}  // namespace

void DataChecker::checkSpecFolderName()
{
    // The management files of 1.00 and 1.10 have no folder-name elements.
    const SurveyEdition& survey = edition();
    if (!survey.twoHundredScheme)
        return;
    // A copy, so that the entry added below does not stay in the static table for a later check
    // under another edition.
    std::vector<FolderName> names = folderNames();
    for (unsigned type : survey.recordTypes) {
        if (type == TISEKI_INFO)
            names.push_back(TISEKI_FOLDER);
    }
    // Filled in the order of the names, so that index i means the same folder in both lists.
    std::vector<std::string> values;
    for (const FolderName& name : names)
        values.push_back(getXmlData(name.element));
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (values[i] != names[i].required)
            setCheckResults("データ内容", names[i].message, FINDING, names[i].element);
    }
}

// An object with the media role is judged by its file name. One without it needs a chosen kind and
// then an image name that can be formed.
void DataChecker::checkDocFileName(brisco::IPelna* document)
{
    if (!document)
        return;
    const unsigned kindId = edition().oneHundredScheme ? DOCUMENT_KIND_100 : DOCUMENT_KIND;
    const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(document, kindId);
    brisco::PelnaXmlData* data = brisco::checker::xmlDataOf(document);
    const std::string kind = data && !element.empty() ? data->getData(element) : std::string();
    const DocumentRule rule = documentRuleOf(kind);
    const std::string name = document->getName();
    if (document->hasRole(brisco::ROLE_MEDIA)) {
        // A name shorter than five characters gives a shorter head, which the size comparison
        // below turns into a violation.
        const std::string head = name.substr(0, PREFIX_LENGTH);
        // A kind outside the table has no rule any name could follow.
        const bool violates = rule.prefix.empty() || head.size() != rule.prefix.size() ||
                              !cp932::equalsNoCase(head, rule.prefix) || name.find('.') != rule.dot;
        if (violates)
            setCheckResults(NAMING_RULE, "ファイル名がファイル命名規則に反しています。", FINDING, "");
    } else if (!kind.empty()) {
        if (document->getImageName().empty())
            setCheckResults(NAMING_RULE, "ドキュメントファイル名が作成できません。", FINDING, "");
    } else {
        setCheckResults(NAMING_RULE, "ドキュメント種類が選択されていません。", FINDING, "");
    }
}

}  // namespace rules_survey_100
