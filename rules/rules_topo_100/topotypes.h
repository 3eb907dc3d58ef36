#pragma once
// The object types of the topographic kind folder "CHIKEI", the same in every guideline version
// but for the two further work classes of 2.00, and what each version of the kind differs in.
// The route and land kinds keep the same frame over their own types (`TopoKind`), with class
// folders inside DATA as well as inside WORK.

#include <set>
#include <string>
#include <vector>

#include "rules/rules_survey_100/globalflagsource.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace brisco {
class IRule;
}

namespace rules_topo_100 {

// Special-data ids of the kind's records: the result class folder of a record's folder path,
// its result name, a result file's recorded name, and (2.00) a subdivision folder's OTHRS path.
using rules_survey_100::OTHRS_PATH;
using rules_survey_100::RESULT_CLASS_FOLDER;
using rules_survey_100::RESULT_FILE_NAME;
using rules_survey_100::RESULT_NAME;

// The object types of one kind folder of the family; each kind's ids stand once, in its table.
struct TopoKind {
    std::string name;
    unsigned schemaType = 0;
    unsigned folder = 0;
    unsigned xml = 0;
    unsigned schema = 0;
    unsigned subdivision = 0;
    unsigned work = 0;
    unsigned data = 0;
    unsigned othrs = 0;
    // The records and files of DATA itself; 0 where DATA holds class folders.
    unsigned dataRecord = 0;
    unsigned dataFile = 0;
    unsigned othrsRecord = 0;
    unsigned othrsFile = 0;
    // The class folder types inside DATA (route and land); none in the topographic kind.
    std::vector<unsigned> dataFolders;
};

// The topographic kind folder "CHIKEI" (schema type 14).
extern const TopoKind CHIKEI_KIND;

// The bag keys under which the class folders made inside WORK (and DATA) travel through one
// user operation.
inline constexpr const char* WORK_SUBFOLDER_KEYS[] = {"SURV_WORK_SUBFOLDER", "SURV_WORK_INSERT_SUBFOLDER"};
inline constexpr const char* DATA_SUBFOLDER_KEYS[] = {"SURV_DATA_SUBFOLDER", "SURV_DATA_INSERT_SUBFOLDER"};

struct TopoVersion {
    // Root element and "DTD_version" of the kind management XML.
    std::string root;
    std::string dtdVersion;
    // The class folder types inside WORK, in the order the sequence list takes their records.
    std::vector<unsigned> workFolders;
    // 1.00: records inside "測量成果情報" with their counts, written and read as the first
    // edition did; 2.00: the image lists the kind only with files and repeats the survey and kind
    // prefixes on every medium.
    bool oneHundred = false;
    bool twoHundred = false;
    const TopoKind* kind = &CHIKEI_KIND;

    // The folders that hold records: the class folders inside WORK, then those inside DATA (or
    // DATA itself), then OTHRS.
    std::vector<unsigned> recordFolders() const;
    // A class folder's records (its virtual management files) are the next type, their result
    // files the one after; DATA's and OTHRS's are the kind's own.
    unsigned recordOf(unsigned folderType) const;
    unsigned fileOf(unsigned folderType) const;
    std::set<unsigned> recordTypes() const;
    std::set<unsigned> fileTypes() const;
    std::set<unsigned> workFileTypes() const;
    std::set<unsigned> dataFileTypes() const;
    bool isWorkFolder(unsigned type) const;
    bool isDataFolder(unsigned type) const;
    bool isClassFolder(unsigned type) const { return isWorkFolder(type) || isDataFolder(type); }
    bool isRecord(unsigned type) const;
    bool isFile(unsigned type) const;
};

// What a topographic rule holds besides its operators: its version, and the survey base's
// one-shot flag that the result-name follow-up raises for the naming rule.
class TopoVersionSource : public virtual rules_survey_100::GlobalFlagSource {
public:
    ~TopoVersionSource() override;
    virtual const TopoVersion& topoVersion() const = 0;
};

extern const TopoVersion VERSION_100;

// The rule's version and flag; raises PelnaCoreException for a rule of another kind.
TopoVersionSource& topoOf(brisco::IRule* rule);
// The kind of the rule's version.
const TopoKind& kindOf(brisco::IRule* rule);

}  // namespace rules_topo_100
