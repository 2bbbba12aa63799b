// Where a desktop note is shown.
#include "data/NotePlacement.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {
// The far ends of a stored 32-bit coordinate, used to check that no sum wraps around.
constexpr qint32 IntMax = std::numeric_limits<qint32>::max();
constexpr qint32 IntMin = std::numeric_limits<qint32>::min();
const QSize Note(253, 175);
// A work area below a 30-pixel panel on a 1280 x 1024 screen.
const QRect WorkArea(0, 30, 1280, 994);
// That screen's work area, and beside it on the right a 1920 x 1080 screen with a 40-pixel
// task bar at its bottom.
const QVector<QRect> WorkAreas{WorkArea, QRect(1280, 0, 1920, 1040)};
// A press anywhere on the note drags it.
const QRect Whole(QPoint(0, 0), Note);
// A note whose outline leaves a transparent border of two pixels at the left and right.
const QRect Inset(2, 13, 249, 139);
// The default place on WorkArea: x = 1280 - 253 - 50 = 977 and y = 30 + 50 = 80.
const QPoint Default(977, 80);
} // namespace

TEST(NotePlacement, DefaultPlaceIsFiftyBelowTheTopAndFiftyLeftOfTheRightEdge)
{
    EXPECT_EQ(DefaultNotePlace(WorkArea, Note), QPoint(1280 - 253 - 50, 80));
    // Worked with a work area offset to the right: x = 100 + 800 - 253 - 50 = 597, and y = 0 + 50.
    EXPECT_EQ(DefaultNotePlace(QRect(100, 0, 800, 600), Note), QPoint(900 - 253 - 50, 50));
}

// Top and Left as stored, where 0 counts as not stored; Expected is QPoint(Left, Top), so x comes
// from Left.
struct PlaceCase
{
    const char* Name;
    qint32 Top;
    qint32 Left;
    QPoint Expected;
};

// Makes gtest print a case by its name rather than its raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.Name;
}

class StoredPlace : public testing::TestWithParam<PlaceCase>
{
};

TEST_P(StoredPlace, EachCoordinateByItself)
{
    // For these grabbable places NotePlace and StoredNotePlace must agree, though StoredNotePlace
    // is given neither a grip nor work areas.
    EXPECT_EQ(NotePlace(GetParam().Top, GetParam().Left, WorkArea, Note, Whole, WorkAreas),
              GetParam().Expected);
    EXPECT_EQ(StoredNotePlace(GetParam().Top, GetParam().Left, WorkArea, Note), GetParam().Expected);
}

// A coordinate left at 0 takes the default's (TopOnly keeps x 977), a negative one is kept as
// stored, and the note half under the task bar at y 953 still shows enough.
INSTANTIATE_TEST_SUITE_P(Cases, StoredPlace,
                         testing::Values(PlaceCase{"NoneStored", 0, 0, Default},
                                         PlaceCase{"TopOnly", 120, 0, QPoint(977, 120)},
                                         PlaceCase{"LeftOnly", 0, 300, QPoint(300, 80)},
                                         PlaceCase{"Both", 400, 20, QPoint(20, 400)},
                                         PlaceCase{"OnTheSecondScreen", 500, 2000, QPoint(2000, 500)},
                                         PlaceCase{"HalfUnderTheTaskBar", 953, 2000, QPoint(2000, 953)},
                                         PlaceCase{"PartlyOffTheLeftEdge", 200, -200, QPoint(-200, 200)}),
                         [](const testing::TestParamInfo<PlaceCase>& info) {
                             return std::string(info.param.Name);
                         });

struct GrabCase
{
    const char* Name;
    QPoint Place;
    bool Grabbable;
    // A default of Whole lets most rows give only three values.
    QRect Grip = Whole;
};

void PrintTo(const GrabCase& c, std::ostream* os)
{
    *os << c.Name;
}

class Grabbable : public testing::TestWithParam<GrabCase>
{
};

TEST_P(Grabbable, NeedsAGrabbablePieceInOneWorkArea)
{
    // From the rows, at least 16 columns and 16 rows of the grip must lie in one work area: at x
    // -237 the note's right edge is at 16, so 16 columns show, while at -238 only 15 do.
    EXPECT_EQ(NoteGrabbable(GetParam().Place, GetParam().Grip, WorkAreas), GetParam().Grabbable);
}

