/*
 * Checks when an owning list of object pointers frees what it holds. Each test makes Tracked
 * objects through the fixture, and their destructors append ids to the shared freed vector. So the
 * moment and order of freeing can be read off after Delete, SetItems, Clear, leaving scope and
 * FreeListAndItems. Out-of-range indices must raise EListError without freeing or removing
 * anything.
 */
#include "ObjectList.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace C = axilo::ObjectList;

// Records its id when freed.
struct Tracked {
    Tracked(int id, std::vector<int>& freed) : id(id), freed(freed) {}
    // The ids appended here are what every expectation on freed compares against.
    ~Tracked() { freed.push_back(id); }
    int id;
    std::vector<int>& freed;
};

class ObjectListTest : public ::testing::Test {
protected:
    // Objects point back at the fixture's freed vector, which lives longer than any list made
    // inside a test body, so late destructors still record.
    Tracked* Make(int id) { return new Tracked(id, freed); }
    std::vector<int> freed;
};

TEST_F(ObjectListTest, OwnsWhatItHolds)
{
    {
        axilo::TObjectList<Tracked> list;
        EXPECT_TRUE(list.OwnsObjects());
        EXPECT_EQ(list.Add(Make(1)), 0);
        EXPECT_EQ(list.Add(Make(2)), 1);
        Tracked* three = Make(3);
        EXPECT_EQ(list.Add(three), 2);
        EXPECT_EQ(list.IndexOf(three), 2);
        EXPECT_EQ(list.IndexOf(nullptr), -1);

        // This frees object 2 at once and moves object 3 down from index 2 to index 1.
        list.Delete(1);
        EXPECT_EQ(freed, std::vector<int>{2});
        EXPECT_EQ(list.Count(), 2);
        EXPECT_EQ(list.Items(1), three);

        // The same object at its own index stays; another replaces and frees.
        list.SetItems(1, three);
        EXPECT_EQ(freed, std::vector<int>{2});
        list.SetItems(1, Make(4));
        EXPECT_EQ(freed, (std::vector<int>{2, 3}));

        list.Insert(0, Make(5));
        list.Insert(list.Count(), Make(6));
        ASSERT_EQ(list.Count(), 4);
        EXPECT_EQ(list.Items(0)->id, 5);
        EXPECT_EQ(list.Items(1)->id, 1);
        EXPECT_EQ(list.Items(2)->id, 4);
        EXPECT_EQ(list.Items(3)->id, 6);
        // Cleared so the check below sees only the frees done on leaving the scope.
        freed.clear();
    }
    // Destruction frees from the last item to the first.
    EXPECT_EQ(freed, (std::vector<int>{6, 4, 1, 5}));
}

TEST_F(ObjectListTest, ClearFreesLastToFirst)
{
    axilo::TObjectList<Tracked> list;
    for (int id = 1; id <= 3; ++id)
        list.Add(Make(id));
    list.Clear();
    EXPECT_EQ(freed, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ObjectListTest, BadIndexRaisesListError)
{
    axilo::TObjectList<Tracked> list;
    list.Add(Make(1));
    try {
        list.Items(5);
        ADD_FAILURE() << "no exception";
    } catch (const axilo::EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (5)");
    }
    EXPECT_THROW(list.Items(-1), axilo::EListError);
    EXPECT_THROW(list.Delete(1), axilo::EListError);
    EXPECT_THROW(list.SetItems(1, nullptr), axilo::EListError);
    EXPECT_THROW(list.Insert(2, nullptr), axilo::EListError);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(freed.empty());
}

TEST_F(ObjectListTest, FreeListAndItems)
{
    // A null list must pass without throwing.
    C::FreeListAndItems<Tracked>(nullptr);
    auto* list = new std::vector<Tracked*>{Make(1), Make(2), Make(3)};
    C::FreeListAndItems(list);
    EXPECT_EQ(freed, (std::vector<int>{3, 2, 1}));
}

}  // namespace
