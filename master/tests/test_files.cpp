// Every shipped file reads, and the files whose readers count nodes or take fixed names are
// shaped as those readers need.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "masterset.h"
#include "testreset/testshared.h"

using namespace mastertest;

namespace {

std::string withoutComments(std::string text)
{
    for (size_t at = text.find("<!--"); at != std::string::npos; at = text.find("<!--", at)) {
        const size_t end = text.find("-->", at + 4);
        text.erase(at, end == std::string::npos ? std::string::npos : end + 3 - at);
    }
    return text;
}

using pelnatest::readFile;

std::vector<fs::path> shippedXml()
{
    std::vector<fs::path> out;
    for (const fs::path& top : {productSet(), masterRoot() / "CONF"})
        for (const auto& e : fs::recursive_directory_iterator(top)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".XML" || ext == ".XSL" || ext == ".DTP"))
                out.push_back(e.path());
        }
    return out;
}

bool hasOnlyElementChildren(const xercesc::DOMNode* node)
{
    for (const xercesc::DOMNode* c = node->getFirstChild(); c; c = c->getNextSibling())
        if (c->getNodeType() != xercesc::DOMNode::ELEMENT_NODE)
            return false;
    return true;
}

}  // namespace

TEST(MasterSetFiles, EveryShippedXmlFileIsWellFormedForXmllintAndXerces)
{
    const auto files = shippedXml();
    ASSERT_GT(files.size(), 20u);
    for (const fs::path& f : files) {
        SCOPED_TRACE(f.string());
        std::string out;
        EXPECT_EQ(xmllint({"--noout", f.string()}, &out), 0) << out;
        EXPECT_NO_THROW(XmlFile{f});
    }
}

TEST(MasterSetFiles, StyleSheetsDeclareShiftJisAndMastersUtf8)
{
    for (const fs::path& f : shippedXml()) {
        SCOPED_TRACE(f.string());
        const std::string head = readFile(f).substr(0, 60);
        const std::string ext = f.extension().string();
        EXPECT_NE(head.find(ext == ".XSL" ? "encoding=\"Shift_JIS\"" : "encoding=\"UTF-8\""), std::string::npos);
    }
}

// As the guidelines publish theirs: UTF-16 little-endian after a byte-order mark, CRLF line
// ends, no XML declaration (a parser takes the code from the mark).
TEST(MasterSetFiles, DtdsAreUtf16WithByteOrderMarkAndNoDeclaration)
{
    unsigned dtds = 0;
    for (const auto& e : fs::recursive_directory_iterator(schemaFolder())) {
        if (e.path().extension() != ".DTD")
            continue;
        ++dtds;
        SCOPED_TRACE(e.path().string());
        const std::string bytes = readFile(e.path());
        ASSERT_GE(bytes.size(), 4u);
        ASSERT_EQ(bytes.size() % 2, 0u);
        EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
        EXPECT_EQ(bytes.substr(2, 4), std::string("<\0!\0", 4)) << "a declaration first";
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            if (bytes[i] == '\n' && bytes[i + 1] == '\0') {
                ASSERT_GE(i, 4u);
                EXPECT_EQ(bytes.substr(i - 2, 2), std::string("\r\0", 2)) << "line end at byte " << i;
            }
        // A Shift_JIS file names the DTD's elements whichever table its parser reads it with: no
        // character of the declarations reads differently in CP932 and in Shift_JIS (the published
        // exchange-data DTDs have a wave dash in a comment).
        const std::string text =
            convert("UTF-8", "UTF-16LE", withoutComments(convert("UTF-16LE", "UTF-8", bytes.substr(2))));
        const std::string cp932 = convert("UTF-16LE", "CP932", text);
        EXPECT_EQ(convert("SHIFT_JIS", "UTF-16LE", cp932), text);
    }
    // 48 of the management files (KITEN.XML, SUIJUN.XML and CHIKEI.XML 1.00, 1.10, 2.00, TISEKI.XML,
    // BORING.XML 1.00, 1.20, 1.30, 1.40, 1.50, KASEN.XML and ROSEN.XML 1.00, 2.00, GRNDTST.XML 1.00, 1.10, 1.20, COREPIC.XML
    // 1.00, 1.10, YOUCHI.XML 1.00, 2.00 and OTHRFLS.XML 1.00, 1.01, 1.10 among them); the exchange data: BED 2.00, 2.01, 2.10, ST 2.10, the 15 data sheets 02
    EXPECT_EQ(dtds, 67u);
}

