#pragma once
// A project with a kind of the family whose class folders lie inside DATA as well as inside WORK
// (route, land): one subdivision folder, made by its registration with its class folders on both
// sides, each holding a result record with files; and what the kinds' tests ask of it alike: the
// check's findings, a choice list, the project file saved and read again, a delivered kind folder.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "topofixture.h"

namespace topotest {

struct SidesKind {
    TopoEdition edition;
    std::string subdivision;  // "SENKEI_A"
    unsigned workClass = 0;   // the subdivision's class folder types
    unsigned dataClass = 0;
    std::string workResult;   // the result names of their records
    std::string dataResult;
};

class SidesFixture : public TopoFixture {
protected:
    explicit SidesFixture(const SidesKind& kind) : TopoFixture(kind.edition), m_sides(kind) {}

    void SetUp() override;

    // The data check's findings as "object: kind|message|item|mark".
    std::vector<std::string> findings();
    // The choice list of the element of the design special id as "value|text".
    std::vector<std::string> listOf(brisco::IPelna* object, unsigned special);

    // The management file, the records and files of the first classes of both sides and OTHRS:
    // type, name, delivery name and values, relations left out.
    std::set<std::string> records();
    // The project saved to `name` and read into a new project.
    std::filesystem::path saveAndOpen(const std::string& name);
    // The kind's item of a saved project file.
    std::string kindSection(const std::filesystem::path& project) const;

    // A new project with these subdivision folders (and their class folders) but no records.
    void emptyProject(const std::vector<std::string>& subdivisions);
    // A delivered kind folder SURVEY/<kind> below `medium` with its management XML of these
    // records and the files; answers the XML's path.
    std::filesystem::path deliver(const std::filesystem::path& medium, const std::string& records,
                                  const std::vector<std::string>& files);
    // One delivered result record of the class folder ("WORK", "DATA", "OTHRS").
    std::string record(const std::string& resultClass, const std::string& subdivision, const std::string& name,
                       const std::vector<std::string>& files) const;
    // The DOCTYPE head of the kind's management XML.
    std::string head() const;
    // The delivered management XML read by the kind's image reader.
    bool readPart(const std::filesystem::path& xml);
    // A truncated, foreign-version or external-entity management file is refused and changes
    // nothing; names that would leave the delivered folder register nothing.
    void expectBadInputChangesNothing();
    static std::string pathOf(brisco::IPelna* file);

    brisco::IPelna* subdivision = nullptr;
    brisco::IPelna* workFolder = nullptr;
    brisco::IPelna* dataFolder = nullptr;
    brisco::IPelna* workRecord = nullptr;
    brisco::IPelna* dataRecord = nullptr;
    const SidesKind& m_sides;
};

}  // namespace topotest
