// A conversion file of a guideline-version step, read and applied both ways to
// a report management document.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/fuzzfolder.h"
#include "interfaces/xmlrevise/xwconverter.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "fuzz/fuzzreached.h"

namespace {

// The second file section lacks the Japanese name that the first has, so a rule can meet the same
// parent with and without that child.
const char* const kReport =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<reportdata DTD_version=\"01\">\n"
    "  <基礎情報><報告書フォルダ名>REPORT</報告書フォルダ名></基礎情報>\n"
    "  <報告書ファイル情報><報告書名>一般図</報告書名><報告書ファイル名>REPORT01.PDF</報告書ファイル名>"
    "<報告書ファイル日本語名>一般図</報告書ファイル日本語名></報告書ファイル情報>\n"
    "  <報告書ファイル情報><報告書名>詳細図</報告書名><報告書ファイル名>REPORT02.PDF</報告書ファイル名></報告書ファイル情報>\n"
    "  <その他><受注者説明文>説明</受注者説明文><予備>1</予備></その他>\n"
    "</reportdata>\n";

struct Fixture
{
    FuzzFolder folder;
    std::unique_ptr<XmlDOMDocument<>> document;

    Fixture()
    {
        // The string supplies the byte count that the folder's write needs.
        std::string text(kReport);
        std::string path = folder.write("REPORT.XML", reinterpret_cast<const uint8_t*>(text.data()), text.size());
        document.reset(XmlDocumentFactory::createDocument());
        document->load(path, false);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built on the first input and reused for all later ones, so the report is written and loaded
    // once per process.
    static Fixture fixture;
    XWConverter converter(fixture.folder.write("STEP.TRX", data, size));
    if (!converter.isReady())
        return 0;
    fuzzReaderRan();
    // Going down from the raised document takes the rules over their own output; the conversion
    // below goes down from the unchanged report.
    if (XmlDOMDocument<>* higher = converter.convert(*fixture.document, false))
        converter.convert(*higher, true);
    converter.convert(*fixture.document, true);
    return 0;
}
