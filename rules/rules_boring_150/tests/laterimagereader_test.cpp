// A delivered BORING folder of the editions 1.40 and 1.50 read back: a whole medium with its
// borings, logs, drawings, relations and medium numbers, one BORING.XML beside its files, what a
// broken or hostile BORING.XML does; the paths 1.50 adds before its section reader reads the
// document; a 1.40 medium split into conversion sections and taken over by a 1.50 project.

#include <list>
#include <set>

#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "design/tests/recordingmainwindow.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "rules/rules_boring_140/imagereader.h"
#include "rules/rules_boring_150/imagereader.h"
#include "rules/rules_boring_150/tests/laterboringfixture.h"
#include "rules/rules_boring_150/tests/xmloutline.h"

namespace {

using namespace boringtest;

// Fixture shared by the read tests. The usual path is to fill a project, write its image with
// writeBoringImage(), take borings() as text, throw the project away, read the medium into a new
// one and compare the two texts. Fixtures derived from this one inherit the helpers but not the
// TEST_P cases, which belong to the suite name.
class LaterBoringRead : public LaterBoring {
protected:
    // Each call asks the factory for a new reader and hands it to the caller, so state kept in a
    // reader does not carry over from one call to the next.
    std::unique_ptr<IImageReader> reader()
    {
        return std::unique_ptr<IImageReader>(factory()->createImageReader(BORING_FOLDER));
    }

    // Two borings with a log and a drawing each, the second's drawing related before its log;
    // then the image in DISK01 of the output folder, its BORING.XML checked against its DTD.
    fs::path writeBoringImage()
    {
        // The two extensions differ in case on purpose of the comparison: a source name keeps
        // "XML" or "xml" as registered, while the image delivers upper case, which is why
        // borings() raises the names before comparing.
        bed1 = addBoring("data1.xml", "1");
        bed2 = addBoring("data2.XML", "2");
        log1 = registerInto(LOG_FOLDER, "log1.pdf", "%PDF-1.4\n%%EOF\n");
        IPelna* log2 = registerInto(LOG_FOLDER, "log2.pdf", "%PDF-1.4\n%%EOF\n");
        IPelna* drawing1 = registerInto(DRA_FOLDER, "plan1.p21", "ISO-10303-21;\nEND-ISO-10303-21;\n");
        drawing2 = registerInto(DRA_FOLDER, "plan2.p21", "ISO-10303-21;\nEND-ISO-10303-21;\n");
        for (auto [bed, file] : std::vector<std::pair<IPelna*, IPelna*>>{
                 {bed1, log1}, {bed1, drawing1}, {bed2, drawing2}, {bed2, log2}}) {
            // ASSERT_ macros return without a value and so cannot stand in a function that returns
            // a path. The checks here are non-fatal, and the condition below tests both pointers
            // before relate() is called with them.
            EXPECT_NE(bed, nullptr);
            EXPECT_NE(file, nullptr);
            if (!bed || !file || !relate(bed, file))
                ADD_FAILURE() << "relation";
        }
        // An empty path goes back when the set-up failed. Callers must follow the call with
        // ASSERT_FALSE(HasFailure()), because nothing in here stops the test by itself.
        if (HasFailure())
            return {};
        // log1 alone gets 柱状図ソフト, while log2 and both drawings get 作図ソフト. Were the two logs'
        // values swapped on reading, the rows of borings() would differ. The element to fill
        // depends on the type, since logs and drawings name their software in different elements.
        for (IPelna* file : {log1, log2, drawing1, drawing2})
            recordOf(file).setData(file->getType().pelnaID == LOG_FILE ? "電子柱状図作成ソフトウェア名"
                                                                        : "電子簡略柱状図作成ソフトウェア名",
                                   file == log1 ? "柱状図ソフト" : "作図ソフト");
        for (IPelna* bed : {bed1, bed2}) {
            recordOf(bed).setData("孔口標高", "12.50");
            recordOf(bed).setData("掘進長", "20.00");
            recordOf(bed).setData("ボーリング交換用データ作成ソフトウェア名", "柱状図ソフト");
        }
        // Two values under one element name, so that the read has to bring back a list in its
        // order and not just the first or last entry.
        recordOf(first(BORING_XML)).setData("コメント", std::list<std::string>{"一", "二"});
        IMAGE_INFO image = imageInfo({1, 2});
        image.specIDs = {1001, BORING_FOLDER};
        ImageResultList written;
        pelna::ScriptedMessageBox boxes;
        EXPECT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
        const fs::path boring = root / "out" / "DISK01" / "BORING";
        // The paths are in single quotes so that blanks in them do not split the command. The
        // linter's messages go to lint.txt in the test's root, outside the medium, and are printed
        // if the exit code is not 0.
        const std::string command = "cd '" + boring.string() + "' && xmllint --valid --noout BORING.XML 2>'" +
                                    (root / "lint.txt").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << readFile(root / "lint.txt");
        // Beside the exchange files their own DTD, not BORING.XML's.
        EXPECT_TRUE(fs::exists(boring / "DATA" / (v150() ? "BED0210.DTD" : "BED0201.DTD")));
        EXPECT_FALSE(fs::exists(boring / "DATA" / GetParam().dtd));
        // The medium's root is returned, not its BORING folder: callers append BORING themselves
        // or measure relative paths from here.
        return root / "out" / "DISK01";
    }