// Vertically, at y -129 the bottom is at 46, 16 rows below the panel at 30; at y 1024 on the
// second screen, 16 rows lie above its bottom at 1040.
INSTANTIATE_TEST_SUITE_P(
    Cases, Grabbable,
    testing::Values(GrabCase{"Inside", QPoint(100, 100), true},
                    GrabCase{"AcrossBothScreens", QPoint(1200, 100), true},
                    GrabCase{"SixteenPixelsShowing", QPoint(-237, 100), true},
                    GrabCase{"FifteenPixelsShowing", QPoint(-238, 100), false},
                    GrabCase{"BelowTheShorterScreen", QPoint(200, 1100), false},
                    GrabCase{"BelowTheFirstButOnTheSecond", QPoint(1500, 900), true},
                    GrabCase{"FarRight", QPoint(3300, 100), false},
                    GrabCase{"Above", QPoint(100, -170), false},
                    // The panel and the task bar cover what lies under them.
                    GrabCase{"UnderThePanel", QPoint(100, -150), false},
                    GrabCase{"SixteenRowsBelowThePanel", QPoint(100, -129), true},
                    GrabCase{"FifteenRowsBelowThePanel", QPoint(100, -130), false},
                    GrabCase{"UnderTheTaskBar", QPoint(2000, 1045), false},
                    GrabCase{"TenRowsAboveTheTaskBar", QPoint(2000, 1030), false},
                    GrabCase{"SixteenRowsAboveTheTaskBar", QPoint(2000, 1024), true},
                    GrabCase{"HalfUnderTheTaskBar", QPoint(2000, 953), true},
                    // Only the grip counts: the transparent border is no handle.
                    GrabCase{"FifteenPixelsOfTheGripShowing", QPoint(-236, 100), false, Inset},
                    GrabCase{"SixteenPixelsOfTheGripShowing", QPoint(-235, 100), true, Inset},
                    GrabCase{"GripFifteenPixelsFromTheRightEdge", QPoint(3200 - 17, 100), false, Inset},
                    // The far ends of the stored numbers wrap around nowhere.
                    GrabCase{"TopAtIntMax", QPoint(100, IntMax), false},
                    GrabCase{"LeftAtIntMax", QPoint(IntMax, 100), false},
                    GrabCase{"TopNearIntMax", QPoint(100, IntMax - 100), false},
                    GrabCase{"LeftNearIntMax", QPoint(IntMax - 200, 100), false},
                    GrabCase{"BothAtIntMax", QPoint(IntMax, IntMax), false},
                    GrabCase{"TopAtIntMin", QPoint(100, IntMin), false},
                    GrabCase{"LeftAtIntMin", QPoint(IntMin, 100), false},
                    GrabCase{"BothAtIntMin", QPoint(IntMin, IntMin), false},
                    GrabCase{"GripAtIntMax", QPoint(IntMax, IntMax), false, Inset}),
    [](const testing::TestParamInfo<GrabCase>& info) { return std::string(info.param.Name); });

class UngrabbablePlace : public testing::TestWithParam<PlaceCase>
{
};

TEST_P(UngrabbablePlace, GivesTheDefaultPlace)
{
    // An ungrabbable place gives the whole default place, with either grip.
    EXPECT_EQ(NotePlace(GetParam().Top, GetParam().Left, WorkArea, Note, Whole, WorkAreas), Default);
    EXPECT_EQ(NotePlace(GetParam().Top, GetParam().Left, WorkArea, Note, Inset, WorkAreas), Default);
}

// TopAtIntMaxLeftNotStored expects that a coordinate left unset does not rescue the other one: the
// whole default is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, UngrabbablePlace,
    testing::Values(PlaceCase{"GoneMonitor", 300, 4000}, PlaceCase{"FarAbove", -900, 0},
                    PlaceCase{"UnderTheTaskBar", 1045, 2000}, PlaceCase{"UnderThePanel", -150, 100},
                    PlaceCase{"TopAtIntMax", IntMax, 100}, PlaceCase{"TopAtIntMaxLeftNotStored", IntMax, 0},
                    PlaceCase{"LeftAtIntMax", 100, IntMax}, PlaceCase{"TopNearIntMax", IntMax - 100, 100},
                    PlaceCase{"BothAtIntMax", IntMax, IntMax}, PlaceCase{"BothAtIntMin", IntMin, IntMin},
                    PlaceCase{"LeftAtIntMinTopNotStored", 0, IntMin}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.Name); });

TEST(NotePlacement, WithoutWorkAreasTheStoredPlaceIsUsed)
{
    // With no work areas there is nothing to check against, so even the x of 4000 that GoneMonitor
    // rejects is used as stored.
    EXPECT_EQ(NotePlace(300, 4000, WorkArea, Note, Whole, {}), QPoint(4000, 300));
}
