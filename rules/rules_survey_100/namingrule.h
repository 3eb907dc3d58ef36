#pragma once
// Delivery names of the SURVEY folder's objects: the folder, SURVEY.XML and its DTD by the
// object-type master, location records by their own names, the documents of DOC by their kind,
// the class master and their place among the folder's documents.

#include <string>

#include "core/rules/inamingrule.h"

namespace rules_survey_100 {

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
