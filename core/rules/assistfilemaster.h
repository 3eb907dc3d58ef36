#pragma once
// The project-file master (common master type 11): an in-memory key/value
// table with the path of the current project file and temporary entries.

#include <memory>
#include <string>

#include "core/masters/imaster.h"

namespace brisco {

class AssistFileMaster : public IMaster {
public:
    static const char* const TAG_MASTER;
    static const char* const TAG_EXAMPLE;
    static const char* const TAG_MASTERITEM;
    static const char* const TAG_TARGET;
    static const char* const TAG_DATA;
    static const char* const TAG_DISP;
    static const char* const TAG_CONDITION;

    explicit AssistFileMaster(MASTER_TYPE type);
    ~AssistFileMaster() override;

    using IMaster::load;
    // There is no master file: nothing is written or read.
    bool save() override;
    bool isLoad() const override;
    MasterDocument& getMasterDocument() override;
    virtual bool load(const std::string& path);
    // Builds the master document with its record prototype.
    virtual bool create();

private:
    std::unique_ptr<MasterDocument> m_document;
};

}  // namespace brisco
