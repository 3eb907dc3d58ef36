/*
 * Exports the checks of boring data, data sheets and soil-test lists with C linkage. Each check
 * function sets up the schema lookups, builds its checker from the caller's checker, version and
 * schema id, and returns what that checker's check returns. The ordinal_ functions only forward
 * their arguments to one of these. No exception is caught here, so a PelnaCoreException reaches
 * the caller.
 */
#include "rules/borecheck/borecheck.h"

#include "rules/borecheck/boringdatachecker.h"
#include "rules/borecheck/checkhelpers.h"
#include "rules/borecheck/datasheetchecker.h"
#include "rules/borecheck/stlistchecker.h"

extern "C" {

bool checkBoringOrgFile(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version,
                        unsigned schemaId)
{
    // Declared before the checker so that it outlives it: locals are destroyed in reverse order,
    // and the lookups stay in place for the whole run.
    const borecheck::SchemaLookups lookups;
    borecheck::BoringDataChecker check(checker, version, schemaId);
    return check.check(object);
}

bool checkDataSheetFile(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version,
                        unsigned schemaId)
{
    const borecheck::SchemaLookups lookups;
    borecheck::DataSheetChecker check(checker, version, schemaId);
    return check.check(object);
}

bool ordinal_2(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version, unsigned schemaId)
{
    return checkDataSheetFile(object, checker, std::move(version), schemaId);
}

bool checkSTListFile(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version, unsigned schemaId)
{
    const borecheck::SchemaLookups lookups;
    borecheck::STListChecker check(checker, version, schemaId);
    return check.check(object);
}

bool ordinal_3(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version, unsigned schemaId)
{
    return checkSTListFile(object, checker, std::move(version), schemaId);
}

bool ordinal_1(brisco::IPelna* object, brisco::IDataChecker* checker, std::string version, unsigned schemaId)
{
    return checkBoringOrgFile(object, checker, std::move(version), schemaId);
}

}