TEST(MasterSetFiles, StructuresAndSchemaListHoldElementNodesWhereTheirReadersCountNodes)
{
    for (const Spec& spec : specs()) {
        SCOPED_TRACE(spec.structure);
        XmlFile structure(schemaFolder() / spec.structure / "STRUCT.XML");
        EXPECT_TRUE(hasOnlyElementChildren(structure.root()));
        for (const auto* element : children(structure.root())) {
            EXPECT_TRUE(hasOnlyElementChildren(element)) << name(element);
            for (const auto* entry : children(element))
                EXPECT_TRUE(hasOnlyElementChildren(entry)) << name(element);
        }
    }
    XmlFile list(schemaFolder() / "SCHEMAVER.XML");
    for (const auto* folder : descendants(list.root(), "folder")) {
        EXPECT_TRUE(hasOnlyElementChildren(folder));
        const auto c = children(folder);
        ASSERT_GE(c.size(), 2u);
        EXPECT_EQ(name(c[0]), "id");
        EXPECT_EQ(name(c[1]), "name");
    }
}

// Every master read through a master operator keeps its template record as the first element
// of the operator's target, directly inside "example", with the records beside "example".
TEST(MasterSetFiles, TemplateRecordComesFirstInsideExample)
{
    struct Case {
        fs::path file;
        std::string target;
    };
    std::vector<Case> cases = {
        {productSet() / "APPMASTER.XML", "appdata"},
        {productSet() / "EXTMASTER.XML", "Folder"},
        {productSet() / "PELNATYPE.XML", "pelna_object"},
        {productSet() / "PUBLICRECORDS.XML", "読込データ"},
        {productSet() / "CODEMASTER.XML", "masteritem"},
        {productSet() / "TEMPLATEAPPLY.XML", "masteritem"},
        {productSet() / "LOCATIONTYPE.XML", "masteritem"},
        {productSet() / "ADDDRAWINGTYPE.XML", "masteritem"},
        {productSet() / "STANDARDLAYER.XML", "masteritem"},
        {productSet() / "IMAGELOAD.XML", "loadmapitem"},
        {schemaFolder() / "SPECDEF.XML", "管理フォルダ"},
        {masterRoot() / "CONF" / "DEFAULT.DTP", "templatedata"},
        {productSet() / "conf" / "surveyclass_def_2002_7.xml", "classItem"},
        {productSet() / "conf" / "surveyclass_def_2003_3.xml", "classItem"},
        {productSet() / "conf" / "surveyclass_def_2004_6.xml", "classItem"},
        {productSet() / "conf" / "surveyclass_def_2005_4.xml", "classItem"},
        {productSet() / "conf" / "surveydataexchangedef.xml", "masteritem"},
    };
    for (const auto& e : fs::recursive_directory_iterator(schemaFolder()))
        if (e.path().filename() == "SCHEMAMST.XML")
            cases.push_back({e.path(), "項目"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        XmlFile file(c.file);
        const auto all = descendants(file.root(), c.target);
        ASSERT_FALSE(all.empty());
        const auto* templ = all.front();
        ASSERT_NE(templ->getParentNode(), nullptr);
        const auto* example = static_cast<const xercesc::DOMElement*>(templ->getParentNode());
        EXPECT_EQ(name(example), "example");
        for (size_t i = 1; i < all.size(); ++i)
            EXPECT_EQ(all[i]->getParentNode(), example->getParentNode()) << "record " << i;
        // A new record is a clone of the template with its texts removed: it must name every
        // parameter that the records use.
        std::set<std::string> templateParams;
        for (const auto* p : children(templ))
            templateParams.insert(name(p));
        for (size_t i = 1; i < all.size(); ++i)
            for (const auto* p : children(all[i]))
                EXPECT_TRUE(templateParams.count(name(p))) << name(p);
    }
}

TEST(MasterSetFiles, PublicRecordsTargetListStandsBeforeTheTemplate)
{
    XmlFile file(productSet() / "PUBLICRECORDS.XML");
    const auto first = descendants(file.root(), "対象");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front()->getParentNode(), file.root());
}