    // Per BED, log and drawing in tree order: type, delivery name, values, related count.
    std::vector<std::string> borings()
    {
        // Rows hold plain text and no object pointers, so a list taken before removeProject() can
        // still be compared afterwards. The order is by type first, BED, LOG, then DRA, and within
        // a type the order of all().
        std::vector<std::string> rows;
        for (unsigned type : {BED_FILE, LOG_FILE, DRA_FILE})
            for (IPelna* object : all(type)) {
                // The delivered names are upper case; the source's keep their extension's case.
                std::string row = std::to_string(type) + " " + cp932::toUpper(deliveryName(object));
                // Each object is asked for all ten elements, whatever its type. A value that ended
                // up on the wrong kind of object therefore changes a row too.
                for (const char* element : {"ボーリング名", "ボーリング連番", "経度_度", "経度_秒", "緯度_分", "測地系",
                                            "孔口標高", "柱状図区分", "電子柱状図作成ソフトウェア名",
                                            "電子簡略柱状図作成ソフトウェア名"})
                    row += std::string(" ") + element + "=" + recordOf(object).getData(element);
                // The row holds the number of relations and not the partners. An object without
                // the role gets no suffix, which differs from a role that counts 0.
                if (object->hasRole(ROLE_RELATE))
                    row += " related " +
                           std::to_string(dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateCount());
                rows.push_back(row);
            }
        return rows;
    }

    // Puts one row on each line for the failure messages, where a long vector would be hard to
    // read.
    static std::string lines(const std::vector<std::string>& rows)
    {
        std::string text;
        for (const std::string& row : rows)
            text += row + "\n";
        return text;
    }

    // コメント may occur several times, so the list form of getData is used; it fills the list passed
    // in.
    std::list<std::string> comments()
    {
        std::list<std::string> values;
        recordOf(first(BORING_XML)).getData("コメント", values);
        return values;
    }

    // Reads a single BORING.XML instead of a whole medium. The result is passed on as it is, and a
    // file that cannot be read comes out as an exception, so callers have to expect both.
    bool readOne(const fs::path& xml, bool overwrite)
    {
        READIMAGE_INFO info;
        info.mode = 1;
        info.flag = overwrite;
        return reader()->readImageXMLFile(xml.string(), &info);
    }

    // -1 stands for an object without the medium role, which tells a part read apart from a whole
    // read, where the tests expect medium 1.
    static int mediumOf(IPelna* object)
    {
        return object->hasRole(ROLE_MEDIA) ? dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum() : -1;
    }

