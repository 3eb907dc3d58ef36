#pragma once
// Reads the summary properties of one document and writes the edited values and times back.

#include <array>
#include <memory>
#include <string>

#include "addins/officeprops/summaryinfo.h"

namespace officeprops {

// Shown in the text fields of a document whose properties cannot be read; as the author,
// it means that no property texts are written.
extern const char* const kUnavailableText;
// The field names of the texts of PropertyValues, as the dialog labels them.
extern const char* const kTextNames[11];

struct PropertyValues {
    // 0 author, 1 company, 2 last author, 3 and 4 empty, 5 manager, 6 title, 7 subject,
    // 8 comments, 9 category, 10 keywords.
    std::array<std::string, 11> texts;
    int createHour = 0, createDay = 0, createYear = 0, createSecond = 0, createMinute = 0, createMonth = 0;
    int lastSecond = 0, lastMinute = 0, lastHour = 0, lastDay = 0, lastMonth = 0, lastYear = 0;
    std::string path;
};

class CPropertyEditer {
public:
    virtual ~CPropertyEditer() = default;

    void setTarget(const std::string& path, CSummaryInfo* summary);
    // The document's storage with the summary object loaded from it; null when the file is
    // no structured storage or its property sets cannot be read (`error` then says why, and
    // is empty for a file that simply is no storage).
    std::unique_ptr<StructuredStorage> openStorage(std::string& error);
    bool readProperties(std::string& error);
    // False when the document cannot be written, or a text holds a character that CP932 cannot
    // encode (the file is then left as it was); `error` says why. A file that is no structured
    // storage gets only its file times.
    bool writeProperties(const PropertyValues& values, std::string& error);
    void setFileTimes(const std::string& path);

    // The extension of the file name part of a path, upper case ("DOC" for /A.B/X.doc).
    static std::string extensionOf(const std::string& path);
    // Whether the volume of a path keeps UTC times (every native file system here; not FAT).
    static bool volumeKeepsUtc(const std::string& path);
    // A calendar time as a file time, taken as local time (toUtc) or as it stands.
    static FileTime fileTimeOf(int year, int month, int day, int hour, int minute, int second, bool toUtc);

private:
    std::string path_;
    CSummaryInfo* summary_ = nullptr;
    FileTime createTime_ = 0, lastSaveTime_ = 0;
};

class CUtilFileInfo {
public:
    virtual ~CUtilFileInfo() = default;

    bool read(const std::string& path);
    bool readOnly() const { return readOnly_; }
    // Linux keeps no settable creation time: a document's own creation time stands for it.
    void useCreationTime(FileTime time);
    const std::string& getModifiedText() const { return modifiedText_; }
    const std::string& getCreatedText() const { return createdText_; }
    // Year, month, day, hour, minute, second, without leading zeros.
    const std::array<std::string, 6>& created() const { return created_; }
    const std::array<std::string, 6>& modified() const { return modified_; }

private:
    bool readOnly_ = false;
    std::array<std::string, 6> created_, modified_;
    std::string createdText_, modifiedText_;
};

}  // namespace officeprops
