#pragma once
// The model of one preview window: the file shown, for a management XML file
// also its style sheet and DTD copies, and the object. The filter binds the
// subject to the object of the first preview notification that reaches it and
// then passes the window's own commands for that object only.

#include <string>

#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"

namespace brisco {
class IPelna;
class SchemaVersions;
}  // namespace brisco

namespace veltro {

class FilePreViewSubject : public Subject {
public:
    explicit FilePreViewSubject(unsigned productId);

    SubjectFilter* createFilter() override;
    // Not owned.
    virtual bool setSchemaMaster(brisco::SchemaVersions* schema);
    virtual brisco::SchemaVersions* getSchemaMaster();
    // Not owned.
    virtual bool setIPelna(brisco::IPelna* object);
    virtual brisco::IPelna* getIPelna();

    void setFilePath(std::string path) { m_filePath = std::move(path); }
    void setXSLPath(std::string path) { m_xslPath = std::move(path); }
    void setDTDPath(std::string path) { m_dtdPath = std::move(path); }
    std::string getFilePath() const { return m_filePath; }
    std::string getXSLPath() const { return m_xslPath; }
    std::string getDTDPath() const { return m_dtdPath; }

private:
    std::string m_filePath;
    std::string m_xslPath;
    std::string m_dtdPath;
    brisco::SchemaVersions* m_schema = nullptr;
    brisco::IPelna* m_object = nullptr;
};

class FilePreViewSubjectFilter : public SubjectFilter {
public:
    explicit FilePreViewSubjectFilter(FilePreViewSubject* subject) : SubjectFilter(subject) {}

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter* bag) override;
    bool equals(const SubjectFilter&) override { return true; }
};

}  // namespace veltro
