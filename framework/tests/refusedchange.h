#pragma once
// A follow-up that refuses, for the tests of what a command does when a command it runs inside
// fails: while a RefusedChange lives, the change notification of one command id throws, as a
// follow-up that refuses does, so that each command of the id fails and is taken back; the first
// `passing` notifications of the id go through (those of an outer command of the same id), and
// after `refusing` refusals the others go through too (the take-back's own commands of the id).

#include <limits>

#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"

namespace fwtest {

class RefusedChange {
public:
    RefusedChange(unsigned productId, unsigned commandId, unsigned passing = 0,
                  unsigned refusing = std::numeric_limits<unsigned>::max())
        : m_changes(brisco::fetchManager<veltro::ChangeManager>(productId, veltro::ChangeManager::MANAGER_ID)),
          m_subject(new Refusing(productId, commandId, passing, refusing, &m_refused))
    {
        m_changes->appendSubject(m_subject);
    }
    ~RefusedChange() { m_changes->removeSubject(m_subject); }
    RefusedChange(const RefusedChange&) = delete;
    RefusedChange& operator=(const RefusedChange&) = delete;

    // How many changes of the id were refused.
    unsigned refused() const { return m_refused; }

private:
    class Refusing : public veltro::Subject {
    public:
        Refusing(unsigned productId, unsigned commandId, unsigned passing, unsigned refusing, unsigned* refused)
            : Subject(productId), m_commandId(commandId), m_passing(passing), m_refusing(refusing), m_refused(refused)
        {
            setFilter(createFilter());
        }
        veltro::SubjectFilter* createFilter() override { return new Everything(this); }
        bool update(veltro::CommandParameter* bag) override
        {
            if (!bag || bag->getType().commandId != m_commandId)
                return false;
            if (m_passing > 0) {
                --m_passing;
                return false;
            }
            if (*m_refused >= m_refusing)
                return false;
            ++*m_refused;
            throw brisco::PelnaCoreException();
        }

    private:
        unsigned m_commandId;
        unsigned m_passing;
        unsigned m_refusing;
        unsigned* m_refused;
    };

    class Everything : public veltro::SubjectFilter {
    public:
        explicit Everything(veltro::Subject* subject) : SubjectFilter(subject) {}
        bool get(veltro::CommandParameter* bag) override { return isInclude(bag); }
        bool isInclude(veltro::CommandParameter* bag) override { return bag != nullptr; }
        bool equals(const veltro::SubjectFilter& other) override { return &other == this; }
    };

    veltro::ChangeManager* m_changes;
    unsigned m_refused = 0;
    Refusing* m_subject;
};

}  // namespace fwtest
