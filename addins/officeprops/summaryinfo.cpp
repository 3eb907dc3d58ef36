#include "addins/officeprops/summaryinfo.h"

#include <QString>

#include <cstring>
#include <ctime>

#include "platform/text/cp932.h"

namespace officeprops {

const FormatId FMTID_SummaryInformation = {0xE0, 0x85, 0x9F, 0xF2, 0xF9, 0x4F, 0x68, 0x10,
                                           0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9};
const FormatId FMTID_DocSummaryInformation = {0x02, 0xD5, 0xCD, 0xD5, 0x9C, 0x2E, 0x1B, 0x10,
                                              0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE};
const char* const kSummaryStreamName = "\005SummaryInformation";
const char* const kDocSummaryStreamName = "\005DocumentSummaryInformation";

namespace {

std::string textOf(const CPropertySection* section, std::uint32_t id)
{
    const CProperty* property = section ? section->get(id) : nullptr;
    std::size_t size = 0;
    const std::uint8_t* value = property && property->type() == VT_LPSTR ? property->get(size) : nullptr;
    if (!value)
        return {};
    if (section->holdsUtf16()) {
        std::u16string wide;
        for (std::size_t i = 0; i + 1 < size && (value[i] || value[i + 1]); i += 2)
            wide.push_back(static_cast<char16_t>(value[i] | value[i + 1] << 8));
        return QString::fromStdU16String(wide).toStdString();
    }
    std::string bytes(reinterpret_cast<const char*>(value), strnlen(reinterpret_cast<const char*>(value), size));
    auto utf8 = cp932::toUtf8(bytes);
    return utf8 ? *utf8 : bytes;
}

// A text set in the section's code page; false when that cannot hold it.
bool setTextOf(CPropertySection* section, std::uint32_t id, const std::string& text)
{
    if (!section)
        return false;
    if (section->holdsUtf16())
        return section->set(id, QString::fromStdString(text).toStdU16String(), VT_LPSTR);
    auto bytes = cp932::fromUtf8(text);
    return bytes && section->set(id, *bytes, VT_LPSTR);
}

// The section of a property set stream, read from the storage; a document without the stream
// gets a new set holding the section with the code page its texts are written in.
CPropertySection* sectionOf(const StructuredStorage& storage, const char* streamName, CPropertySet& set,
                            const FormatId& formatId)
{
    const auto* bytes = storage.stream(streamName);
    if (!bytes) {
        set.removeAll();
        CPropertySection& made = set.addSection(formatId);
        const std::uint8_t codePage[2] = {0xA4, 0x03};  // 932
        made.set(1, std::span<const std::uint8_t>(codePage, 2), VT_I2);
        return &made;
    }
    PropertyStream stream(*bytes);
    return set.readFromStream(stream) ? set.getSection(formatId) : nullptr;
}

}  // namespace

bool CSummaryInfo::loadFromStorage(const StructuredStorage* storage)
{
    summary_ = docSummary_ = nullptr;
    docSummaryChanged_ = false;
    if (!storage)
        return false;
    summary_ = sectionOf(*storage, kSummaryStreamName, summarySet_, FMTID_SummaryInformation);
    docSummary_ = sectionOf(*storage, kDocSummaryStreamName, docSummarySet_, FMTID_DocSummaryInformation);
    return summary_ && docSummary_;
}

bool CSummaryInfo::saveToStorage(StructuredStorage* storage, std::string& error)
{
    if (!storage || !summary_)
        return false;
    PropertyStream stream;
    if (!summarySet_.writeToStream(stream)) {
        error = "プロパティを書き込めません。";
        return false;
    }
    PropertyStream docStream;
    if (docSummaryChanged_ && !docSummarySet_.writeToStream(docStream)) {
        error = "プロパティを書き込めません。";
        return false;
    }
    if (!storage->createStream(kSummaryStreamName, stream.bytes()) ||
        (docSummaryChanged_ && !storage->createStream(kDocSummaryStreamName, docStream.bytes()))) {
        error = "ファイルが読み取り専用です。";
        return false;
    }
    return storage->commit(error);
}

std::string CSummaryInfo::summaryText(std::uint32_t id) const { return textOf(summary_, id); }
std::string CSummaryInfo::docText(std::uint32_t id) const { return textOf(docSummary_, id); }

FileTime CSummaryInfo::summaryTime(std::uint32_t id) const
{
    const CProperty* property = summary_ ? summary_->get(id) : nullptr;
    std::size_t size = 0;
    const std::uint8_t* value = property && property->type() == VT_FILETIME ? property->get(size) : nullptr;
    FileTime time = 0;
    for (std::size_t i = 0; value && i < 8 && i < size; ++i)
        time |= FileTime{value[i]} << (8 * i);
    return time;
}

bool CSummaryInfo::setSummaryText(std::uint32_t id, const std::string& text)
{
    return setTextOf(summary_, id, text);
}

bool CSummaryInfo::setDocText(std::uint32_t id, const std::string& text)
{
    if (!docSummary_)
        return false;
    if (docText(id) == text)
        return true;
    docSummaryChanged_ = true;
    return setTextOf(docSummary_, id, text);
}

bool CSummaryInfo::setSummaryTime(std::uint32_t id, FileTime time)
{
    std::uint8_t bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<std::uint8_t>(time >> (8 * i));
    return summary_ && summary_->set(id, std::span<const std::uint8_t>(bytes, 8), VT_FILETIME);
}

std::string CSummaryInfo::getCreateTimeText() const
{
    const FileTime time = getCreateTime();
    if (time == 0)
        return {};
    const std::time_t seconds = static_cast<std::time_t>(time / 10000000 - 11644473600LL);
    std::tm local {};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local);
    return text;
}

}  // namespace officeprops
