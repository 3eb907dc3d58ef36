#pragma once
// Delivery names of the SURVEY folder's objects: the folder, SURVEY.XML and its DTD by the
// object-type master, location records by their own names, the documents of DOC by their kind,
// the class master and their place among the folder's documents.

#include <string>

#include "core/rules/inamingrule.h"

namespace rules_survey_100 {

// Base of the survey kinds' naming rules: a subdivision entry is named by its class and letter,
// a result file by the pattern of its result class, a file of a class folder by the folder's
// level-4 pattern, each numbered by its place; the names are computed, never stored.
class KindNamingRule : public brisco::INamingRule {
public:
    explicit KindNamingRule(brisco::IRule* rule);
    ~KindNamingRule() override;

    // The management file and its DTD by the regulation, a subdivision entry and a result file by
    // the class master, anything else by its own name; empty when the name cannot be made.
    std::string getImageFileName(brisco::IPelna* object) override;
    bool setImageFileName(brisco::IPelna* object, std::string name) override;

    virtual std::string getSaikubunVirtualFileName(brisco::IPelna* entry) = 0;
    virtual std::string getSaikubunFileName(brisco::IPelna* file) = 0;
    // A file named by the level-4 pattern of its parent folder, numbered by its place; empty for
    // an object that is no file or whose parent is no folder.
    virtual std::string getManualName(brisco::IPelna* object);
    // The pattern with its run of "#" (first to last) replaced by the number, zero-padded to the
    // run's width (a wider number in full); empty without "#".
    virtual std::string getRegulationString(std::string pattern, unsigned number);

protected:
    enum class Named { Own, Management, SubdivisionEntry, ResultFile };
    // What an object of the type is to the kind's names (its own name here).
    virtual Named namedAs(unsigned type);
};

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    ~NamingRule() override;

    std::string getImageFileName(brisco::IPelna* object) override;
    bool setImageFileName(brisco::IPelna* object, std::string name) override;

    virtual std::string getParentFolderName(brisco::IPelna* object);
    virtual std::string getParentFolderPathName(brisco::IPelna* object);
    // The pattern with its run of "#" (first to last) replaced by the zero-padded number.
    virtual std::string getRegulationString(std::string pattern, unsigned number);
    virtual std::string getDocFileName(brisco::IPelna* document);

protected:
    // The document's serial among its folder's documents of its kind; renumbers the folder's
    // meeting records and gives the first specification and work report their reserved names.
    virtual unsigned getDocSiblingNumber(brisco::IPelna* document, const std::string& kind);

private:
    // The 1.00 route, river and land result files; empty for every other type.
    std::string subFolderResultName(brisco::IPelna* object);
};

}  // namespace rules_survey_100
