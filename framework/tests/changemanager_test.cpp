/*
 * Checks how a change travels: ChangeManager offers a parameter bag to its subjects, a subject's
 * filter accepts or refuses the bag's command id, and an accepting subject updates its observers.
 * RecordingSubject notes the ids that reach it in a vector of the test, and CountingObserver
 * counts its updates and, on request, its deletion. Subjects and observers are created with new
 * and handed over, so the tests do not delete them.
 */
#include <gtest/gtest.h>

#include "framework/kernel/observer.h"
#include "kernelfixture.h"

namespace {

using fwtest::RecordingSubject;

// An observer that counts its updates.
class CountingObserver : public veltro::Observer {
public:
    // The counter belongs to the test and must outlive the observer, whose destructor adds to it;
    // without one, deletions are not counted.
    explicit CountingObserver(int* deleted = nullptr) : m_deleted(deleted) {}
    ~CountingObserver() override
    {
        if (m_deleted)
            ++*m_deleted;
    }
    bool update(veltro::CommandParameter*) override
    {
        ++updates;
        return true;
    }
    unsigned getType() override { return 3; }
    int updates = 0;

private:
    int* m_deleted;
};

class ChangeManagerTest : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        changes = install<veltro::ChangeManager>();
    }
    // A member, not created with new: change gets only its address, and a test can pass the same
    // bag more than once.
    veltro::CommandParameter bag{{fwtest::PRODUCT, 32793, 0}};
};

TEST_F(ChangeManagerTest, passesTheBagToEverySubjectWhoseFilterAcceptsIt)
{
    std::vector<unsigned> first;
    std::vector<unsigned> second;
    std::vector<unsigned> third;
    changes->appendSubject(new RecordingSubject({24682}, &first));
    changes->appendSubject(new RecordingSubject({32793}, &second));
    changes->appendSubject(new RecordingSubject({32793, 24682}, &third));
    // True because at least one subject accepts 32793. The third lists two ids but is reached
    // once, for the id of the bag.
    EXPECT_TRUE(changes->change(&bag));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, (std::vector<unsigned>{32793}));
    EXPECT_EQ(third, (std::vector<unsigned>{32793}));

    veltro::CommandParameter other({fwtest::PRODUCT, 40000, 0});
    // No filter lists 40000, so the answer is false.
    EXPECT_FALSE(changes->change(&other));
}

TEST_F(ChangeManagerTest, aSubjectIsHeldOnce)
{
    std::vector<unsigned> seen;
    auto* subject = new RecordingSubject({32793}, &seen);
    EXPECT_TRUE(changes->appendSubject(subject));
    // The second append is refused, and the single entry below shows that the subject is not
    // notified twice either.
    EXPECT_FALSE(changes->appendSubject(subject));
    changes->change(&bag);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ChangeManagerTest, removingASubjectDeletesItsObservers)
{
    std::vector<unsigned> seen;
    int deleted = 0;
    auto* subject = new RecordingSubject({32793}, &seen);
    subject->attachObserver(new CountingObserver(&deleted));
    subject->attachObserver(new CountingObserver(&deleted));
    changes->appendSubject(subject);
    EXPECT_TRUE(changes->removeSubject(subject));
    // Both observers went with their subject, so a pointer to an attached observer must not be
    // used after the removal.
    EXPECT_EQ(deleted, 2);
    EXPECT_FALSE(changes->removeSubject(subject));
}

TEST_F(ChangeManagerTest, attachingMovesAnObserverFromItsSubject)
{
    std::vector<unsigned> seen;
    RecordingSubject* a = new RecordingSubject({32793}, &seen);
    RecordingSubject* b = new RecordingSubject({32793}, &seen);
    changes->appendSubject(a);
    changes->appendSubject(b);
    auto* observer = new CountingObserver;
    a->attachObserver(observer);
    // Attaching to b has to take the observer out of a: a subject deletes its observers, so one
    // held by both would be deleted twice.
    b->attachObserver(observer);
    EXPECT_TRUE(a->getObserver().empty());
    EXPECT_EQ(observer->getSubject(), b);
    changes->change(&bag);
    // Both subjects accept the bag, so an observer still attached to a as well would count 2.
    EXPECT_EQ(observer->updates, 1);
}

TEST_F(ChangeManagerTest, aSubjectWithoutFilterLetsNothingThrough)
{
    class Bare : public veltro::Subject {
    public:
        Bare() : Subject(fwtest::PRODUCT) {}
        // A null filter means refuse everything, not accept everything; as this is the only
        // subject, change answers false.
        veltro::SubjectFilter* createFilter() override { return nullptr; }
    };
    auto* bare = new Bare;
    auto* observer = new CountingObserver;
    bare->attachObserver(observer);
    changes->appendSubject(bare);
    EXPECT_FALSE(changes->change(&bag));
    EXPECT_EQ(observer->updates, 0);
}

TEST_F(ChangeManagerTest, aCompositeSubjectForwardsToItsChildren)
{
    class Group : public veltro::SubjectComposite {
    public:
        Group() : SubjectComposite(fwtest::PRODUCT) {}
    };
    std::vector<unsigned> seen;
    auto* group = new Group;
    // The children are appended to the group alone; the manager knows only the group.
    group->append(new RecordingSubject({24682}, &seen));
    group->append(new RecordingSubject({32793}, &seen));
    changes->appendSubject(group);
    // The answer comes up from the children: one accepting child is enough, and the one filtering
    // on 24682 records nothing.
    EXPECT_TRUE(changes->change(&bag));
    EXPECT_EQ(seen, (std::vector<unsigned>{32793}));
}

}  // namespace
