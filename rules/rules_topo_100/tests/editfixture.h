#pragma once
// The kind's edits and removals as the user makes them, through the command stack, with the
// state that one undo step must give back: the kind's tree and records, the location records'
// relations and every file below the test's folder.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "topofixture.h"

namespace topotest {

using Lines = std::vector<std::string>;

// The special-data ids of the elements the edits touch.
inline constexpr unsigned SUBDIVISION = 1073;
inline constexpr unsigned WORK_PATH = 1074;
inline constexpr unsigned DATA_PATH = 1075;
inline constexpr unsigned AREA = 1076;
inline constexpr unsigned RESULT_NAME = 1089;
inline constexpr unsigned INFO = 1091;
inline constexpr unsigned OTHER_DATA_PATH = 1103;

// The helpers over any fixture of the family (`TopoFixture` or one derived from it).
template <class Base>
class KindEdits : public Base {
protected:
    using Base::kind;
    using Base::root;
    using Base::set;
    using Base::snapshot;
    using Base::undo;
    using Base::redo;
    using Base::window;

    bool edit(brisco::IPelna* object, unsigned special, const std::string& text)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32771, 1});
        bag->setTarget(new unsigned(object->getID()));
        bag->setParameter("ElementName", new std::string(vanto::DesignCommonFunction::getXMLSpecialElement(object, special)),
                          nullptr);
        bag->setParameter("ElementData", new std::string(text), nullptr);
        return veltro::processCommandWithParameter(32771, bag);
    }

    // Removes the object as the tree's remove command does.
    bool remove(brisco::IPelna* object)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 24684, 1});
        bag->setTarget(new unsigned(object->getID()));
        return veltro::processCommandWithParameter(24684, bag);
    }

    brisco::IPelna* surveyFolder() { return kind()->getTreeMainRef()->getParentNode()->getReference(); }

    static std::string special(brisco::IPelna* object, unsigned id)
    {
        return vanto::DesignCommonFunction::getXMLSpecialData(object, id);
    }

    // The children of the folder as "type name".
    static Lines children(brisco::IPelna* folder)
    {
        Lines names;
        for (brisco::TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            names.push_back(std::to_string(child->getReference()->getType().pelnaID) + " " +
                            child->getReference()->getName());
        return names;
    }

    static Lines relations(brisco::IPelna* object)
    {
        Lines names;
        for (brisco::IPelna* related : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList())
            names.push_back(std::to_string(related->getType().pelnaID) + " " + related->getName());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The kind's tree and records, the location records' relations and every file below the
    // test's folder with its size.
    Lines state()
    {
        Lines lines;
        // An undone removal gives the relation back at the end of the list: the order of a
        // relation list carries no meaning.
        for (const std::string& line : snapshot()) {
            std::vector<std::string> words;
            std::string head;
            std::size_t at = line.find(" ~");
            const std::size_t end = line.find('=');
            if (at == std::string::npos || (end != std::string::npos && at > end)) {
                lines.push_back(line);
                continue;
            }
            head = line.substr(0, at);
            std::string rest = line.substr(at);
            std::size_t tail = rest.find(' ', 2);
            while (tail != std::string::npos && rest.compare(tail, 2, " ~") == 0)
                tail = rest.find(' ', tail + 2);
            std::string relatedPart = tail == std::string::npos ? rest : rest.substr(0, tail);
            const std::string after = tail == std::string::npos ? std::string() : rest.substr(tail);
            for (std::size_t from = 0; (from = relatedPart.find(" ~", from)) != std::string::npos;) {
                const std::size_t next = relatedPart.find(" ~", from + 2);
                words.push_back(relatedPart.substr(from, next == std::string::npos ? std::string::npos : next - from));
                from = next == std::string::npos ? relatedPart.size() : next;
            }
            std::sort(words.begin(), words.end());
            for (const std::string& word : words)
                head += word;
            lines.push_back(head + after);
        }
        for (brisco::TreeNode* child = surveyFolder()->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
            brisco::IPelna* object = child->getReference();
            if (object->getType().pelnaID == 6003)
                for (const std::string& related : relations(object))
                    lines.push_back("area " + object->getName() + " ~" + related);
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // The program's own log of refused commands is no part of the project.
            if (entry.is_regular_file() && entry.path().filename() != "Pelna.log")
                lines.push_back(std::filesystem::relative(entry.path(), root).string() + " " + std::to_string(entry.file_size()));
        }
        return lines;
    }

    // The lines of `now` that `then` lacks ("+") and those `now` lacks ("-").
    static Lines changes(const Lines& then, const Lines& now)
    {
        Lines out;
        for (const std::string& line : now)
            if (std::find(then.begin(), then.end(), line) == then.end())
                out.push_back("+ " + line);
        for (const std::string& line : then)
            if (std::find(now.begin(), now.end(), line) == now.end())
                out.push_back("- " + line);
        return out;
    }

    // Undo gives `before` back, redo `after`.
    void expectOneStep(const Lines& before, const Lines& after)
    {
        ASSERT_NE(before, after);
        ASSERT_TRUE(undo());
        EXPECT_EQ(changes(before, state()), Lines{});
        ASSERT_TRUE(redo());
        EXPECT_EQ(changes(after, state()), Lines{});
    }

    brisco::IPelna* addArea(const std::string& number)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 24707, 1});
        bag->setTarget(new unsigned(surveyFolder()->getID()));
        bag->setParameter("Rename", new std::string("区域" + number), nullptr);
        EXPECT_TRUE(veltro::processCommandWithParameter(24707, bag));
        brisco::IPelna* area = nullptr;
        for (brisco::TreeNode* child = surveyFolder()->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
            if (child->getReference()->getType().pelnaID == 6003)
                area = child->getReference();
        }
        if (area)
            set(area, vanto::DesignCommonFunction::getXMLSpecialElement(area, 1071), number);
        return area;
    }

    std::vector<std::string> takeLog()
    {
        Lines texts;
        for (const designtest::LogEntry& entry : window.log)
            texts.push_back(entry.title + ": " + entry.content);
        window.log.clear();
        return texts;
    }
};

using TopoEdits = KindEdits<TopoEditions>;

}  // namespace topotest
