/*
 * Sets up a product in a temporary home and lets a test put in the managers it needs, either one
 * by one or as the group that commands use. The managers are handed to the core and their ids
 * remembered, so that TearDown() can take them out in reverse order before the folder is deleted.
 * A recording subject stands beside the fixture: its filter decides by command id what it takes,
 * and each update it gets is noted in a list that the test owns.
 */
#pragma once
// A product with the framework's managers registered in the core, and the
// user's folders in a temporary place.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/pelnamanager.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/logmanager.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"
#include "testreset/testshared.h"

namespace fwtest {

using pelnatest::PRODUCT;

class KernelFixture : public ::testing::Test {
protected:
    // A derived fixture that overrides this has to call it before it installs a manager.
    void SetUp() override
    {
        // mkdtemp writes the chosen name into this array, so it must be a writable copy and not a
        // pointer to a literal.
        char pattern[] = "/tmp/fwtest-XXXXXX";
        m_home = mkdtemp(pattern);
        // The variables are set before the core is asked for the master folder, so that folders
        // derived from them fall below m_home.
        setenv("XDG_DATA_HOME", (m_home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_home / "config").c_str(), 1);
        brisco::CoreMain::setActiveProductID(PRODUCT);
        std::filesystem::create_directories(masterPath());
    }

    void TearDown() override
    {
        // Newest first, so that no manager outlives one it reaches.
        for (auto it = m_registered.rbegin(); it != m_registered.rend(); ++it)
            brisco::CoreMain::appendManager({PRODUCT, *it}, nullptr);
        // The folder goes last, because managers such as the log keep files in it.
        std::filesystem::remove_all(m_home);
    }

    std::filesystem::path masterPath() const { return brisco::CoreMain::getMasterPath(PRODUCT); }

    // T needs a MANAGER_ID and a constructor that takes product and id. The pointer returned is
    // for use during the test; the fixture does not delete it but has the core drop the manager in
    // TearDown().
    template <typename T>
    T* install()
    {
        auto* manager = new T({PRODUCT, T::MANAGER_ID});
        brisco::CoreMain::appendManager({PRODUCT, T::MANAGER_ID}, manager);
        m_registered.push_back(T::MANAGER_ID);
        return manager;
    }

    // The managers every command run reaches.
    void installCommandManagers()
    {
        utils = install<veltro::CommandUtils>();
        stack = install<veltro::CommandManager>();
        changes = install<veltro::ChangeManager>();
        log = install<veltro::LogManager>();
    }

    // Reads the file anew on each call, so lines written since the last call are included. A
    // missing file gives an empty vector.
    std::vector<std::string> logLines() const
    {
        std::vector<std::string> lines;
        std::ifstream file(masterPath() / "Pelna.log");
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // These four stay null until installCommandManagers() runs; a plain install() returns its
    // manager without setting them.
    veltro::CommandUtils* utils = nullptr;
    veltro::CommandManager* stack = nullptr;
    veltro::ChangeManager* changes = nullptr;
    veltro::LogManager* log = nullptr;

private:
    std::filesystem::path m_home;
    // Ids in order of installation, which TearDown() walks backwards.
    std::vector<unsigned> m_registered;
};

// A subject whose filter takes the command ids it is given and records what
// reached its observers.
class RecordingSubject : public veltro::Subject {
public:
    // The list behind seen is borrowed and must outlive the subject.
    RecordingSubject(std::initializer_list<unsigned> accepted, std::vector<unsigned>* seen)
        : Subject(PRODUCT), m_accepted(accepted), m_seen(seen)
    {
        // Set here and not left to the base constructor, since a virtual call made there would not
        // reach this class's createFilter(). The accepted ids are already in place by now.
        setFilter(createFilter());
    }

    veltro::SubjectFilter* createFilter() override { return new Filter(this); }

    bool accepts(unsigned id) const
    {
        for (unsigned accepted : m_accepted)
            if (accepted == id)
                return true;
        return false;
    }
    void record(unsigned id) { m_seen->push_back(id); }

protected:
    // The id is noted before the base class acts, so a command sent during that update comes later
    // in the list. A null bag is noted as 0.
    bool ObserverUpdate(veltro::CommandParameter* bag) override
    {
        record(bag ? bag->getType().commandId : 0);
        return Subject::ObserverUpdate(bag);
    }

private:
    // Both queries give the same answer and refuse a null bag. Two filters are equal only if they
    // are the same object, even when their subjects accept the same ids.
    class Filter : public veltro::SubjectFilter {
    public:
        explicit Filter(RecordingSubject* subject) : SubjectFilter(subject), m_owner(subject) {}
        bool get(veltro::CommandParameter* bag) override { return isInclude(bag); }
        bool isInclude(veltro::CommandParameter* bag) override
        {
            return bag && m_owner->accepts(bag->getType().commandId);
        }
        bool equals(const veltro::SubjectFilter& other) override { return &other == this; }

    private:
        RecordingSubject* m_owner;
    };

    std::vector<unsigned> m_accepted;
    std::vector<unsigned>* m_seen;
};

}  // namespace fwtest
