// The shipped conversion files: one for every neighbouring pair of versions of each schema; each step
// turns a new record of the one version into a new record of the other, carries every value into
// its element of the other version, and turns a valid management file into a valid one both ways.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "../masterset.h"
#include "core/masters/imaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlrevise/xwconverter.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "testreset/testshared.h"

using namespace brisco;
namespace fs = std::filesystem;

namespace {

using pelnatest::PRODUCT;

// `schema` is the number used to fetch the schema master and to pick sections; `kind` is the
// folder name and file-name prefix. The version strings serve both as lookup keys and as parts of
// the conversion file's name, so their spelling matters: "1.0" and "1.00" are different here.
struct Step {
    unsigned schema;
    const char* kind;
    const char* lower;
    const char* higher;
};

// Steps whose management file converts as one document. A row added here runs all three
// ShippedConversion tests, so it needs a .TRX file, an example file for both versions and a
// matching case in sectionsOf.
const Step kSteps[] = {
    {1, "INDEX", "1.0", "2.0"},
    {1, "INDEX", "2.0", "3.0"},
    {2, "REPORT", "1.0", "1.1"},
    {2, "REPORT", "1.1", "2.0"},
    {2, "REPORT", "2.0", "3.0"},
    {3, "DRAWING", "1.0", "1.1"},
    {3, "DRAWING", "1.1", "2.0"},
    {3, "DRAWING", "2.0", "3.0"},
};

// Steps of management files whose records are sections of their own (SURVEY.XML's areas and each
// kind's survey information; BORING.XML's borings, logs and drawings; the soil tests' folders and
// sheets, the core photos, the other files): each record converts, not the file as one document.
const Step kRecordSteps[] = {
    {5, "SURVEY", "1.0", "1.1"},
    {6, "BORING", "1.30", "1.40"},
    {6, "BORING", "1.40", "1.50"},
    {8, "CPIC", "1.00", "1.10"},
    {9, "GTST", "1.00", "1.10"},
    {9, "GTST", "1.10", "1.20"},
    {11, "OTHR", "1.00", "1.01"},
    {11, "OTHR", "1.01", "1.10"},
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Step. Without it a failing test would show the parameter as raw bytes.
void PrintTo(const Step& step, std::ostream* out)
{
    *out << step.kind << " " << step.lower << "-" << step.higher;
}

std::string stepName(const ::testing::TestParamInfo<Step>& info)
{
    std::string name = std::string(info.param.kind) + info.param.lower + "_" + info.param.higher;
    for (char& c : name)
        if (c == '.')
            c = '0';
    return name;
}

// INDEX 1.0 to 2.0 gives INDEX/INDEX1.0_2.0.TRX below the schema folder. One file serves both
// directions; the caller chooses the direction when it calls convert.
fs::path conversionFile(const Step& step)
{
    return mastertest::schemaFolder() / step.kind /
           (std::string(step.kind) + step.lower + "_" + step.higher + ".TRX");
}

// Drops the dots, then brings the result to four characters: "1.0" becomes "V10" and is padded to
// "V100", while "1.30" is already "V130". The resize would also cut a longer result, so versions
// with more than three digits don't fit this scheme.
std::string versionFolder(const std::string& version)
{
    std::string folder = "V";
    for (char c : version)
        if (c != '.')
            folder += c;
    // "1.0" and "1.30" alike: three digits after the V
    folder.resize(4, '0');
    return folder;
}

// Elements, their texts and their attributes, in document order.
std::string outline(const XcsXmlNode& node)
{
    // Builds a flat string so that two documents can be compared with one EXPECT_EQ and a readable
    // difference. The node passed in isn't written itself, so callers pass the document to have
    // the root element included. `<a><b>x</b></a>` gives "<a><b>x</></>".
    std::string out;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // For a text node getValue is its text, for an element it is the tag name; the helpers
        // below rely on the same distinction. Other node types, such as comments, are skipped and
        // can't make two outlines differ.
        if (child.getNodeType() == XcsXmlNode::TEXT_NODE) {
            out += child.getValue();
        } else if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE) {
            out += "<" + child.getValue();
            // The version attribute is the one attribute compared, so a conversion that moves the
            // elements correctly but leaves the old DTD_version still fails.
            if (child.hasAttribute("DTD_version"))
                out += " DTD_version=" + child.getAttribute("DTD_version");
            out += ">" + outline(child) + "</>";
        }
    }
    return out;
}

// A new record of a section as the core builds it for the version.
std::unique_ptr<XmlDOMDocument<>> newRecord(SchemaMasterManager& schemas, unsigned schema, const std::string& v,
                                            unsigned section)
{
    // An unknown schema and an unknown version both end as a null master. EXPECT_NE is used
    // because ASSERT macros can't return from a function with a result; the failure is recorded
    // here and the null return lets the caller's ASSERT stop the test.
    SchemaVersions* set = schemas.getSchema(schema);
    SchemaMaster* master = set ? set->getSchemaVersion(v) : nullptr;
    EXPECT_NE(master, nullptr) << v;
    std::unique_ptr<XmlDOMDocument<>> document(XmlDocumentFactory::createDocument());
    if (master == nullptr || !PelnaXmlData::createSectionXml(*master, section, document.get()))
        return nullptr;
    return document;
}

