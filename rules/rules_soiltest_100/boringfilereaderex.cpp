/*
 * Answers which sample numbers a BED file holds, using the inherited reader. The two public calls
 * work on copies of the boring files: they copy them, load a new document, take the text of the
 * sample-number elements and delete the copies. Errors don't leave these calls as exceptions but
 * come back as false or 0, so a caller can't tell a failure from a file without the number.
 */
#include "rules/rules_soiltest_100/boringfilereaderex.h"

#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"

namespace rules_soiltest_100 {

using namespace brisco;

namespace {

const auto SAMPLE_NUMBER = static_cast<rules_boring_120::SpecialId>(1054);

std::string firstChildText(const XcsXmlNode& element)
{
    // An element's text is held by its first child node; an empty element has no child and gives
    // an empty string.
    const XcsXmlNode child = element.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

}  // namespace

BoringFileReaderEx::BoringFileReaderEx(IPelna* bedFileObject) : BoringFileReader(bedFileObject)
{
    m_version = "2.00";
}

bool BoringFileReaderEx::load()
{
    try {
        return BoringFileReader::load();
    } catch (...) {
        // The copies go before the new exception is thrown, and callers see one exception type
        // whatever load failed with.
        deleteBoringFiles();
        throw PelnaCoreException();
    }
}

bool BoringFileReaderEx::isExist(std::string number)
{
    try {
        newDocument();
        if (!load())
            return false;
        const std::string name = getXmlElementName(SAMPLE_NUMBER);
        if (name.empty())
            return false;
        const XcsXmlNodeList samples = m_document->getDocument().getElementsByTagName(name);
        for (int i = 0; i < samples.getLength(); ++i)
            if (cp932::equalsNoCase(firstChildText(samples.item(i)), number))
                return true;
        return false;
    } catch (...) {
        // load may already have deleted the copies before throwing, so an error from this second
        // deletion is swallowed.
        try {
            deleteBoringFiles();
        } catch (...) {
        }
        return false;
    }
}

bool BoringFileReaderEx::existSampleNumber(std::string number)
{
    try {
        if (!copyBoringFiles())
            return false;
        // The answer is kept until the copies are deleted; if that fails, even a number that was
        // found is answered with false.
        const bool found = isExist(number);
        if (!deleteBoringFiles())
            return false;
        return found;
    } catch (...) {
        return false;
    }
}

unsigned BoringFileReaderEx::getSampleNumberList(std::list<std::string>& numbers)
{
    try {
        if (!copyBoringFiles())
            return 0;
        newDocument();
        if (!load())
            return 0;
        const std::string name = getXmlElementName(SAMPLE_NUMBER);
        if (!name.empty()) {
            const XcsXmlNodeList samples = m_document->getDocument().getElementsByTagName(name);
            for (int i = 0; i < samples.getLength(); ++i)
                numbers.push_back(firstChildText(samples.item(i)));
        }
        // The numbers are already in the list here, so after a failed deletion the caller must go
        // by the returned 0 and not by the list's content.
        if (!deleteBoringFiles())
            return 0;
        return static_cast<unsigned>(numbers.size());
    } catch (...) {
        return 0;
    }
}

}  // namespace rules_soiltest_100
