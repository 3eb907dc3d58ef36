#include "framework/kernel/changemanager.h"

#include <algorithm>

#include "framework/kernel/subject.h"

namespace veltro {

ChangeManager::ChangeManager(brisco::MANAGER_TYPE type) : PelnaManager(type) {}

ChangeManager::~ChangeManager()
{
    deleteData();
}

bool ChangeManager::change(CommandParameter* bag)
{
    bool taken = false;
    // A subject's update may register or remove subjects; walk a copy.
    const std::list<Subject*> subjects = m_subjects;
    for (Subject* subject : subjects) {
        if (std::find(m_subjects.begin(), m_subjects.end(), subject) == m_subjects.end())
            continue;
        if (subject->update(bag))
            taken = true;
    }
    return taken;
}

bool ChangeManager::appendSubject(Subject* subject)
{
    if (std::find(m_subjects.begin(), m_subjects.end(), subject) != m_subjects.end())
        return false;
    m_subjects.push_back(subject);
    return true;
}

bool ChangeManager::removeSubject(Subject* subject)
{
    auto it = std::find(m_subjects.begin(), m_subjects.end(), subject);
    if (it == m_subjects.end())
        return false;
    m_subjects.erase(it);
    if (m_activeSubject == subject)
        m_activeSubject = nullptr;
    delete subject;
    return true;
}

void ChangeManager::setActiveSubject(Subject* subject)
{
    m_activeSubject = subject;
}

Subject* ChangeManager::getActiveSubject()
{
    return m_activeSubject;
}

void ChangeManager::changeAll()
{
    change(nullptr);
}

bool ChangeManager::deleteData()
{
    try {
        while (!m_subjects.empty()) {
            Subject* subject = m_subjects.front();
            m_subjects.pop_front();
            delete subject;
        }
        m_activeSubject = nullptr;
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace veltro
