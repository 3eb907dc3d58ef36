#pragma once
// The worker of the full data check (thread type 1): asks each listed object's
// guideline checker for its findings and hands every finding to the
// check-result subject as notification 32793, then posts the end row; a run
// that a checker's exception ends posts an error row instead.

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

private:
    // The run over the listed objects; answers the end message.
    std::string checkAll();
    void sendFinding(unsigned targetId, const brisco::CheckResult& finding);
    void postEndRow(const std::string& message, const std::string& mark);

    std::list<unsigned> m_ids;
};

}  // namespace veltro