TEST(MasterSetFiles, ConfigurationNamesExistingMastersAndOrdersTheDesignManagersLast)
{
    XmlFile config(productSet() / "PELNA.XML");
    std::set<std::pair<std::string, std::string>> registered;
    for (const auto* m : descendants(config.root(), "master")) {
        const std::string file = text(m);
        SCOPED_TRACE(file);
        EXPECT_GE(file.size(), 3u);
        EXPECT_NE(file[0], '/');
        EXPECT_TRUE(fs::exists(productSet() / file));
        registered.insert({attribute(m, "id"), attribute(m, "mgrid")});
        if (attribute(m, "mgrid") == "4") {
            EXPECT_EQ(file, "schema");  // the conversion files are looked for below "schema"
        }
        if (attribute(m, "id") == "81") {
            EXPECT_EQ(file, "schema/SPECDEF.XML");  // the initializer reads SPECDEF.XML of the schema folder
        }
    }
    for (const char* id : {"2", "3", "5", "7", "8", "10", "81", "83"})
        EXPECT_TRUE(registered.count({id, "3"})) << "master " << id;
    EXPECT_FALSE(registered.count({"11", "3"}));  // built in memory by the project file

    std::vector<std::string> libraries;
    for (const auto* l : descendants(config.root(), "library"))
        libraries.push_back(text(l));
    // The design edition's library and its managers 101 and 104 follow the framework's entries,
    // so that they win; its manager 105 has no framework entry before it.
    ASSERT_EQ(libraries, (std::vector<std::string>{"pelnaui.so", "designui.so"}));
    std::map<std::string, std::vector<std::string>> managerLibs;
    for (const auto* m : descendants(config.root(), "manager"))
        managerLibs[attribute(m, "id")].push_back(attribute(m, "lib"));
    for (const char* id : {"102", "103", "106", "107", "108", "109"})
        EXPECT_EQ(managerLibs[id], (std::vector<std::string>{"pelnaui.so"})) << id;
    for (const char* id : {"101", "104"})
        EXPECT_EQ(managerLibs[id], (std::vector<std::string>{"pelnaui.so", "designui.so"})) << id;
    EXPECT_EQ(managerLibs["105"], (std::vector<std::string>{"designui.so"}));
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(managerLibs[std::to_string(id)], (std::vector<std::string>{"pelnabase.so"})) << id;
}

TEST(MasterSetFiles, VersionFileStartsWithAPositiveNumber)
{
    const std::string version = readFile(productSet() / "MASTERVERSION.TXT");
    EXPECT_GT(std::atoi(version.c_str()), 0);
}

TEST(MasterSetFiles, MachineHiveNamesTheProductKeyWithAppNameAndPackageCode)
{
    const std::string hive = readFile(masterRoot() / "registry" / "machine.reg");
    EXPECT_EQ(hive.rfind("REGEDIT4\n", 0), 0u);
    const std::string key = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト]\n\"1009\"=\"1009\"\n";
    EXPECT_NE(hive.find(key), std::string::npos);
    const size_t sub = hive.find("[HKEY_LOCAL_MACHINE\\SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト\\1009]\n");
    ASSERT_NE(sub, std::string::npos);
    const std::string values = hive.substr(sub);
    EXPECT_NE(values.find("\n\"AppName\"=\"Pelnaアシスト\"\n"), std::string::npos);
    EXPECT_NE(values.find("\n\"PackageCode\"=\""), std::string::npos);
}