// The sections whose records each schema's steps convert.
std::vector<unsigned> sectionsOf(unsigned schema)
{
    // Both versions of a step must be able to build a record for each section listed, because the
    // tests create the lower and the higher record from the same number. Schema 3 is handled by
    // the default branch, so a new schema id without a case of its own would silently get the
    // drawing sections.
    switch (schema) {
    case 1:
        return {1001};
    case 2:
        return {2001, 2003, 2005};
    case 5:
        // An area, and the survey-info records of the levelling and topographic kinds.
        return {6003, 6022, 6037};
    case 6:
        return {5001, 5005, 5007, 5009};
    case 8:
        return {5026, 5011};
    case 9:
        return {5014, 5018, 5019, 5016};
    case 11:
        return {5023, 5025};
    default:
        return {3001, 3003};
    }
}

// A temporary folder that lives as long as the object. Copying is disabled because two owners
// would both remove the same folder.
class ConversionFolder {
public:
    ConversionFolder()
    {
        // mkdtemp writes the unique name over the six X characters in place, so it needs a
        // writable buffer, and the path may be stored only after the call has succeeded.
        std::string pattern = (fs::temp_directory_path() / "conversiontest-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~ConversionFolder() { fs::remove_all(m_path); }
    ConversionFolder(const ConversionFolder&) = delete;
    ConversionFolder& operator=(const ConversionFolder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Fixture for one conversion step. It holds the schema masters from which new records are built
// and offers the comparison shared with ShippedRecordConversion.
class ShippedConversion : public ::testing::TestWithParam<Step> {
protected:
    // Runs before each test, so no test sees masters used by another. The masters must be loaded
    // before record() is called; a failed assertion here keeps the test body from running.
    void SetUp() override
    {
        m_schemas = std::make_unique<SchemaMasterManager>(MANAGER_TYPE{PRODUCT, 4});
        ASSERT_TRUE(m_schemas->setMasterType(1, mastertest::schemaFolder().string()));
    }

    std::unique_ptr<XmlDOMDocument<>> record(const std::string& v, unsigned section)
    {
        return newRecord(*m_schemas, GetParam().schema, v, section);
    }

    // The shipped example of the version, loaded beside its DTD.
    std::unique_ptr<XmlDOMDocument<>> example(const std::string& v, const ConversionFolder& folder)
    {
        // The version must exist in the schema folder, since the result of findVersion is
        // dereferenced unchecked, and its header must hold XMLNAME and NAME, since `at` throws for
        // a missing key.
        const mastertest::SchemaVersion found = *mastertest::findVersion(mastertest::schemaVersions(GetParam().kind), v);
        const std::string xml = found.header.at("XMLNAME");
        // One test loads the examples of both versions into the same folder. Overwriting keeps the
        // second copy from throwing when both versions use the same DTD file name.
        fs::copy_file(found.path / found.header.at("NAME"), folder.path() / found.header.at("NAME"),
                      fs::copy_options::overwrite_existing);
        // Without its document type, as the records and section documents are: a DTD's fixed
        // attribute would come back whatever the converter removed.
        std::ifstream in(mastertest::masterRoot() / "tests" / "examples" / GetParam().kind / versionFolder(v) / xml,
                         std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration. The file is read as bytes, so its encoding still agrees with its
        // XML declaration when it is written back.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The cut runs from "<!DOCTYPE" through the first '>' after it. That covers a plain
        // external reference; an example with an internal subset would be cut too early.
        const std::size_t doctype = text.find("<!DOCTYPE");
        if (doctype != std::string::npos)
            text.erase(doctype, text.find('>', doctype) + 1 - doctype);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before load opens it.
        std::ofstream(folder.path() / ("example" + xml), std::ios::binary | std::ios::trunc) << text;
        std::unique_ptr<XmlDOMDocument<>> document(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(document->load((folder.path() / ("example" + xml)).string(), false));
        return document;
    }

    // xmllint's verdict on the document saved with the version's DTD.
    int validate(XmlDOMDocument<>& document, const std::string& v, std::string* out)
    {
        // Changes the document it is given: working elements are removed and the document type is
        // replaced. Compare or convert the document before calling this, not afterwards.
        const mastertest::SchemaVersion found = *mastertest::findVersion(mastertest::schemaVersions(GetParam().kind), v);
        // A folder of its own for each call, so the one DTD beside the saved file is that of the
        // version being checked.
        ConversionFolder folder;
        fs::copy_file(found.path / found.header.at("NAME"), folder.path() / found.header.at("NAME"));
        const fs::path file = folder.path() / found.header.at("XMLNAME");
        // what only the project keeps goes, as the writers leave it out of the delivered file
        for (const char* working : {"工種", "追加対象工種-名称", "追加図面種類-名称"}) {
            XcsXmlNodeList kept = document.getDocument().getElementsByTagName(working);
            // Goes from the last match to the first, because a DOM tag list follows the tree:
            // removing an element shifts the later ones down, and a forward loop would skip every
            // second match.
            for (int i = kept.getLength() - 1; i >= 0; --i)
                kept.item(i).getParentNode().removeChild(kept.item(i));
        }
        // The document type names the DTD by file name alone, so xmllint looks for it beside the
        // XML file. This is why both are put into the same folder.
        document.setDocType(found.header.at("NAME"), false);
        // A failed save answers -1, which differs from the 0 the test expects and so fails it
        // without running xmllint.
        if (!document.save(file.string(), true))
            return -1;
        return mastertest::xmllint({"--noout", "--valid", file.string()}, out);
    }

    std::vector<unsigned> sections() const { return sectionsOf(GetParam().schema); }

    // Each section's new record of the lower version converts to the higher's new record, and back.
    void expectNewRecordsConvert()
    {
        // One converter handles all sections in both directions, so the test also shows that an
        // earlier conversion doesn't disturb a later one. An ASSERT that fails here leaves this
        // helper and the remaining sections go unchecked.
        XWConverter converter(conversionFile(GetParam()).string());
        ASSERT_TRUE(converter.isReady());
        for (unsigned section : sections()) {
            auto lower = record(GetParam().lower, section);
            auto higher = record(GetParam().higher, section);
            ASSERT_TRUE(lower && higher) << section;
            // The second argument of convert is the direction: false goes to the higher version,
            // true to the lower.
            XmlDOMDocument<>* up = converter.convert(*lower, false);
            ASSERT_NE(up, nullptr);
            EXPECT_EQ(outline(up->getDocument()), outline(higher->getDocument())) << "up, section " << section;
            // Starts from the freshly built higher record and not from `up`, so each direction is
            // judged by itself and a mistake going up can't be hidden or repeated by the way down.
            XmlDOMDocument<>* down = converter.convert(*higher, true);
            ASSERT_NE(down, nullptr);
            EXPECT_EQ(outline(down->getDocument()), outline(lower->getDocument())) << "down, section " << section;
        }
    }

    std::unique_ptr<SchemaMasterManager> m_schemas;
};

TEST_P(ShippedConversion, theStepHasAFileTheConverterCanUse)
{
    XWConverter converter(conversionFile(GetParam()).string());
    EXPECT_TRUE(converter.isReady()) << conversionFile(GetParam());
}

TEST_P(ShippedConversion, aNewRecordOfOneVersionBecomesANewRecordOfTheOther)
{
    expectNewRecordsConvert();
}

// Works on a filled example instead of an empty record, so it can catch wrong element order,
// leftover elements or missing required ones, which the target version's DTD rejects.
TEST_P(ShippedConversion, aValidFileOfOneVersionBecomesAValidFileOfTheOther)
{
    XWConverter converter(conversionFile(GetParam()).string());
    ASSERT_TRUE(converter.isReady());
    ConversionFolder folder;
    for (const bool toLower : {false, true}) {
        const std::string from = toLower ? GetParam().higher : GetParam().lower;
        const std::string to = toLower ? GetParam().lower : GetParam().higher;
        // Loaded anew for each direction, so the second pass converts a shipped example and not
        // the result of the first.
        auto document = example(from, folder);
        ASSERT_TRUE(document);
        XmlDOMDocument<>* converted = converter.convert(*document, toLower);
        ASSERT_NE(converted, nullptr);
        std::string out;
        EXPECT_EQ(validate(*converted, to, &out), 0) << from << " -> " << to << "\n" << out;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ShippedConversion, ::testing::ValuesIn(kSteps), stepName);

// The derived fixture exists to give the record steps a suite of their own. Tests defined with
// TEST_P belong to the suite they name, so these steps run the new-record comparison but not the
// whole-file validation, which needs a complete management file.
class ShippedRecordConversion : public ShippedConversion {};

TEST_P(ShippedRecordConversion, aNewRecordOfOneVersionBecomesANewRecordOfTheOther)
{
    expectNewRecordsConvert();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, ShippedRecordConversion, ::testing::ValuesIn(kRecordSteps), stepName);

// Where each value of a record of the lower version is found in the higher one: element paths
// below the root, "name[n]" for the n-th (from 0) of a repeated element.
struct Mapping {
    Step step;
    std::string lowerPath;
    std::string higherPath;
};

void PrintTo(const Mapping& m, std::ostream* out)
{
    *out << m.step.kind << " " << m.step.lower << "-" << m.step.higher << " " << m.lowerPath;
}

// Walks the path one name at a time from the children of `root`. A name without a match gives a
// null node, which ends the loop and is returned; an empty path gives `root` itself.
XcsXmlNode find(const XcsXmlNode& root, const std::string& path)
{
    XcsXmlNode at = root;
    std::size_t begin = 0;
    while (!at.isNull() && begin < path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        std::string name = path.substr(begin, end - begin);
        int index = 0;
        if (const std::size_t open = name.find('['); open != std::string::npos) {
            // stoi stops at the closing bracket, so "図面情報[1]" gives index 1, and the resize leaves
            // "図面情報" for the comparison.
            index = std::stoi(name.substr(open + 1));
            name.resize(open);
        }
        XcsXmlNode next;
        for (XcsXmlNode child = at.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            // The index counts down only on elements of the right name, because && evaluates it
            // last. For "図面情報[1]" the first match sees 1 and leaves 0, and the second sees 0 and
            // is taken. Putting the index test earlier would count other siblings too.
            if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name && index-- == 0) {
                next = child;
                break;
            }
        }
        at = next;
        // Steps over the slash. After the last name this lies beyond the end of the path, and the
        // loop stops.
        begin = end + 1;
    }
    return at;
}

// Reads the first child alone. A null node, an empty element and a missing one all give an empty
// string, so callers that must tell these apart have to check first.
std::string text(const XcsXmlNode& element)
{
    return element.isNull() || element.getFirstChild().isNull() ? std::string() : element.getFirstChild().getValue();
}

class ShippedConversionMapping : public ::testing::TestWithParam<Mapping> {};

// A document of the lower version whose element at lowerPath holds a value of its own, converted
// up: the value stands at higherPath, and it comes back to lowerPath going down.
TEST_P(ShippedConversionMapping, theValueArrivesInItsNewElementAndComesBack)
{
    const Mapping& m = GetParam();
    XWConverter converter(conversionFile(m.step).string());
    ASSERT_TRUE(converter.isReady());
    std::unique_ptr<XmlDOMDocument<>> document(XmlDocumentFactory::createDocument());
    // The two repeated address pairs and route pairs of the index, the other elements once.
    const std::string indexLower =
        "<gyomudata DTD_version=\"1.0\"><業務件名等><業務実績システム登録番号>R1</業務実績システム登録番号>"
        "<設計書コード>C1</設計書コード><業務名称>N1</業務名称><住所コード>A1</住所コード><住所コード>A2</住所コード>"
        "<住所>B1</住所><住所>B2</住所><履行期間-着手>S1</履行期間-着手></業務件名等>"
        "<場所情報><対象水系路線コード>W1</対象水系路線コード><対象水系路線コード>W2</対象水系路線コード>"
        "<対象水系路線名>M1</対象水系路線名><対象水系路線名>M2</対象水系路線名>"
        "<境界座標情報><西側境界座標経度>E1</西側境界座標経度></境界座標情報></場所情報>"
        "<業務情報><業務キーワード>K1</業務キーワード><業務キーワード>K2</業務キーワード></業務情報>"
        "<ソフトメーカ用TAG>T1</ソフトメーカ用TAG></gyomudata>";
    // Used for all three report steps. Repeated elements and neighbouring fields hold different
    // values (T1 and T2, N1 and S1), so a value that lands in the wrong place can't pass for the
    // right one.
    const std::string reportLower =
        "<reportdata><基礎情報><報告書フォルダ名>REPORT</報告書フォルダ名></基礎情報>"
        "<ソフトウェア情報><ソフトウェア名>P1</ソフトウェア名><ソフトメーカ用TAG>T1</ソフトメーカ用TAG>"
        "<ソフトメーカ用TAG>T2</ソフトメーカ用TAG></ソフトウェア情報>"
        "<報告書ファイル情報><報告書名>N1</報告書名><報告書副題>S1</報告書副題><報告書ファイル名>REPORT01.PDF"
        "</報告書ファイル名><報告書ファイル作成ソフトウェア名>W1</報告書ファイル作成ソフトウェア名>"
        "<報告書オリジナルファイル情報><報告書オリジナルファイル名>O1</報告書オリジナルファイル名>"
        "</報告書オリジナルファイル情報><その他><受注者説明文>D1</受注者説明文><予備>Y1</予備></その他>"
        "</報告書ファイル情報></reportdata>";
    // Two 図面情報 records, the second with fewer fields, so the rows with index 1 show that values
    // stay with their own record.
    const std::string drawingLower =
        "<drawingdata DTD_version=\"1.0\"><基礎情報><図面フォルダ名>DRAWING</図面フォルダ名>"
        "<適用要領基準>土木200108-01</適用要領基準></基礎情報>"
        "<ソフトウェア情報><ソフトウェア名>P1</ソフトウェア名><ソフトメーカ用TAG>T1</ソフトメーカ用TAG></ソフトウェア情報>"
        "<図面情報><図面名>N1</図面名><図面ファイル名>D0PL001Z.P21</図面ファイル名><作成者名>A1</作成者名>"
        "<図面ファイル作成ソフトウェア名>W1</図面ファイル作成ソフトウェア名><縮尺>1:500</縮尺><図面番号>1</図面番号>"
        "<その他><受注者説明文>D1</受注者説明文><予備>Y1</予備></その他></図面情報>"
        "<図面情報><図面名>N2</図面名><図面ファイル名>D0PL002Z.P21</図面ファイル名><図面番号>2</図面番号>"
        "<その他><予備>Y2</予備></その他></図面情報></drawingdata>";
    // Input for the step from 2.0: it has the 基準点情報 group that the kDrawing2 rows look up, which
    // the earlier drawing sample lacks.
    const std::string drawing2Lower =
        "<drawingdata DTD_version=\"02\"><ソフトウェア情報><ソフトウェア名>P1</ソフトウェア名>"
        "<ソフトメーカ用TAG>T1</ソフトメーカ用TAG></ソフトウェア情報>"
        "<図面情報><図面名>N1</図面名><図面ファイル名>D0PL001Z.P21</図面ファイル名>"
        "<図面ファイル作成ソフトウェア名>W1</図面ファイル作成ソフトウェア名><図面番号>1</図面番号>"
        "<基準点情報><測地系>01</測地系><平面直角座標><基準点情報平面直角座標系番号>06</基準点情報平面直角座標系番号>"
        "</平面直角座標></基準点情報><その他><受注者説明文>D1</受注者説明文><予備>Y1</予備></その他></図面情報>"
        "</drawingdata>";
    ConversionFolder folder;
    const fs::path file = folder.path() / "lower.xml";
    {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        // Chosen by schema first, then for drawings by the lower version: 1.0 and 1.1 share
        // drawingLower, and 2.0 takes drawing2Lower. `lower` is wrapped in std::string because
        // comparing the plain pointers would compare addresses.
        const std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
                                 (m.step.schema == 1   ? indexLower
                                  : m.step.schema == 2 ? reportLower
                                  : std::string(m.step.lower) == "2.0" ? drawing2Lower
                                                                      : drawingLower);
        std::fwrite(body.data(), 1, body.size(), out);
        std::fclose(out);
    }
    ASSERT_TRUE(document->load(file.string(), false));
    // The expected value is read from the sample, so the table holds paths only. The check for an
    // empty value matters: with a mistyped lowerPath and higherPath both sides would be empty and
    // the comparisons below would pass.
    const std::string value = text(find(document->getDocument().getDocumentElement(), m.lowerPath));
    ASSERT_FALSE(value.empty()) << m.lowerPath;
    XmlDOMDocument<>* up = converter.convert(*document, false);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(text(find(up->getDocument().getDocumentElement(), m.higherPath)), value) << m.higherPath;
    // Feeds the converted document back in, so this is a true round trip: a value lost on the way
    // up can't reappear at lowerPath.
    XmlDOMDocument<>* down = converter.convert(*up, true);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(text(find(down->getDocument().getDocumentElement(), m.lowerPath)), value) << m.lowerPath;
}

const Step kIndex1{1, "INDEX", "1.0", "2.0"};
const Step kIndex2{1, "INDEX", "2.0", "3.0"};
const Step kReport1{2, "REPORT", "1.0", "1.1"};
const Step kReport11{2, "REPORT", "1.1", "2.0"};
const Step kReport2{2, "REPORT", "2.0", "3.0"};
const Step kDrawing1{3, "DRAWING", "1.0", "1.1"};
const Step kDrawing11{3, "DRAWING", "1.1", "2.0"};
const Step kDrawing2{3, "DRAWING", "2.0", "3.0"};

// Each row becomes a test of its own, and both paths must suit the sample chosen for the row's
// step. Rows with [1] check how repeated elements pair up: from INDEX 2.0 to 3.0 the second 住所コード
// and the second 住所 must both arrive in the second 住所情報, not in the first.
const Mapping kMappings[] = {
    {kIndex1, "業務件名等/業務実績システム登録番号", "業務件名等/業務実績システム登録番号"},
    {kIndex1, "業務件名等/住所コード[1]", "業務件名等/住所コード[1]"},
    {kIndex1, "業務情報/業務キーワード[1]", "業務情報/業務キーワード[1]"},
    {kIndex2, "業務件名等/設計書コード", "業務件名等/設計書コード"},
    {kIndex2, "業務件名等/住所コード[0]", "業務件名等/住所情報[0]/住所コード"},
    {kIndex2, "業務件名等/住所コード[1]", "業務件名等/住所情報[1]/住所コード"},
    {kIndex2, "業務件名等/住所[0]", "業務件名等/住所情報[0]/住所"},
    {kIndex2, "業務件名等/住所[1]", "業務件名等/住所情報[1]/住所"},
    {kIndex2, "業務件名等/履行期間-着手", "業務件名等/履行期間-着手"},
    {kIndex2, "場所情報/対象水系路線コード[0]", "場所情報/水系-路線情報[0]/対象水系路線コード"},
    {kIndex2, "場所情報/対象水系路線コード[1]", "場所情報/水系-路線情報[1]/対象水系路線コード"},
    {kIndex2, "場所情報/対象水系路線名[1]", "場所情報/水系-路線情報[1]/対象水系路線名"},
    {kIndex2, "場所情報/境界座標情報/西側境界座標経度", "場所情報/境界座標情報/西側境界座標経度"},
    {kIndex2, "ソフトメーカ用TAG", "ソフトメーカ用TAG"},
    {kReport1, "基礎情報/報告書フォルダ名", "基礎情報/報告書フォルダ名"},
    {kReport1, "報告書ファイル情報/報告書副題", "報告書ファイル情報/報告書副題"},
    {kReport11, "ソフトウェア情報/ソフトウェア名", "ソフトウェア情報/ソフトウェア名"},
    {kReport11, "報告書ファイル情報/報告書名", "報告書ファイル情報/報告書名"},
    {kReport11, "報告書ファイル情報/その他/予備", "報告書ファイル情報/その他/予備"},
    {kReport2, "ソフトウェア情報/ソフトメーカ用TAG[0]", "ソフトメーカ用TAG[0]"},
    {kReport2, "ソフトウェア情報/ソフトメーカ用TAG[1]", "ソフトメーカ用TAG[1]"},
    {kReport2, "報告書ファイル情報/報告書ファイル作成ソフトウェア名", "報告書ファイル情報/報告書ファイル作成ソフトウェア名"},
    {kReport2, "報告書ファイル情報/報告書オリジナルファイル情報/報告書オリジナルファイル名",
     "報告書ファイル情報/報告書オリジナルファイル情報/報告書オリジナルファイル名"},
    {kReport2, "報告書ファイル情報/その他/受注者説明文", "報告書ファイル情報/その他/受注者説明文"},
    {kDrawing1, "基礎情報/図面フォルダ名", "基礎情報/図面フォルダ名"},
    {kDrawing1, "ソフトウェア情報/ソフトメーカ用TAG", "ソフトウェア情報/ソフトメーカ用TAG"},
    {kDrawing1, "図面情報[1]/図面ファイル名", "図面情報[1]/図面ファイル名"},
    {kDrawing1, "図面情報[0]/その他/受注者説明文", "図面情報[0]/その他/受注者説明文"},
    {kDrawing11, "ソフトウェア情報/ソフトウェア名", "ソフトウェア情報/ソフトウェア名"},
    {kDrawing11, "ソフトウェア情報/ソフトメーカ用TAG", "ソフトウェア情報/ソフトメーカ用TAG"},
    {kDrawing11, "図面情報[0]/図面名", "図面情報[0]/図面名"},
    {kDrawing11, "図面情報[0]/作成者名", "図面情報[0]/作成者名"},
    {kDrawing11, "図面情報[0]/縮尺", "図面情報[0]/縮尺"},
    {kDrawing11, "図面情報[0]/図面番号", "図面情報[0]/図面番号"},
    {kDrawing11, "図面情報[1]/図面ファイル名", "図面情報[1]/図面ファイル名"},
    {kDrawing11, "図面情報[0]/その他/予備", "図面情報[0]/その他/予備"},
    {kDrawing11, "図面情報[1]/その他/予備", "図面情報[1]/その他/予備"},
    {kDrawing2, "ソフトウェア情報/ソフトメーカ用TAG", "ソフトメーカ用TAG"},
    {kDrawing2, "図面情報/図面ファイル名", "図面情報/図面ファイル名"},
    {kDrawing2, "図面情報/図面番号", "図面情報/図面番号"},
    {kDrawing2, "図面情報/基準点情報/測地系", "図面情報/基準点情報/測地系"},
    {kDrawing2, "図面情報/基準点情報/平面直角座標/基準点情報平面直角座標系番号",
     "図面情報/基準点情報/平面直角座標/基準点情報平面直角座標系番号"},
    {kDrawing2, "図面情報/その他/受注者説明文", "図面情報/その他/受注者説明文"},
    {kDrawing2, "図面情報/その他/予備", "図面情報/その他/予備"},
};

// No name generator is given, so googletest numbers the tests. stepName would repeat a name here,
// because many rows share a step.
INSTANTIATE_TEST_SUITE_P(EveryMovedOrKeptValue, ShippedConversionMapping, ::testing::ValuesIn(kMappings));

// What each step of the geotechnical kinds carries and what it drops, held against the schemas:
// a record of the one version with every element the schema gives it a value of its own, converted,
// holds each value at the same place in the other version's record (or at the place it moves to),
// but for the values the step names as dropped, which the other version's record has no place for.
// Paths run from the record's root element.
struct Coverage {
    Step step;
    // Paths are written as they stand in the source version of each direction: droppedUp in the
    // lower version's layout, droppedDown in the higher's. They carry no [n] index, because
    // valuePaths keeps one entry per path.
    std::vector<std::string> droppedUp;
    std::vector<std::string> droppedDown;
    // lower path, higher path
    std::vector<std::pair<std::string, std::string>> moved;
};

void PrintTo(const Coverage& c, std::ostream* out)
{
    PrintTo(c.step, out);
}

// Every element below node without element children (a value's place), by its path.
void valuePaths(const XcsXmlNode& node, const std::string& path, std::map<std::string, XcsXmlNode>& out)
{
    // An element counts as a leaf when it has no element children; text doesn't matter, so empty
    // elements are listed as well. Repeated siblings share a path and the last one replaces the
    // earlier ones in the map.
    bool leaf = true;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        leaf = false;
        valuePaths(child, path + "/" + child.getValue(), out);
    }
    if (leaf)
        out[path] = node;
}

std::map<std::string, XcsXmlNode> valuePaths(XmlDOMDocument<>& document)
{
    std::map<std::string, XcsXmlNode> out;
    // Paths begin with the root's tag, so values of different sections stay apart: BORING/... for
    // one record and ボーリング情報/... for another.
    const XcsXmlNode root = document.getDocument().getDocumentElement();
    valuePaths(root, root.getValue(), out);
    return out;
}

class ShippedConversionCoverage : public ::testing::TestWithParam<Coverage> {};

TEST_P(ShippedConversionCoverage, everyValueIsCarriedOrNamedAsDropped)
{
    const Coverage& c = GetParam();
    SchemaMasterManager schemas(MANAGER_TYPE{PRODUCT, 4});
    ASSERT_TRUE(schemas.setMasterType(1, mastertest::schemaFolder().string()));
    XWConverter converter(conversionFile(c.step).string());
    ASSERT_TRUE(converter.isReady());
    for (const bool up : {true, false}) {
        const std::string from = up ? c.step.lower : c.step.higher;
        const std::string to = up ? c.step.higher : c.step.lower;
        const std::vector<std::string>& dropped = up ? c.droppedUp : c.droppedDown;
        const mastertest::SchemaVersion* rows = mastertest::findVersion(mastertest::schemaVersions(c.step.kind), from);
        ASSERT_NE(rows, nullptr) << from;
        // Collected over all sections, because a dropped path usually occurs in just one of them;
        // it can be judged only after the section loop.
        std::set<std::string> seenDropped;
        for (unsigned section : sectionsOf(c.step.schema)) {
            auto record = newRecord(schemas, c.step.schema, from, section);
            auto other = newRecord(schemas, c.step.schema, to, section);
            ASSERT_TRUE(record && other) << section;
            // the schema's elements that hold a value, each given one of its own
            std::set<std::string> valued;
            for (const mastertest::SchemaRow* row : rows->section(section)) {
                // Attributes and rows with data type 0 are left out, so the test writes no text
                // into them.
                if (!row->attribute && row->dataType != 0)
                    valued.insert(row->name);
            }
            std::map<std::string, std::string> values;
            XcsXmlDocument document = record->getDocument();
            for (auto& [path, element] : valuePaths(*record)) {
                // The filter goes by tag name alone, within the section's own rows, while the
                // values are kept by full path.
                if (!valued.count(element.getValue()))
                    continue;
                // The size is read before the new entry is added, so the values run 値1, 値2, 値3
                // within a record. Being distinct, they reveal two fields that were exchanged.
                const std::string value = "値" + std::to_string(values.size() + 1);
                // Clears any default text of the new record. The first child is fetched again
                // after each removal because a removed node no longer leads to its former sibling.
                for (XcsXmlNode child = element.getFirstChild(); !child.isNull(); child = element.getFirstChild())
                    element.removeChild(child);
                element.appendChild(document.createTextNode(value));
                values[path] = value;
            }
            XmlDOMDocument<>* converted = converter.convert(*record, !up);
            ASSERT_NE(converted, nullptr);
            const auto arrived = valuePaths(*converted);
            const auto places = valuePaths(*other);
            for (const auto& [path, value] : values) {
                std::string target = path;
                for (const auto& [lower, higher] : c.moved) {
                    // The same pair serves both directions. Going up, the CPIC tag under ソフトウェア情報
                    // is looked for directly under COREPICTURE; going down, the search is
                    // reversed. A path without a pair is expected to stay where it was.
                    if (path == (up ? lower : higher))
                        target = up ? higher : lower;
                }
                const auto at = arrived.find(target);
                const std::string got = at == arrived.end() ? "<none>" : text(at->second);
                if (std::find(dropped.begin(), dropped.end(), path) != dropped.end()) {
                    seenDropped.insert(path);
                    // A value may be listed as dropped only if the target's new record has no leaf
                    // at that path. For BORING 1.30 to 1.40, 経度 holds the value itself in the
                    // lower version but has child elements in the higher one, so it is no leaf
                    // there and the drop is accepted.
                    EXPECT_EQ(places.count(target), 0u) << from << " -> " << to << ": " << path
                                                        << " is dropped, yet " << to << " has a place for it";
                    EXPECT_NE(got, value) << from << " -> " << to << ": " << path << " is named as dropped";
                } else {
                    EXPECT_EQ(got, value) << from << " -> " << to << ": " << path << " at " << target;
                }
            }
        }
        // Catches entries that no longer apply: a listed path that never received a value, through
        // a typing mistake or a changed schema, fails here instead of being ignored.
        for (const std::string& path : dropped)
            EXPECT_EQ(seenDropped.count(path), 1u) << from << " -> " << to << ": " << path << " is no value of " << from;
    }
}

const Step kBoring130{6, "BORING", "1.30", "1.40"};
const Step kBoring140{6, "BORING", "1.40", "1.50"};
const Step kCorePhoto100{8, "CPIC", "1.00", "1.10"};
const Step kSoilTest100{9, "GTST", "1.00", "1.10"};
const Step kSoilTest110{9, "GTST", "1.10", "1.20"};
const Step kOtherFiles100{11, "OTHR", "1.00", "1.01"};
const Step kOtherFiles101{11, "OTHR", "1.01", "1.10"};

// Empty lists are a claim as well: for GTST 1.00 to 1.10 and OTHR 1.00 to 1.01 each value must be
// found at the same path in both directions. A newly dropped or moved element has to be entered
// here before its step passes.
const Coverage kCoverages[] = {
    // decimal degrees have no place among degrees, minutes and seconds
    {kBoring130,
     {"ボーリング情報/経度", "ボーリング情報/緯度"},
     {"ボーリング情報/経度/経度_度", "ボーリング情報/経度/経度_分", "ボーリング情報/経度/経度_秒",
      "ボーリング情報/緯度/緯度_度", "ボーリング情報/緯度/緯度_分", "ボーリング情報/緯度/緯度_秒", "ボーリング情報/測地系"},
     {}},
    // the software's own values go; the applied standard and the maker's tags come
    {kBoring140,
     {"BORING/ソフトウェア情報/ソフトウェア名", "BORING/ソフトウェア情報/バージョン情報",
      "BORING/ソフトウェア情報/ソフトウェアメーカ名"},
     {"BORING/基礎情報/適用要領基準", "BORING/ソフトメーカ用TAG"},
     {}},
    {kCorePhoto100,
     {"COREPICTURE/ソフトウェア情報/ソフトウェア名", "COREPICTURE/ソフトウェア情報/バージョン情報",
      "COREPICTURE/ソフトウェア情報/ソフトウェアメーカ名"},
     {"COREPICTURE/基礎情報/適用要領基準"},
     {{"COREPICTURE/ソフトウェア情報/ソフトメーカ用TAG", "COREPICTURE/ソフトメーカ用TAG"}}},
    {kSoilTest100, {}, {}, {}},
    // the exchange file's name and the sample photos have records of their own in 1.20
    {kSoilTest110,
     {"各種試験情報/データシート交換用データファイル名", "各種試験情報/試料供試体写真情報/デジタル試料供試体写真ファイル名",
      "各種試験情報/試料供試体写真情報/写真内容"},
     {"試験情報/電子土質試験結果一覧表ファイル名", "試験情報/土質試験結果一覧表データファイル名"},
     {}},
    {kOtherFiles100, {}, {}, {}},
    {kOtherFiles101,
     {"OTHERFILES/ソフトウェア情報/ソフトウェア名", "OTHERFILES/ソフトウェア情報/バージョン情報",
      "OTHERFILES/ソフトウェア情報/ソフトウェアメーカ名", "その他電子情報/電子データ用ソフトウェアバージョン情報",
      "その他電子情報/電子データ用ソフトウェアメーカ名"},
     {"OTHERFILES/基礎情報/適用要領基準"},
     {{"OTHERFILES/ソフトウェア情報/ソフトメーカ用TAG", "OTHERFILES/ソフトメーカ用TAG"}}},
};

INSTANTIATE_TEST_SUITE_P(GeotechnicalSteps, ShippedConversionCoverage, ::testing::ValuesIn(kCoverages),
                         [](const ::testing::TestParamInfo<Coverage>& info) {
                             // stepName takes the parameter info of a Step, so one is built from
                             // this row's step. The names stay unique because each step has one
                             // row in the table; a second row for the same step would clash.
                             return stepName(::testing::TestParamInfo<Step>(info.param.step, info.index));
                         });

}  // namespace
