#pragma once
// What the fuzz targets of the boring checks share: one temporary home per process with the test
// product's masters, and a caller's checker that only collects findings.

#include <cstdlib>
#include <string>

#include "core/rules/idatachecker.h"
#include "core/runtime/coremain.h"
#include "fuzz/fuzzfolder.h"
#include "rules/borecheck/tests/boremasters.h"

namespace borefuzz {

class Collector : public brisco::IDataChecker {
public:
    Collector() : IDataChecker(nullptr) {}
    bool checkData() override { return false; }
    bool checkNextData() override { return false; }
    KeyMap& getSerialMap(unsigned) override { return m_none; }
    KeyMap& getFileMap(unsigned) override { return m_none; }
    KeyMap& getFileNameMap(unsigned) override { return m_none; }

private:
    KeyMap m_none;
};

struct Home {
    FuzzFolder folder;
    boretest::Product product;

    Home()
    {
        ::setenv("XDG_DATA_HOME", (folder.path() + "/data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder.path() + "/config").c_str(), 1);
        ::setenv("TMPDIR", (folder.path() + "/tmp").c_str(), 1);
        FuzzFolder::writeFile(folder.path() + "/tmp/.keep", nullptr, 0);
        const std::string masters = brisco::CoreMain::getMasterPath(boretest::PRODUCT);
        boretest::writeMasters(masters);
        product = boretest::startProduct(masters);
    }

    std::string file(const std::string& name) const { return folder.path() + "/files/" + name; }
};

}  // namespace borefuzz
