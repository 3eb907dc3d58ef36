#pragma once
// The summary and document summary properties of one document. Both streams are read (a stream
// the document lacks is made when written); the document summary stream is written back only
// when one of its texts changed.

#include <cstdint>
#include <string>

#include "addins/officeprops/propertyset.h"
#include "addins/officeprops/structuredstorage.h"

namespace officeprops {

extern const FormatId FMTID_SummaryInformation;
extern const FormatId FMTID_DocSummaryInformation;
extern const char* const kSummaryStreamName;
extern const char* const kDocSummaryStreamName;

// 100-nanosecond units since 1601-01-01.
using FileTime = std::uint64_t;

class CSummaryInfo {
public:
    bool loadFromStorage(const StructuredStorage* storage);
    bool saveToStorage(StructuredStorage* storage, std::string& error);

    // Texts are UTF-8 here and, in the stream, UTF-16 where the section's code page says so,
    // else the multi-byte code page 932.
    std::string getTitle() const { return summaryText(2); }
    std::string getSubject() const { return summaryText(3); }
    std::string getAuthor() const { return summaryText(4); }
    std::string getKeywords() const { return summaryText(5); }
    std::string getComments() const { return summaryText(6); }
    std::string getTemplate() const { return summaryText(7); }
    std::string getLastAuthor() const { return summaryText(8); }
    std::string getAppName() const { return summaryText(18); }
    std::string getCategory() const { return docText(2); }
    std::string getManager() const { return docText(14); }
    std::string getCompany() const { return docText(15); }
    FileTime getCreateTime() const { return summaryTime(12); }
    FileTime getLastSaveTime() const { return summaryTime(13); }
    // The creation time as a local date and time text, empty for a zero time.
    std::string getCreateTimeText() const;

    bool setTitle(const std::string& text) { return setSummaryText(2, text); }
    bool setSubject(const std::string& text) { return setSummaryText(3, text); }
    bool setAuthor(const std::string& text) { return setSummaryText(4, text); }
    bool setKeywords(const std::string& text) { return setSummaryText(5, text); }
    bool setComments(const std::string& text) { return setSummaryText(6, text); }
    bool setLastAuthor(const std::string& text) { return setSummaryText(8, text); }
    bool setCategory(const std::string& text) { return setDocText(2, text); }
    bool setManager(const std::string& text) { return setDocText(14, text); }
    bool setCompany(const std::string& text) { return setDocText(15, text); }
    bool setCreateTime(FileTime time) { return setSummaryTime(12, time); }
    bool setLastSaveTime(FileTime time) { return setSummaryTime(13, time); }

    const CPropertySection* summarySection() const { return summary_; }

private:
    std::string summaryText(std::uint32_t id) const;
    std::string docText(std::uint32_t id) const;
    FileTime summaryTime(std::uint32_t id) const;
    bool setSummaryText(std::uint32_t id, const std::string& text);
    bool setSummaryTime(std::uint32_t id, FileTime time);
    // Changes the document summary only where the text differs, so that a document whose
    // company, manager and category stay keeps that stream as it was.
    bool setDocText(std::uint32_t id, const std::string& text);

    CPropertySet summarySet_;
    CPropertySet docSummarySet_;
    CPropertySection* summary_ = nullptr;
    CPropertySection* docSummary_ = nullptr;
    bool docSummaryChanged_ = false;
};

}  // namespace officeprops
