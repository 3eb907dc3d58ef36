#pragma once
// The worker of the full data check (thread type 1): asks each listed object's
// guideline checker for its findings and hands every finding to the
// check-result subject as notification 32793, then posts the end row; a run
// that a checker's exception ends posts an error row instead.

#include <atomic>
#include <list>
#include <string>

#include "framework/kernel/threadbase.h"

namespace brisco {
class CheckResult;
}

namespace veltro {

class DataCheckThread : public ThreadBase {
public:
    static constexpr unsigned THREAD_TYPE = 1;

    DataCheckThread();
    ~DataCheckThread() override;

    unsigned ThreadFunc() override;
    // "データチェックを中止しました。"
    std::string KillThreadMessage() override;

    void set(std::list<unsigned>& ids);
    std::list<unsigned>& get();
    void sendCheckEndMessage(std::string message);
    // The findings of the last run marked as errors ("×") and as warnings ("△").
    unsigned errorCount() const { return m_errors; }
    unsigned warningCount() const { return m_warnings; }

private:
    // The run over the listed objects; answers the end message.
    std::string checkAll();
    void sendFinding(unsigned targetId, const brisco::CheckResult& finding);
    void postEndRow(const std::string& message, const std::string& mark);

    std::list<unsigned> m_ids;
    std::atomic<unsigned> m_errors{0};
    std::atomic<unsigned> m_warnings{0};
};

}  // namespace veltro
