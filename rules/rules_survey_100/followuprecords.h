#pragma once
// The undo records of what a removal run inside another command updates once its object went (the
// counts and delivery names of what remains), kept under the removal's own records. Its undo then
// registers the object again first, which refreshes those values from a tree only partly given
// back (relations and the enclosing command's values still to come), and gives back the values as
// they were last.

#include <memory>

namespace veltro {
class OldestRecords;
}  // namespace veltro

namespace rules_survey_100 {

class FollowUpRecords {
public:
    // From here on, what runs nested in a removal that is not the outermost command hands its
    // records to this collection.
    FollowUpRecords();
    // Keeps what was collected and not yet kept; a road that leaves early still hands it over, so
    // that the removal's rollback takes it back.
    ~FollowUpRecords();
    FollowUpRecords(const FollowUpRecords&) = delete;
    FollowUpRecords& operator=(const FollowUpRecords&) = delete;

    // Ends the collection: the records go under every record of the command executing now. False
    // when they could not be kept. Where nothing is collected: true.
    bool keep();

private:
    std::unique_ptr<veltro::OldestRecords> m_records;
};

}  // namespace rules_survey_100
