#pragma once
// The boring-log tests' project: the shipped master set with INDEX 1.00, REPORT 1.00 and one
// BORING edition chosen (which loads its module from RULES), files registered into the BORING
// folder and related as the user does.

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/idataeditvalidatation.h"
#include "core/rules/idatachecker.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/iassistfilecreater.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/inamingrule.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_150/tests/xmloutline.h"
#include "rules/rules_report_100/tests/reportfixture.h"

namespace boringtest {

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_boring_100;
using reporttest::readFile;
using reporttest::recordOf;
using reporttest::writeFile;

struct Edition {
    const char* name;
    const char* tag;
    const char* dtd;
    const char* boringElement;
};

inline const Edition EDITIONS[] = {
    {"BORING_100", "DEF_2001_8", "BRG0100.DTD", "ボーリング詳細情報"},
    {"BORING_120", "DEF_2003_3", "BRG0120.DTD", "ボーリング情報"},
    {"BORING_130", "DEF_2004_6", "BRG0130.DTD", "ボーリング情報"},
};

// True when the operator made is of the class `Expected` itself; it is deleted.
template <class Expected, class Interface>
bool is(Interface* made)
{
    std::unique_ptr<Interface> owned(made);
    if (!owned)
        return false;
    const Interface& object = *owned;
    return typeid(object) == typeid(Expected);
}

// Every finding of a check run of the folder as "check content|result text|evaluation|item", and
// how many answers of the run were true.
inline std::vector<std::string> checkRun(RulesFactory* rules, unsigned* trueAnswers = nullptr,
                                         unsigned folder = BORING_FOLDER)
{
    std::unique_ptr<IDataChecker> checker(rules->createDataChecker(folder));
    std::vector<std::string> found;
    unsigned answers = 0;
    for (bool more = checker->checkData(); more; more = checker->checkNextData()) {
        ++answers;
        for (const CheckResult& r : checker->getCheckResults())
            found.push_back(r.kind + "|" + r.message + "|" + r.mark + "|" + r.item);
    }
    if (trueAnswers)
        *trueAnswers = answers;
    return found;
}

class BoringRoad : public reporttest::ReportFixture, public ::testing::WithParamInterface<Edition> {
protected:
    void SetUp() override
    {
        moreGuidelines = {{BORING_FOLDER, GetParam().tag}};
        ReportFixture::SetUp();
    }

