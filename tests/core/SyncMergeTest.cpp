// What a sync does with one item, decided three ways against the copy last synced: one table of
// the cases of both sides, each with what happens here, what happens on the server, and the
// fields both end with.
#include "sync/SyncMerge.h"
#include "StoreTestSupport.h"

#include <optional>

namespace {

using Here = TItemDecision::Local;
using There = TItemDecision::Remote;

TSyncFields Base()
{
    TSyncFields f;
    f.Name = QStringLiteral("Plan the trip");
    f.Content = QStringLiteral("Trains");
    f.Category = QStringLiteral("Personal");
    f.Priority = QStringLiteral("1");
    f.Due = QStringLiteral("2026-03-01");
    f.Reminder = QStringLiteral("2026-02-28T09:00:00");
    f.Done = QStringLiteral("false");
    return f;
}

template <typename F> TSyncFields With(F change)
{
    TSyncFields f = Base();
    change(f);
    return f;
}

struct DecisionCase
{
    const char* Name;
    std::optional<TSyncFields> Base, Local, Remote;
    Here ExpectHere;
    There ExpectThere;
    TSyncFields ExpectTarget;
    bool ExpectForget = false;
    bool ExpectCloseNote = false;
    unsigned ExpectConflicts = 0;
};
using CaseNames::PrintTo;

class DecideItemTest : public ::testing::TestWithParam<DecisionCase>
{
};

TEST_P(DecideItemTest, DecidesBothSides)
{
    const DecisionCase& c = GetParam();
    const TItemDecision d = DecideItem(c.Base ? &*c.Base : nullptr, c.Local ? &*c.Local : nullptr,
                                       c.Remote ? &*c.Remote : nullptr);
    EXPECT_EQ(d.Here, c.ExpectHere);
    EXPECT_EQ(d.There, c.ExpectThere);
    EXPECT_EQ(d.Forget, c.ExpectForget);
    EXPECT_EQ(d.CloseNote, c.ExpectCloseNote);
    EXPECT_EQ(d.Conflicts, c.ExpectConflicts);
    if (d.Here != Here::Delete && d.There != There::Delete && !d.Forget) {
        EXPECT_EQ(d.Target.Name, c.ExpectTarget.Name);
        EXPECT_EQ(d.Target.Content, c.ExpectTarget.Content);
        EXPECT_EQ(d.Target.Priority, c.ExpectTarget.Priority);
        EXPECT_EQ(d.Target.Reminder, c.ExpectTarget.Reminder);
        EXPECT_EQ(d.Target.Done, c.ExpectTarget.Done);
        EXPECT_TRUE(d.Target == c.ExpectTarget);
    }
}

const TSyncFields kRenamedHere =
    With([](TSyncFields& f) { f.Name = QStringLiteral("Plan the trip to Oslo"); });
const TSyncFields kHighThere = With([](TSyncFields& f) { f.Priority = QStringLiteral("0"); });
const TSyncFields kDoneThere = With([](TSyncFields& f) { f.Done = QStringLiteral("true"); });
const TSyncFields kHotelHere = With([](TSyncFields& f) { f.Content = QStringLiteral("Trains and a hotel"); });
const TSyncFields kFerryThere =
    With([](TSyncFields& f) { f.Content = QStringLiteral("Trains and a ferry"); });
const TSyncFields kWeekly = With([](TSyncFields& f) { f.Repeat = QStringLiteral("FREQ=WEEKLY"); });
const TSyncFields kWeeklyDoneThere = With([](TSyncFields& f) {
    f.Repeat = QStringLiteral("FREQ=WEEKLY");
    f.Done = QStringLiteral("true");
});

INSTANTIATE_TEST_SUITE_P(
    Cases, DecideItemTest,
    ::testing::Values(
        DecisionCase{"NewHere", std::nullopt, Base(), std::nullopt, Here::None, There::Create, Base()},
        DecisionCase{"NewThere", std::nullopt, std::nullopt, Base(), Here::Add, There::None, Base()},
        DecisionCase{"GoneOnBothSides", Base(), std::nullopt, std::nullopt, Here::None, There::None, Base(),
                     true},
        DecisionCase{"DeletedHereUnchangedThere", Base(), std::nullopt, Base(), Here::None, There::Delete,
                     Base()},
        DecisionCase{"DeletedHereChangedThere", Base(), std::nullopt, kHighThere, Here::Add, There::None,
                     kHighThere},
        DecisionCase{"DeletedThereUnchangedHere", Base(), Base(), std::nullopt, Here::Delete, There::None,
                     Base()},
        DecisionCase{"DeletedThereChangedHere", Base(), kRenamedHere, std::nullopt, Here::None, There::Create,
                     kRenamedHere},
        DecisionCase{"UnchangedOnBothSides", Base(), Base(), Base(), Here::None, There::None, Base()},
        DecisionCase{"ChangedHereOnly", Base(), kRenamedHere, Base(), Here::None, There::Update,
                     kRenamedHere},
        DecisionCase{"OtherFieldsChangedOnEachSide", Base(), kRenamedHere, kHighThere, Here::Update,
                     There::Update, With([](TSyncFields& f) {
                         f.Name = QStringLiteral("Plan the trip to Oslo");
                         f.Priority = QStringLiteral("0");
                     })},
        DecisionCase{"SameChangeOnBothSides", Base(), kRenamedHere, kRenamedHere, Here::None, There::None,
                     kRenamedHere},
        DecisionCase{"TheSameTextChangedOnBothSides", Base(), kHotelHere, kFerryThere, Here::Update,
                     There::Update, With([](TSyncFields& f) {
                         f.Content = QStringLiteral("Trains and a hotel\n\nChanged elsewhere at the same "
                                                    "time:\nTrains and a ferry");
                     }),
                     false, false, TodoContent},
        DecisionCase{"TheSameFieldChangedOnBothSides", Base(), kRenamedHere,
                     With([](TSyncFields& f) { f.Name = QStringLiteral("Plan the trip to Rome"); }),
                     Here::Update, There::Update, With([](TSyncFields& f) {
                         f.Name = QStringLiteral("Plan the trip to Oslo");
                         f.Content =
                             QStringLiteral("Trains\n\nChanged elsewhere at the same time:\nName: Plan "
                                            "the trip to Rome");
                     }),
                     false, false, TodoName},
        DecisionCase{"NeverSyncedAndDifferent", std::nullopt, kRenamedHere, Base(), Here::Update,
                     There::Update, With([](TSyncFields& f) {
                         f.Name = QStringLiteral("Plan the trip to Oslo");
                         f.Content =
                             QStringLiteral("Trains\n\nChanged elsewhere at the same time:\nName: Plan "
                                            "the trip");
                     }),
                     false, false, TodoName},
        DecisionCase{"DoneThere", Base(), Base(), kDoneThere, Here::Update, There::Update,
                     With([](TSyncFields& f) {
                         f.Done = QStringLiteral("true");
                         f.Reminder.clear();
                     }),
                     false, true},
        DecisionCase{"DoneThereRepeating", kWeekly, kWeekly, kWeeklyDoneThere, Here::Update, There::None,
                     kWeeklyDoneThere}));

} // namespace
