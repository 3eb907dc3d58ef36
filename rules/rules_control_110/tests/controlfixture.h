#pragma once
// A project with SURVEY and the control-point kind (KITEN) of one edition chosen from the shipped
// master set, which loads rules_control_<version> from RULES, with a main window that records the
// log tab; the kind's objects made as the user makes them (commands on the stack).

#include <filesystem>
#include <string>
#include <vector>

#include "design/tests/recordingmainwindow.h"
#include "rules/rules_survey_100/tests/surveyfixture.h"

namespace veltro {
class CommandManager;
}

namespace controltest {

using surveytest::PRODUCT;

inline constexpr unsigned KITEN_FOLDER = 6004;
inline constexpr unsigned KITEN_XML = 6005;
inline constexpr unsigned ENTRY = 6007;
inline constexpr unsigned WORK = 6008;
inline constexpr unsigned WORK_SUB = 6009;
inline constexpr unsigned WORK_RESULT = 6010;
inline constexpr unsigned WORK_FILE = 6011;
inline constexpr unsigned DATA = 6012;
inline constexpr unsigned DATA_SUB = 6013;
inline constexpr unsigned DATA_RESULT = 6014;
inline constexpr unsigned DATA_FILE = 6015;
inline constexpr unsigned OTHRS = 6016;
inline constexpr unsigned OTHRS_RESULT = 6017;
inline constexpr unsigned OTHRS_FILE = 6018;
inline constexpr unsigned LOCATION = 6003;

class ControlFixture : public surveytest::SurveyFixture {
protected:
    // The edition's tag ("DEF_2003_3") for SURVEY and the kind (KITEN unless another kind folder
    // and its subdivision-entry type are named).
    explicit ControlFixture(std::string tag, unsigned kindFolder = KITEN_FOLDER, unsigned entryType = ENTRY)
        : m_tag(std::move(tag)), m_kindFolder(kindFolder), m_entryType(entryType)
    {
    }

    void SetUp() override;

    // Runs the command on the target as the user does (on the command stack).
    bool run(unsigned command, brisco::IPelna* target, const std::vector<std::pair<std::string, std::string>>& texts = {});
    // A location record of the area number, named after it, with its bounds.
    brisco::IPelna* addArea(const std::string& number);
    // What SURVEY.XML needs for a delivery: a location record (area 1 unless there is one) and the
    // kind's subdivision entries without an area in the first.
    bool locateEntries();
    // A subdivision entry registered into the kind folder (24707) under the name (the registration's own
    // when empty), its subdivision set by the registration.
    brisco::IPelna* addEntry(const std::string& name = {});
    // A result entry registered into the folder (24707) under the name.
    brisco::IPelna* addResult(brisco::IPelna* folder, const std::string& name);
    // A file written into the source folder and registered into the result entry (24682).
    brisco::IPelna* addFile(brisco::IPelna* result, const std::string& name);
    // Subdivision entries A, B, ... of areas 1 and 2 in turn, each with a WORK and a DATA result of
    // two files and an OTHRS result of one naming it, every result named; empty when a step fails.
    std::vector<brisco::IPelna*> addSubdivisions(std::size_t count);
    // One element set through the XML update, as the grid sets it.
    bool edit(brisco::IPelna* object, const std::string& element, const std::string& value);
    // The value of the object's element of a special-data id.
    std::string special(brisco::IPelna* object, unsigned id);
    // The objects related to the object, as "type name".
    std::vector<std::string> relations(brisco::IPelna* object);
    // The relation list of each of the kind's objects and location records, in its order.
    std::vector<std::string> relationRows();
    // The kind folder's tree: each object's depth, type, id, name, related objects (as a set) and record,
    // the location records' relations, and the files of the source folder.
    std::vector<std::string> snapshot(bool ids = true);
    std::vector<std::string> takeLog();
    // The kind's choice list of the element of the record's special id (or of the named element),
    // as "value|text", with a line "count n" when the answered count differs.
    std::vector<std::string> offered(brisco::IPelna* record, unsigned special, const std::string& named = {});
    // Every finding of the kind's data check, as "check content|result|item name|evaluation".
    std::vector<std::string> check();
    // Undo gives `before` back, redo `after`, and undo `before` again, each line for line.
    void expectUndoRedo(const std::vector<std::string>& before, const std::vector<std::string>& after);
    // Saves the project file, removes the project, builds an empty one and reads the file into it.
    bool readBackThroughProjectFile();
    // The lines of `now` that `then` lacks ("+") and those it has and `now` lacks ("-").
    static std::vector<std::string> changes(const std::vector<std::string>& then, const std::vector<std::string>& now);

    veltro::CommandManager* stack = nullptr;
    CWinApp app;
    designtest::RecordingMainWindow window;

private:
    std::string m_tag;
    unsigned m_kindFolder;
    unsigned m_entryType;
};

}  // namespace controltest