    // A file registered into the first folder of the type as a read registers it (its data are
    // entered here, not read from the file).
    IPelna* registerInto(unsigned folderType, const std::string& name, const std::string& content)
    {
        const unsigned fileType = folderType == DATA_FOLDER ? BED_FILE : folderType + 1;
        const fs::path file = root / "source" / name;
        writeFile(file, content);
        const std::size_t before = all(fileType).size();
        auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 24682, 1});
        bag->setParameter("Path", new std::string(file.string()), nullptr);
        bag->setParameter("ReadImage", new bool(true), nullptr);
        bag->setTarget(new unsigned(first(folderType)->getID()));
        if (!veltro::processCommandWithParameter(24682, bag))
            return nullptr;
        const auto made = all(fileType);
        return made.size() > before ? made.back() : nullptr;
    }

    // The clean BED file of the edition's version from the boring check library's fixtures.
    virtual std::string bedFixture()
    {
        return readFile(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/BED/V200/BED200.XML");
    }

    // Registers the file as the user does: its BED data are read.
    IPelna* registerBed(const std::string& name, const std::string& content)
    {
        const fs::path file = root / "source" / name;
        writeFile(file, content);
        const std::size_t before = all(BED_FILE).size();
        auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 24682, 1});
        bag->setParameter("Path", new std::string(file.string()), nullptr);
        bag->setTarget(new unsigned(first(DATA_FOLDER)->getID()));
        if (!veltro::processCommandWithParameter(24682, bag))
            return nullptr;
        const auto made = all(BED_FILE);
        return made.size() > before ? made.back() : nullptr;
    }

    // An element of the record set through the XML update (32771), as the grid sets it; a
    // repeated element's value of the index.
    static bool edit(IPelna* object, const std::string& element, const std::string& value, int index = -1)
    {
        auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 32771, 1});
        bag->setTarget(new unsigned(object->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        if (index >= 0)
            bag->setParameter("GeneralInt", new int(index), nullptr);
        return veltro::processCommandWithParameter(32771, bag);
    }

    // The undo of a BED file's removal gives its record back as it was before the removal, with
    // the values the user typed over the file's, although the file on disk changed meanwhile.
    void expectBedRemovalUndoneAsTyped()
    {
        const std::string content = bedFixture();
        IPelna* bed = registerBed("bed1.xml", content);
        ASSERT_NE(bed, nullptr);
        ASSERT_EQ(recordOf(bed).getData("ボーリング名"), "BH-1") << "read from the file";
        ASSERT_TRUE(edit(bed, "ボーリング名", "打ち直した名"));
        ASSERT_TRUE(edit(bed, "孔口標高", "99.99"));
        const std::string before = outline(recordOf(bed).getXmlDocument()->getDocument());
        const unsigned id = bed->getID();
        pelna::ScriptedMessageBox boxes;
        auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 24684, 1});
        bag->setTarget(new unsigned(id));
        ASSERT_TRUE(veltro::processCommandWithParameter(24684, bag));
        ASSERT_TRUE(all(BED_FILE).empty());
        std::string changed = content;
        const std::string name = cp932::fromUtf8("BH-1").value_or("");
        changed.replace(changed.find(name), name.size(), "BH-9");
        writeFile(root / "source" / "bed1.xml", changed);
        ASSERT_TRUE(fetchManager<veltro::CommandManager>(pelnatest::PRODUCT, veltro::CommandManager::MANAGER_ID)->undo());
        IPelna* back = fetchManager<ObjectManager>(pelnatest::PRODUCT, ObjectManager::MANAGER_ID)->getIPelna(id);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(outline(recordOf(back).getXmlDocument()->getDocument()), before);
        EXPECT_EQ(recordOf(back).getData("ボーリング名"), "打ち直した名");
        EXPECT_EQ(recordOf(back).getData("孔口標高"), "99.99");
    }

    // The file related to the boring as the relate dialog relates it: the delivery names of the
    // file and of those of its type after it are renewed.
    bool relateAsUser(IPelna* bed, IPelna* file)
    {
        if (!relate(bed, file))
            return false;
        PelnaIDFilter sameType(file->getType().pelnaID, true);
        NodeIterator walk(file->getTreeMainRef(), false, &sameType);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 32822, 0});
            bag->setTarget(new unsigned(node->getReference()->getID()));
            if (!veltro::processCommandWithParameter(32822, bag))
                return false;
        }
        return true;
    }

    // Of each file and the management record: its relations, the nodes below it and its record.
    std::vector<std::string> relationState()
    {
        std::vector<std::string> lines;
        for (unsigned type : {BORING_XML, BED_FILE, LOG_FILE, DRA_FILE}) {
            for (IPelna* object : all(type)) {
                std::string line = std::to_string(object->getID()) + " " + object->getName() + ":";
                if (object->hasRole(ROLE_RELATE)) {
                    for (IPelna* related : dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList())
                        line += " " + std::to_string(related->getID());
                }
                line += " |";
                for (TreeNode* child = object->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
                    line += " " + std::to_string(child->getReference()->getID());
                lines.push_back(line);
                if (object->hasRole(ROLE_XMLDATA))
                    lines.push_back(outline(recordOf(object).getXmlDocument()->getDocument()));
            }
        }
        return lines;
    }

    // Undoing the removal of a log related to a boring before its drawing gives every record,
    // relation and node back as it was, the log before the drawing; redoing removes it again.
    void expectRelatedRemovalUndoneInPlace()
    {
        IPelna* bed = addBoring("data1.xml", "1");
        ASSERT_NE(bed, nullptr);
        IPelna* log = registerInto(LOG_FOLDER, "log1.pdf", "%PDF-1.4\n%%EOF\n");
        IPelna* drawing = registerInto(DRA_FOLDER, "plan1.p21", "ISO-10303-21;\nEND-ISO-10303-21;\n");
        ASSERT_NE(log, nullptr);
        ASSERT_NE(drawing, nullptr);
        ASSERT_TRUE(relateAsUser(bed, log));
        ASSERT_TRUE(relateAsUser(bed, drawing));
        const std::vector<std::string> before = relationState();
        pelna::ScriptedMessageBox boxes;
        auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 24684, 1});
        bag->setTarget(new unsigned(log->getID()));
        ASSERT_TRUE(veltro::processCommandWithParameter(24684, bag));
        const std::vector<std::string> removed = relationState();
        ASSERT_NE(removed, before);
        auto* stack = fetchManager<veltro::CommandManager>(pelnatest::PRODUCT, veltro::CommandManager::MANAGER_ID);
        ASSERT_TRUE(stack->undo());
        EXPECT_EQ(relationState(), before);
        ASSERT_TRUE(stack->redo());
        EXPECT_EQ(relationState(), removed);
    }

    // Every comment removed (the management record's general comment, a boring's comment), one
    // is added again: by the edit of the first occurrence, whose text undo takes away and redo
    // brings back in its place; and by a plain write of the record. Each lands where the schema
    // places the element, before the elements after it.
    void expectCommentsAddedAfterEveryOneRemoved()
    {
        IPelna* bed = addBoring("data1.xml", "1");
        ASSERT_NE(bed, nullptr);
        for (const auto& [object, element] : std::vector<std::pair<IPelna*, std::string>>{
                 {first(BORING_XML), "コメント"}, {bed, "ボーリングコメント"}})
            expectValueAddedToNone(object, element);
    }

    void expectValueAddedToNone(IPelna* object, const std::string& element)
    {
        PelnaXmlData& record = recordOf(object);
        const auto neighbours = [&] {
            XcsXmlNode at = record.getXmlDocument()->getDocument().getElementsByTagName(element).item(0);
            const XcsXmlNode before = at.isNull() ? XcsXmlNode() : at.getPreviousSibling();
            const XcsXmlNode after = at.isNull() ? XcsXmlNode() : at.getNextSibling();
            return (before.isNull() ? std::string() : before.getValue()) + "|" +
                   (after.isNull() ? std::string() : after.getValue());
        };
        const std::string place = neighbours();
        ASSERT_TRUE(record.setData(element, std::list<std::string>{})) << element;
        ASSERT_EQ(record.getXmlDocument()->getDocument().getElementsByTagName(element).getLength(), 0) << element;
        const std::string none = outline(record.getXmlDocument()->getDocument());
        ASSERT_TRUE(edit(object, element, "追加した注記", 0)) << element;
        std::list<std::string> values;
        record.getData(element, values);
        EXPECT_EQ(values, std::list<std::string>{"追加した注記"}) << element;
        const std::string added = outline(record.getXmlDocument()->getDocument());
        EXPECT_EQ(neighbours(), place) << element << " in the schema's place";
        auto* stack = fetchManager<veltro::CommandManager>(pelnatest::PRODUCT, veltro::CommandManager::MANAGER_ID);
        // Undo takes the added occurrence away, redo brings it back, each time to the same record.
        for (int round = 1; round <= 2; ++round) {
            ASSERT_TRUE(stack->undo()) << element << " " << round;
            EXPECT_EQ(outline(record.getXmlDocument()->getDocument()), none) << element << " " << round;
            EXPECT_EQ(record.getXmlDocument()->getDocument().getElementsByTagName(element).getLength(), 0)
                << element << " " << round << ": no empty occurrence is left";
            ASSERT_TRUE(stack->redo()) << element << " " << round;
            EXPECT_EQ(outline(record.getXmlDocument()->getDocument()), added) << element << " " << round;
        }
        // A plain write of the first occurrence of a record without any.
        ASSERT_TRUE(record.setData(element, std::list<std::string>{}));
        EXPECT_TRUE(record.setData(element, std::string("書いた注記"))) << element;
        EXPECT_EQ(record.getData(element), "書いた注記") << element;
    }

    IPelna* addBoring(const std::string& name, const std::string& serial)
    {
        IPelna* bed = registerInto(DATA_FOLDER, name, "<?xml version=\"1.0\"?><ボーリング情報/>");
        if (!bed)
            return nullptr;
        PelnaXmlData& record = recordOf(bed);
        record.setData("ボーリング名", "B-" + serial);
        record.setData("ボーリング連番", serial);
        fillCoordinates(record);
        return bed;
    }

    // The boring's place as the edition holds it: in degrees where its record has no parts of them,
    // else in degrees, minutes and seconds with the datum.
    virtual void fillCoordinates(PelnaXmlData& record)
    {
        if (record.getXmlDocument()->getDocument().getElementsByTagName("経度_度").getLength() == 0) {
            record.setData("経度", "139.7454");
            record.setData("緯度", "35.6586");
            return;
        }
        for (const auto& [element, value] : std::vector<std::pair<const char*, const char*>>{
                 {"経度_度", "139"}, {"経度_分", "44"}, {"経度_秒", "43.4400"}, {"緯度_度", "35"},
                 {"緯度_分", "39"}, {"緯度_秒", "30.9600"}, {"測地系", "1"}})
            record.setData(element, value);
    }

    bool relate(IPelna* bed, IPelna* log)
    {
        auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 32772, 1});
        bag->setTarget(new unsigned(bed->getID()));
        bag->setParameter("ObjectID", new unsigned(log->getID()), nullptr);
        return veltro::processCommandWithParameter(32772, bag);
    }

    RulesFactory* factory() { return fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID); }

    std::list<IPelna*> sequence()
    {
        std::unique_ptr<IPelnaSequenceOperator> order(factory()->createPelnaSequenceOperator(BORING_FOLDER));
        std::list<IPelna*> list;
        order->getSequenceList(list);
        return list;
    }

    std::string deliveryName(IPelna* object)
    {
        std::unique_ptr<INamingRule> naming(factory()->createNamingRule(BORING_FOLDER));
        return naming->getImageFileName(object);
    }

    // A log and a drawing related to each boring, which its entry of BORING.XML needs.
    bool logEach(const std::vector<IPelna*>& beds)
    {
        for (IPelna* bed : beds) {
            const std::string stem = recordOf(bed).getData("ボーリング連番");
            IPelna* log = registerInto(LOG_FOLDER, "log" + stem + ".pdf", "%PDF-1.4\n%%EOF\n");
            IPelna* drawing = registerInto(DRA_FOLDER, "plan" + stem + ".p21", "ISO-10303-21;\nEND-ISO-10303-21;\n");
            if (!log || !drawing || !relate(bed, log) || !relate(bed, drawing))
                return false;
        }
        return true;
    }

    // Two borings, a log of each (the second's a drawing) and an unrelated log.
    void buildBorings()
    {
        bed1 = addBoring("data1.xml", "1");
        bed2 = addBoring("data2.XML", "2");
        ASSERT_NE(bed1, nullptr);
        ASSERT_NE(bed2, nullptr);
        log1 = registerInto(LOG_FOLDER, "log1.pdf", "%PDF-1.4\n%%EOF\n");
        loose = registerInto(LOG_FOLDER, "log2.pdf", "%PDF-1.4\n%%EOF\n");
        drawing2 = registerInto(DRA_FOLDER, "plan.p21", "ISO-10303-21;\nEND-ISO-10303-21;\n");
        ASSERT_NE(log1, nullptr);
        ASSERT_NE(loose, nullptr);
        ASSERT_NE(drawing2, nullptr);
        ASSERT_TRUE(relate(bed1, log1));
        ASSERT_TRUE(relate(bed2, drawing2));
    }

    // The delivery image of the index and the BORING folder into out/, with the options given
    // (1: the DTDs, 2: the style sheets).
    void writeBoringImage(std::list<unsigned> options = {1, 2})
    {
        fs::remove_all(root / "out");
        IMAGE_INFO image = imageInfo(std::move(options));
        image.specIDs = {1001, BORING_FOLDER};
        ImageResultList written;
        pelna::ScriptedMessageBox boxes;
        ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
    }

    // What xmllint finds invalid in the file against the DTD it declares beside it; "" when valid.
    std::string lintOf(const fs::path& file)
    {
        const fs::path report = root / "lint.txt";
        const std::string command = "cd '" + file.parent_path().string() + "' && xmllint --valid --noout '" +
                                    file.filename().string() + "' 2>'" + report.string() + "'";
        return std::system(command.c_str()) == 0 ? std::string() : "invalid: " + readFile(report);
    }

    // The project file at `project` read into a new project.
    void readProjectFile(const fs::path& project)
    {
        removeProject();
        AssistFileOperator reader(pelnatest::PRODUCT);
        ASSERT_TRUE(reader.initRead(project.string()));
        buildProject();
        ASSERT_TRUE(reader.readAssistFile());
    }

    // The project saved as the project file `project` and read back from it into a new project.
    void saveAndReadBack(const fs::path& project)
    {
        ASSERT_TRUE(AssistFileOperator(pelnatest::PRODUCT).createAssistFile(project.string()));
        readProjectFile(project);
    }

    // Two borings, the first without a comment of its own, then with one and with two, the second
    // as registered (one empty comment): saved and read back, each holds as many as it had.
    void expectBoringCommentsReadBack()
    {
        for (const std::list<std::string>& comments :
             std::vector<std::list<std::string>>{{}, {"孔内水位あり"}, {"孔内水位あり", "礫混じり"}}) {
            SCOPED_TRACE(comments.size());
            removeProject();
            buildProject();
            ASSERT_NO_FATAL_FAILURE(buildBorings());
            recordOf(bed1).setData("ボーリングコメント", comments);
            std::list<std::string> registered;
            recordOf(bed2).getData("ボーリングコメント", registered);
            ASSERT_EQ(registered, std::list<std::string>{""});
            ASSERT_NO_FATAL_FAILURE(saveAndReadBack(root / "project.qds"));
            ASSERT_EQ(all(BED_FILE).size(), 2u);
            std::list<std::string> readBack;
            recordOf(all(BED_FILE).front()).getData("ボーリングコメント", readBack);
            EXPECT_EQ(readBack, comments);
            readBack.clear();
            recordOf(all(BED_FILE).back()).getData("ボーリングコメント", readBack);
            EXPECT_EQ(readBack, registered);
        }
    }

    // The section text read by the edition's section reader into the project.
    void readSection(const std::string& section)
    {
        std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
        writeFile(root / "section.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + section);
        ASSERT_TRUE(holder->load((root / "section.xml").string(), false));
        XcsXmlNode top = holder->getDocument().getDocumentElement();
        std::unique_ptr<IAssistFileReader> read(factory()->createAssistFileReader(BORING_FOLDER));
        ASSERT_NE(read, nullptr);
        read->action(top, true);
    }

    IPelna* bed1 = nullptr;
    IPelna* bed2 = nullptr;
    IPelna* log1 = nullptr;
    IPelna* loose = nullptr;
    IPelna* drawing2 = nullptr;
};

}  // namespace boringtest