    // The role is fetched without asking hasRole() first, so the object has to have a real file.
    // The cast to a reference throws std::bad_cast on a role of another type instead of giving
    // null.
    static std::string pathOf(IPelna* object)
    {
        return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
    }
};

TEST_P(LaterBoringRead, AWholeMediumComesBackWithItsBoringsFilesRelationsAndMediumNumbers)
{
    const fs::path medium = writeBoringImage();
    ASSERT_FALSE(HasFailure());
    // Taken before the project goes, since the rows are read from its objects.
    const std::vector<std::string> expected = borings();
    // With a newly built project in place, whatever borings() finds later must have come from the
    // medium.
    removeProject();
    buildProject();
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(readImage(medium));
    EXPECT_EQ(borings(), expected) << lines(borings()) << "--- expected\n" << lines(expected);
    EXPECT_EQ(comments(), (std::list<std::string>{"一", "二"}));
    for (unsigned type : {BED_FILE, LOG_FILE, DRA_FILE})
        for (IPelna* object : all(type))
            EXPECT_EQ(mediumOf(object), 1) << type;
    // After the read the objects point at the files on the medium itself, which is why the paths
    // can be given relative to it.
    EXPECT_EQ(fs::path(pathOf(first(BED_FILE))).lexically_relative(medium).string(), "BORING/DATA/BED0001.XML");
    EXPECT_EQ(fs::path(pathOf(first(DRA_FILE))).lexically_relative(medium).string(), "BORING/DRA/BRG0001.P21");
}

TEST_P(LaterBoringRead, OneBoringXmlIsReadFromBesideItAndWithoutOverwriteKeepsWhatTheProjectHas)
{
    const fs::path medium = writeBoringImage();
    ASSERT_FALSE(HasFailure());
    const std::vector<std::string> expected = borings();
    removeProject();
    buildProject();
    // A new project already has its BORING_XML object, so a comment can be entered before the
    // read. With overwrite off this value must survive, although the medium brings two comments of
    // its own, while the borings, which the project lacks, are still added.
    recordOf(first(BORING_XML)).setData("コメント", "入力済み");
    ASSERT_TRUE(readOne(medium / "BORING" / "BORING.XML", false));
    EXPECT_EQ(borings(), expected) << lines(borings()) << "--- expected\n" << lines(expected);
    EXPECT_EQ(comments(), std::list<std::string>{"入力済み"});
    EXPECT_EQ(fs::path(pathOf(first(LOG_FILE))).lexically_relative(medium).string(), "BORING/LOG/BRG0001.PDF");
    // A part read gives no medium numbers.
    EXPECT_EQ(mediumOf(first(BED_FILE)), -1);
}

TEST_P(LaterBoringRead, ABrokenBoringXmlIsRefusedAndTheProjectStaysAsItWas)
{
    const fs::path medium = writeBoringImage();
    ASSERT_FALSE(HasFailure());
    const fs::path xml = medium / "BORING" / "BORING.XML";
    // The intact bytes are kept, since each case is cut or built from them and then written over
    // the same file.
    const std::string whole = readFile(xml);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The first two cases are not well-formed. The third is, and breaks only the DTD, so it shows
    // that the read validates as well as parses. Searching the raw Shift-JIS bytes for the ASCII
    // end tag works because "<" cannot be the second byte of a double-byte character.
    const std::vector<Case> cases = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"not XML", "BORING"},
        {"an element the DTD does not know", std::string(whole).insert(whole.rfind("</BORING>"), "<x>1</x>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a new project, so the zero counts below speak for this case
        // alone.
        removeProject();
        buildProject();
        writeFile(xml, c.bytes);
        // Refusal of a broken file shows as an exception, not as false. A missing file in a whole
        // read, further down, is the other way round.
        EXPECT_THROW(readOne(xml, true), PelnaCoreException);
        EXPECT_EQ(all(BED_FILE).size(), 0u);
        EXPECT_EQ(all(LOG_FILE).size(), 0u);
    }
    // A whole read of a medium without BORING.XML reads nothing and says nothing.
    fs::remove(xml);
    removeProject();
    buildProject();
    pelna::ScriptedMessageBox boxes;
    ReadFileMap files;
    // The file map is empty and the second path names a folder this test does not create. The
    // answer is a plain false, with no exception and no message box.
    EXPECT_FALSE(reader()->readAllImage(medium.string(), (root / "nowhere").string(), files, 1, 1));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_P(LaterBoringRead, FileNamesThatLeaveTheirFolderRegisterNothingOutsideIt)
{
    const fs::path medium = writeBoringImage();
    ASSERT_FALSE(HasFailure());
    const fs::path xml = medium / "BORING" / "BORING.XML";
    // The element names in this source are UTF-8 and the file is Shift-JIS, so the text is
    // converted for the search and converted back before it is written.
    std::string text = *cp932::toUtf8(readFile(xml));
    fs::create_directories(root / "outside");
    writeFile(root / "outside" / "SECRET.PDF", "%PDF-1.4\n%%EOF\n");
    // The opening tag and the following "<" are part of the search text, so the match covers the
    // element's entire value and not the same name elsewhere.
    const std::string log = "<電子柱状図ファイル名>BRG0001.PDF<";
    const std::size_t at = text.find(log);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, log.size(), "<電子柱状図ファイル名>../../../outside/SECRET.PDF<");
    writeFile(xml, *cp932::fromUtf8(text));
    removeProject();
    buildProject();
    // The result is left open: the test judges just the paths of what was registered, not whether
    // the read counts as a success.
    readOne(xml, true);
    for (unsigned type : {BED_FILE, LOG_FILE, DRA_FILE})
        for (IPelna* object : all(type))
            EXPECT_EQ(pathOf(object).find("outside"), std::string::npos) << pathOf(object);
}

// The edition's name becomes the suffix of each test, so a failure shows which edition it belongs
// to. GoogleTest allows letters, digits and underscores there, which these names keep to.
INSTANTIATE_TEST_SUITE_P(Editions, LaterBoringRead, ::testing::ValuesIn(LATER_EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

// A 1.40 medium of two borings: the first with a log, a drawing and a comment after them, the
// second with a drawing only.
fs::path write140Medium(const fs::path& disk)
{
    // Lays out a medium below the given folder and returns the path of its BORING.XML, which is
    // what the readers are given.
    const fs::path boring = disk / "BORING";
    // The two borings differ in what they hold. B-1 has coordinates, a log, a drawing and a
    // comment placed after them; B-2 has just its exchange file and a drawing. A split that
    // assumes every part is there, or that a boring ends at its first log, would show.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE BORING SYSTEM \"BRG0140.DTD\">\n"
        "<BORING DTD_version=\"1.40\"><ソフトウェア情報><ソフトウェア名>柱状図作成</ソフトウェア名></ソフトウェア情報>"
        "<ボーリング情報><ボーリング名>B-1</ボーリング名><ボーリング連番>1</ボーリング連番>"
        "<経度><経度_度>139</経度_度><経度_分>44</経度_分><経度_秒>43.4400</経度_秒></経度>"
        "<緯度><緯度_度>35</緯度_度><緯度_分>39</緯度_分><緯度_秒>30.9600</緯度_秒></緯度><測地系>1</測地系>"
        "<孔口標高>12.50</孔口標高><掘進長>20.00</掘進長><柱状図区分>土質</柱状図区分>"
        "<ボーリング交換用データ><ボーリング交換用データファイル名>BED0001.XML</ボーリング交換用データファイル名>"
        "<ボーリング交換用データ作成ソフトウェア名>柱状図ソフト</ボーリング交換用データ作成ソフトウェア名></ボーリング交換用データ>"
        "<電子柱状図><電子柱状図ファイル名>BRG0001.PDF</電子柱状図ファイル名>"
        "<電子柱状図作成ソフトウェア名>ソフトL</電子柱状図作成ソフトウェア名></電子柱状図>"
        "<電子簡略柱状図><電子簡略柱状図ファイル名>BRG0001.P21</電子簡略柱状図ファイル名></電子簡略柱状図>"
        "<ボーリングコメント>一本目</ボーリングコメント></ボーリング情報>"
        "<ボーリング情報><ボーリング名>B-2</ボーリング名><ボーリング連番>2</ボーリング連番>"
        "<ボーリング交換用データ><ボーリング交換用データファイル名>BED0002.XML</ボーリング交換用データファイル名>"
        "</ボーリング交換用データ><電子簡略柱状図><電子簡略柱状図ファイル名>BRG0002.P21</電子簡略柱状図ファイル名>"
        "</電子簡略柱状図></ボーリング情報><コメント>全体</コメント><コメント>後書き</コメント></BORING>\n";
    // The text is converted to match the encoding that its XML declaration names. If the
    // conversion failed, the file would be empty.
    writeFile(boring / "BORING.XML", cp932::fromUtf8(xml).value_or(""));
    // Every file named in BORING.XML gets a small placeholder: two BED files, one log and two
    // drawings. Their content is not exchange data, just enough to have a file under each name.
    writeFile(boring / "DATA" / "BED0001.XML", "<?xml version=\"1.0\"?><x/>");
    writeFile(boring / "DATA" / "BED0002.XML", "<?xml version=\"1.0\"?><x/>");
    writeFile(boring / "LOG" / "BRG0001.PDF", "%PDF-1.4\n%%EOF\n");
    for (const char* drawing : {"BRG0001.P21", "BRG0002.P21"})
        writeFile(boring / "DRA" / drawing, "ISO-10303-21;\nEND-ISO-10303-21;\n");
    return boring / "BORING.XML";
}

// The 1.40 reader's split, in a 1.40 project.
class Boring140Convert : public LaterBoringRead {};

TEST_P(Boring140Convert, BoringXmlSplitsIntoTheBasePartThenEachBoringWithItsLogsAndDrawings)
{
    const fs::path xml = write140Medium(root / "DISK01");
    std::unique_ptr<IImageReader> read = reader();
    // createConvertList and readConvertFile are called on the edition's own class. A reference
    // cast throws if the factory delivered another reader; the pointer above keeps the ownership.
    auto& reader140 = dynamic_cast<rules_boring_140::ImageReader&>(*read);
    IImageReader::ConvertList list;
    ASSERT_TRUE(reader140.createConvertList(xml.string(), list));
    std::vector<unsigned> types;
    for (const auto& [document, type] : list)
        types.push_back(type);
    // The list is flat, and its order carries the structure: the base part, then BED, LOG, DRA for
    // B-1, then BED, DRA for B-2. A log or drawing belongs to the nearest BED before it, so the
    // order must not be changed on the way to the reader that joins the sections.
    EXPECT_EQ(types, (std::vector<unsigned>{BORING_XML, BED_FILE, LOG_FILE, DRA_FILE, BED_FILE, DRA_FILE}));
    // Must stop the test on a mismatch, because the iterator below starts at the first section and
    // is moved on five times without looking for the end.
    ASSERT_EQ(list.size(), 6u);
    auto at = list.begin();
    const XcsXmlDOMDocument& base = *at->first;
    EXPECT_EQ(base.getDocument().getDocumentElement().getAttribute("DTD_version"), "1.40");
    EXPECT_EQ(base.getXmlData("ソフトウェア名"), "柱状図作成");
    // The run of comments comes whole, once.
    std::list<std::string> baseComments;
    // Both comments stand at the end of the document, after the borings, and still belong to the
    // base part.
    base.getXmlData("コメント", baseComments);
    EXPECT_EQ(baseComments, (std::list<std::string>{"全体", "後書き"}));
    const XcsXmlDOMDocument& first = *(++at)->first;
    EXPECT_EQ(first.getXmlData("ボーリング名"), "B-1");
    EXPECT_EQ(first.getXmlData("経度_秒"), "43.4400");
    EXPECT_EQ(first.getXmlData("ボーリング交換用データファイル名"), "BED0001.XML");
    // The value after the logs still belongs to the boring.
    EXPECT_EQ(first.getXmlData("ボーリングコメント"), "一本目");
    // From here each line moves on by one section. GoogleTest evaluates the arguments of its
    // macros once, so the increment inside is sound, but leaving out or reordering a line would
    // shift all the checks after it.
    EXPECT_EQ((++at)->first->getXmlData("電子柱状図作成ソフトウェア名"), "ソフトL");
    EXPECT_EQ((++at)->first->getXmlData("電子簡略柱状図ファイル名"), "BRG0001.P21");
    EXPECT_EQ((++at)->first->getXmlData("ボーリング名"), "B-2");
    EXPECT_EQ((++at)->first->getXmlData("電子簡略柱状図ファイル名"), "BRG0002.P21");
    // The list holds raw pointers, and the caller of createConvertList has to delete them. The
    // references base and first are dead from here on.
    for (auto& [document, type] : list)
        delete document;

    // Converted data of another version are not read into a 1.40 project, and the read does not
    // end as if they were: such a medium is refused before it is read.
    EXPECT_FALSE(reader140.convertsOlderMedia());
    pelna::ScriptedMessageBox boxes;
    IImageReader::ConvertList none;
    EXPECT_FALSE(reader140.readConvertFile(none, xml.string(), true));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。");
    EXPECT_TRUE(all(BED_FILE).empty());
}

// Restricted to the 1.40 entry, because the tests cast to that edition's reader and expect its DTD
// version.
INSTANTIATE_TEST_SUITE_P(Editions, Boring140Convert, ::testing::Values(LATER_EDITIONS[0]),
                         [](const auto& info) { return std::string(info.param.name); });

// The 1.50 reader alone, in a 1.50 project.
class Boring150Read : public LaterBoringRead {
protected:
    rules_boring_150::ImageReader& reader150()
    {
        // The reader is made at the first call and then reused, so within one test all calls go to
        // the same object, also across a rebuilt project. The member owns it until the fixture is
        // destroyed.
        if (!m_reader)
            m_reader = reader();
        return dynamic_cast<rules_boring_150::ImageReader&>(*m_reader);
    }

    // The text must come without an XML declaration, which is put in front here. Every call writes
    // over the same doc.xml, so it serves one document at a time. The caller receives the
    // ownership.
    std::unique_ptr<XcsXmlDOMDocument> documentOf(const std::string& text)
    {
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        writeFile(root / "doc.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
        EXPECT_TRUE(document->load((root / "doc.xml").string(), false));
        return document;
    }

    // The texts of the path elements of the document in document order, "tag=text".
    static std::vector<std::string> paths(XcsXmlDOMDocument& document)
    {
        // Results are grouped by tag, DATA before LOG before DRA; within one tag they follow the
        // document. An element without text gives "tag=" with nothing after it.
        std::vector<std::string> found;
        for (const char* tag : {"DATAfilepath", "LOGfilepath", "DRAfilepath"}) {
            const XcsXmlNodeList list = document.getDocument().getDocumentElement().getElementsByTagName(tag);
            for (int i = 0; i < list.getLength(); ++i) {
                const XcsXmlNode text = list.item(i).getFirstChild();
                found.push_back(std::string(tag) + "=" + (text.isNull() ? "" : text.getValue()));
            }
        }
        return found;
    }

    std::unique_ptr<IImageReader> m_reader;
};

// One boring record that covers three situations at once: two file names within one exchange-data
// element, a log with one name, and a drawing whose name element is empty.
const std::string TWO_BEDS = "<BORING><ボーリング情報><ボーリング名>B</ボーリング名>"
                             "<ボーリング交換用データ><ボーリング交換用データファイル名>BED0001.XML</ボーリング交換用データファイル名>"
                             "<ボーリング交換用データファイル名>BED0002.XML</ボーリング交換用データファイル名></ボーリング交換用データ>"
                             "<電子柱状図><電子柱状図ファイル名>BRG0001.PDF</電子柱状図ファイル名></電子柱状図>"
                             "<電子簡略柱状図><電子簡略柱状図ファイル名/></電子簡略柱状図></ボーリング情報></BORING>";

TEST_P(Boring150Read, PathElementsNameTheFilesBesideTheManagementFileOrInTheMap)
{
    CWinApp app;
    designtest::RecordingMainWindow window;
    const std::string medium = (root / "DISK01" / "BORING").string();
    {
        // Beside it: one element per record, the last file's path; a drawing without a name
        // points at its folder, and the missing name is reported.
        std::unique_ptr<XcsXmlDOMDocument> document = documentOf(TWO_BEDS);
        // Without a map the folder of the management file is the base. The two BED names share one
        // path element, which ends up holding BED0002.XML, and the nameless drawing gives the DRA
        // folder with its closing slash.
        reader150().addPathElements(*document, medium + "/BORING.XML", nullptr);
        EXPECT_EQ(paths(*document), (std::vector<std::string>{"DATAfilepath=" + medium + "/DATA/BED0002.XML",
                                                              "LOGfilepath=" + medium + "/LOG/BRG0001.PDF",
                                                              "DRAfilepath=" + medium + "/DRA/"}));
        // The path element is the record's first child, where the section reader looks.
        EXPECT_EQ(document->getDocument().getDocumentElement().getFirstChild().getFirstChild().getValue(),
                  "DATAfilepath");
        ASSERT_FALSE(window.log.empty());
        EXPECT_NE(window.log.back().content.find("電子簡略柱状図ファイル名"), std::string::npos);
    }
    struct Case {
        const char* what;
        std::map<std::string, std::string> map;
        std::vector<std::string> expected;
    };
    // With a map, each BED name gets its own element, the later name first. The lookup goes from
    // the file's own key, through the folder of the mapped BORING.XML, down to the bare name:
    // BED0002.XML becomes /m2/..., then /m1/BORING/DATA/BED0002.XML, then BED0002.XML. The
    // nameless drawing ignores the map and points beside the path passed in, in all three cases.
    const std::vector<Case> cases = {
        {"both in the map: one element each, the second file's first",
         {{"BORING/DATA/BED0001.XML", "/m1/BORING/DATA/BED0001.XML"}, {"BORING/DATA/BED0002.XML", "/m2/BORING/DATA/BED0002.XML"},
          {"BORING/LOG/BRG0001.PDF", "/m2/BORING/LOG/BRG0001.PDF"}},
         {"DATAfilepath=/m2/BORING/DATA/BED0002.XML", "DATAfilepath=/m1/BORING/DATA/BED0001.XML",
          "LOGfilepath=/m2/BORING/LOG/BRG0001.PDF", "DRAfilepath=" + medium + "/DRA/"}},
        {"only the management file in the map: beside it",
         {{"BORING/BORING.XML", "/m1/BORING/BORING.XML"}},
         {"DATAfilepath=/m1/BORING/DATA/BED0002.XML", "DATAfilepath=/m1/BORING/DATA/BED0001.XML",
          "LOGfilepath=/m1/BORING/LOG/BRG0001.PDF", "DRAfilepath=" + medium + "/DRA/"}},
        {"neither: the bare names", {}, {"DATAfilepath=BED0002.XML", "DATAfilepath=BED0001.XML",
                                         "LOGfilepath=BRG0001.PDF", "DRAfilepath=" + medium + "/DRA/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The map holds raw pointers into infos. Being declared first, infos is destroyed last,
        // and since each entry is allocated separately, the growing vector does not move what the
        // map points to.
        std::vector<std::unique_ptr<READFILE_INFO>> infos;
        ReadFileMap files;
        for (const auto& [key, path] : c.map) {
            infos.push_back(std::make_unique<READFILE_INFO>());
            infos.back()->path = path;
            files[key] = infos.back().get();
        }
        std::unique_ptr<XcsXmlDOMDocument> document = documentOf(TWO_BEDS);
        reader150().addPathElements(*document, medium + "/BORING.XML", &files);
        EXPECT_EQ(paths(*document), c.expected);
    }
}

TEST_P(Boring150Read, AnswersTheCoreAboutItsFolderAndObjects)
{
    std::set<unsigned> ids;
    reader150().setPelnaID(ids);
    // Compared as a whole set, so an extra type fails as much as a missing one. The two loops
    // below split these six into three that are XML or DTD and three that are not.
    EXPECT_EQ(ids, (std::set<unsigned>{5001, 5002, 5004, 5005, 5007, 5009}));
    for (unsigned type : {5001u, 5002u, 5004u})
        EXPECT_TRUE(reader150().IsXMLorDTD(type)) << type;
    for (unsigned type : {5005u, 5007u, 5009u})
        EXPECT_FALSE(reader150().IsXMLorDTD(type)) << type;
    EXPECT_EQ(reader150().getRegFolder(), "BORING");
    EXPECT_EQ(reader150().getRegPelnaID(), BORING_FOLDER);
    EXPECT_EQ(reader150().getSchemaType(), BORING_SCHEMA);
    IImageReader::ConvertList list;
    // Unlike the 1.40 reader, this one has nothing to split: it answers true and leaves the list
    // empty, without needing the path to name a real file.
    EXPECT_TRUE(reader150().createConvertList("x", list));
    EXPECT_TRUE(list.empty());
    // A project file without a boring section.
    writeFile(root / "other.qds", "<?xml version=\"1.0\"?><pelna><pelnaitem pelnaid=\"5010\"><BORING/></pelnaitem></pelna>");
    READIMAGE_INFO info;
    // A readable project file without boring data and a file that does not exist both answer
    // false, not with an exception.
    EXPECT_FALSE(reader150().readImageAssistFile((root / "other.qds").string(), &info));
    EXPECT_FALSE(reader150().readImageAssistFile((root / "missing.qds").string(), &info));
}

// Sections as the core hands them over after converting a 1.40 split.
TEST_P(Boring150Read, ConvertedSectionsArePutTogetherAndEachLogLandsInItsBoring)
{
    const fs::path boring = root / "DISK01" / "BORING";
    for (const char* file : {"DATA/BED0001.XML", "DATA/BED0002.XML", "LOG/BRG0001.PDF", "LOG/BRG0002.PDF"})
        writeFile(boring / file, "x");
    // release() passes the document to the list as a raw pointer, the form in which the core hands
    // sections over; the loop after the read deletes it.
    auto section = [&](const std::string& text, unsigned type) {
        return std::make_pair(documentOf(text).release(), type);
    };
    // The serial runs through every value, so "2" gives B-2, BED0002.XML and c2, and log("2")
    // gives BRG0002.PDF and ソフト2. A value that slipped to the neighbouring boring can be
    // recognised by its digit.
    auto record = [](const char* serial) {
        return std::string("<ボーリング情報><ボーリング名>B-") + serial + "</ボーリング名><ボーリング連番>" + serial +
               "</ボーリング連番><ボーリング交換用データ><ボーリング交換用データファイル名>BED000" + serial +
               ".XML</ボーリング交換用データファイル名></ボーリング交換用データ><ボーリングコメント>c" + serial +
               "</ボーリングコメント></ボーリング情報>";
    };
    auto log = [](const char* serial) {
        return std::string("<電子柱状図><電子柱状図ファイル名>BRG000") + serial +
               ".PDF</電子柱状図ファイル名><電子柱状図作成ソフトウェア名>ソフト" + serial +
               "</電子柱状図作成ソフトウェア名></電子柱状図>";
    };
    struct Case {
        const char* what;
        bool emptyFirst;
        std::size_t borings;
    };
    // In the second case the first record is empty, and then no boring is registered at all, not
    // even the complete second one. The read still answers true, shows its message and takes over
    // the base part's comment.
    for (const Case& c : {Case{"two records with their logs", false, 2}, Case{"an empty first record", true, 0}}) {
        SCOPED_TRACE(c.what);
        removeProject();
        buildProject();
        IImageReader::ConvertList list;
        list.push_back(section("<BORING DTD_version=\"1.50\"><基礎情報><適用要領基準>x</適用要領基準></基礎情報>"
                               "<コメント>全体</コメント></BORING>", BORING_XML));
        list.push_back(section(c.emptyFirst ? "<ボーリング情報/>" : record("1"), BED_FILE));
        list.push_back(section(log("1"), LOG_FILE));
        list.push_back(section(record("2"), BED_FILE));
        list.push_back(section(log("2"), LOG_FILE));
        pelna::ScriptedMessageBox boxes;
        EXPECT_TRUE(reader150().readConvertFile(list, (boring / "BORING.XML").string(), false));
        // The reader leaves the documents to the caller, so they may be deleted once the call has
        // returned.
        for (auto& [document, type] : list)
            delete document;
        // One message per read, although the sections name two BED files.
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "【 ボーリング交換用データファイル:BED****.XML 】のバージョンが変更されています。\n"
                                         "最新の要領(案)に規定されたバージョンで再登録してください。");
        const auto beds = all(BED_FILE);
        ASSERT_EQ(beds.size(), c.borings);
        EXPECT_EQ(comments(), std::list<std::string>{"全体"});
        if (c.borings == 0)
            continue;
        const auto logs = all(LOG_FILE);
        ASSERT_EQ(logs.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            // Both lists follow the order of the sections, so index 0 must show c1, ソフト1 and
            // BRG0001.PDF. The relation count of 1 rules out a log that was left alone or tied to
            // both borings.
            EXPECT_EQ(recordOf(beds[i]).getData("ボーリングコメント"), "c" + std::to_string(i + 1));
            EXPECT_EQ(recordOf(logs[i]).getData("電子柱状図作成ソフトウェア名"), "ソフト" + std::to_string(i + 1));
            EXPECT_EQ(fs::path(pathOf(logs[i])).filename(), "BRG000" + std::to_string(i + 1) + ".PDF");
            const auto& relations = dynamic_cast<PelnaRelate&>(logs[i]->getRole(ROLE_RELATE));
            ASSERT_EQ(relations.getRelateCount(), 1);
        }
    }
    // Nothing to convert: the other warning, and false.
    IImageReader::ConvertList none;
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(reader150().readConvertFile(none, (boring / "BORING.XML").string(), false));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。");
}

// A 1.40 BORING.XML read into a 1.50 project: the core lets the 1.40 module split it, converts
// the sections and hands them to the 1.50 reader, which registers every boring with its files.
TEST_P(Boring150Read, A140MediumIsConvertedIntoThe150Project)
{
    const fs::path xml = write140Medium(root / "DISK01");
    READIMAGE_INFO info;
    info.mode = 1;
    info.flag = true;
    // The management file is given under its folder's ID, and the last argument of the read names
    // the edition the medium was written in, as LATER_EDITIONS lists it for 1.40.
    info.files = {{BORING_FOLDER, xml.string()}};
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).readPartImage(BORING_FOLDER, &info, "DEF_2005_4"));
    std::vector<std::string> shown;
    for (const auto& box : boxes.shown())
        shown.push_back(box.text);
    // Searched for among all the messages, so neither their number nor the order is fixed by this
    // test.
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "【 ボーリング交換用データファイル:BED****.XML 】のバージョンが変更されています。\n"
                        "最新の要領(案)に規定されたバージョンで再登録してください。"),
              shown.end());
    const auto beds = all(BED_FILE);
    ASSERT_EQ(beds.size(), 2u);
    EXPECT_EQ(recordOf(beds[0]).getData("ボーリング名"), "B-1");
    // The seconds keep their trailing zeros: the text "43.4400" passes the conversion unchanged
    // and is not reformatted as a number.
    EXPECT_EQ(recordOf(beds[0]).getData("経度_秒"), "43.4400");
    EXPECT_EQ(recordOf(beds[0]).getData("ボーリングコメント"), "一本目");
    EXPECT_EQ(recordOf(beds[1]).getData("ボーリング名"), "B-2");
    // One log and two drawings, as on the medium, where B-2 has no log. A reader that tied the
    // files to borings by counting them, and not by section order, could not tell this.
    ASSERT_EQ(all(LOG_FILE).size(), 1u);
    EXPECT_EQ(recordOf(first(LOG_FILE)).getData("電子柱状図作成ソフトウェア名"), "ソフトL");
    ASSERT_EQ(all(DRA_FILE).size(), 2u);
    for (IPelna* drawing : all(DRA_FILE))
        EXPECT_EQ(dynamic_cast<PelnaRelate&>(drawing->getRole(ROLE_RELATE)).getRelateCount(), 1);
    EXPECT_EQ(comments(), (std::list<std::string>{"全体", "後書き"}));
    EXPECT_EQ(fs::path(pathOf(beds[1])).lexically_relative(root / "DISK01").string(), "BORING/DATA/BED0002.XML");
}

// The guideline's own example of BORING.XML 1.50 (in Shift-JIS) on a medium with a placeholder
// for each file it names: read into a new project with every value, and written out again the
// same, element by element. Only the applied standard is the project's own, which the read says.
// (The published example, converted to Shift-JIS, lies in tests/data/example.)
TEST_P(Boring150Read, TheGuidelinesExampleReadsBackWithEveryValueAndIsWrittenAgainTheSame)
{
    const fs::path example = fs::path(PELNA_SOURCE_DIR) / "rules/rules_boring_150/tests/data/example/BORING.XML";
    // The example is copied into the test's own folder, because the files it names are expected in
    // DATA, LOG and DRA beside it and are created there.
    const fs::path boring = root / "DISK01" / "BORING";
    fs::create_directories(boring);
    fs::copy_file(example, boring / "BORING.XML");
    for (const char* n : {"1", "2", "3"}) {
        writeFile(boring / "DATA" / (std::string("BED000") + n + ".XML"), "<?xml version=\"1.0\"?><x/>");
        writeFile(boring / "LOG" / (std::string("BRG000") + n + ".PDF"), "%PDF-1.4\n%%EOF\n");
        writeFile(boring / "DRA" / (std::string("BRG000") + n + ".P21"), "ISO-10303-21;\nEND-ISO-10303-21;\n");
    }
    CWinApp app;
    // Stands before the read so that what the reader reports is kept in window.log and can be
    // examined below.
    designtest::RecordingMainWindow window;
    ASSERT_TRUE(readOne(boring / "BORING.XML", true));
    EXPECT_EQ(all(BED_FILE).size(), 3u);
    EXPECT_EQ(all(LOG_FILE).size(), 3u);
    EXPECT_EQ(all(DRA_FILE).size(), 3u);
    for (unsigned type : {LOG_FILE, DRA_FILE})
        for (IPelna* file : all(type))
            EXPECT_EQ(dynamic_cast<PelnaRelate&>(file->getRole(ROLE_RELATE)).getRelateCount(), 1);
    EXPECT_EQ(recordOf(all(BED_FILE)[2]).getData("柱状図区分"), "地すべり");
    EXPECT_EQ(recordOf(all(BED_FILE)[1]).getData("経度_秒"), "26.4000");
    // Title and content are joined so that the search below covers both parts of each entry.
    std::vector<std::string> log;
    for (const designtest::LogEntry& entry : window.log)
        log.push_back(entry.title + ": " + entry.content);
    // The example's applied standard, a revision that BORING 1.50 is delivered under, is kept.
    for (const std::string& line : log)
        EXPECT_EQ(line.find("適用要領基準"), std::string::npos) << line;
    // The value in the file wins over what the new project was set up with, and no log entry
    // mentions the element.
    EXPECT_EQ(recordOf(first(BORING_XML)).getData("適用要領基準"), "土木200812-01");
    // The check finds nothing in the example's own content: only what stands in for the rest of
    // its medium here (the folders of its generation not chosen, placeholder BED files).
    const std::string placeholder =
        "ファイルロード|ロードに失敗したため、このファイルのデータチェックは行いません。（DOCTYPEでDTDが指定されていません。）|×|";
    // Four rows are expected: one for the folders that are not chosen, and one for each of the
    // three placeholder BED files, which have no DOCTYPE and so cannot be loaded for checking.
    EXPECT_EQ(checkRun(factory()), (std::vector<std::string>{"依存関係|PIC,TEST,OTHRSとの依存関係が成立していません。|×|",
                                                             placeholder, placeholder, placeholder}));

    IMAGE_INFO image = imageInfo({1, 2});
    image.specIDs = {1001, BORING_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
    const fs::path out = root / "out" / "DISK01" / "BORING";
    // The example's empty maker's tag holds nothing: an optional element without a value is not written.
    const std::string expected = writtenAgain(outlineOf(example), {"ソフトメーカ用TAG"});
    // Guards the expectation itself. The two outlines may differ by exactly the length of one
    // empty tag entry, so writtenAgain() cannot have dropped anything more and hidden a lost
    // value.
    ASSERT_EQ(expected.size() + std::string("\n<ソフトメーカ用TAG></>").size(), outlineOf(example).size());
    EXPECT_EQ(outlineOf(out / "BORING.XML"), expected);
    // The outline compares elements and values; this second check has the written file validated
    // against its DTD.
    const std::string command = "cd '" + out.string() + "' && xmllint --valid --noout BORING.XML 2>'" +
                                (root / "lint.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(root / "lint.txt");
    for (const char* file : {"DATA/BED0003.XML", "LOG/BRG0003.PDF", "DRA/BRG0003.P21"})
        EXPECT_TRUE(fs::exists(out / file)) << file;
}

// Restricted to the 1.50 entry, since reader150() casts to that edition's reader.
INSTANTIATE_TEST_SUITE_P(Editions, Boring150Read, ::testing::Values(LATER_EDITIONS[1]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
