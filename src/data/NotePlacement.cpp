/*
 * Works out where a desktop note's top-left corner goes. There is a default place near the work
 * area's top-right, and a stored place whose coordinates each fall back to the default by
 * themselves. A check then asks whether enough of the note's grip lies on one work area. NotePlace
 * chains these steps: it uses the stored place when it can be grabbed and the default otherwise.
 * Overlaps are computed in 64-bit spans with exclusive ends, so positions near the 32-bit limits
 * never wrap.
 */
#include "data/NotePlacement.h"

#include <QtGlobal>

QPoint DefaultNotePlace(const QRect& workArea, const QSize& noteSize)
{
    // The work area's right edge is the first column beyond it.
    const int right = workArea.x() + workArea.width();
    // For example, a work area at x 0 and 1920 wide with a note 300 wide gives 1920 − 300 − 50 =
    // 1570.
    return QPoint(right - noteSize.width() - NoteMargin, workArea.y() + NoteMargin);
}

QPoint StoredNotePlace(qint32 storedTop, qint32 storedLeft, const QRect& workArea, const QSize& noteSize)
{
    const QPoint fallback = DefaultNotePlace(workArea, noteSize);
    // A stored 0 counts as no value for that axis alone, so the other axis can keep its stored
    // value.
    return QPoint(storedLeft != 0 ? storedLeft : fallback.x(), storedTop != 0 ? storedTop : fallback.y());
}

namespace {

// A span of one axis in 64 bits, end exclusive, so that no 32-bit place wraps around.
struct TSpan
{
    qint64 Begin;
    qint64 End;
};

// How many pixels two spans share.
qint64 Shared(const TSpan& a, const TSpan& b)
{
    // This is negative when the spans do not meet, so the later comparison fails.
    return qMin(a.End, b.End) - qMax(a.Begin, b.Begin);
}

} // namespace

bool NoteGrabbable(const QPoint& place, const QRect& grip, const QVector<QRect>& workAreas)
{
    if (workAreas.isEmpty())
        return true;
    // Once work areas are known, an empty grip can never be grabbed.
    if (grip.isEmpty())
        return false;
    const qint64 left = qint64(place.x()) + grip.x();
    const qint64 top = qint64(place.y()) + grip.y();
    const TSpan columns{left, left + grip.width()};
    const TSpan rows{top, top + grip.height()};
    // For example, a grip 10 pixels high needs only 10 shared rows, not 16.
    const qint64 needWidth = qMin(NoteMinVisible, grip.width());
    const qint64 needHeight = qMin(NoteMinVisible, grip.height());
    for (const QRect& area : workAreas) {
        if (area.isEmpty())
            continue;
        const TSpan areaColumns{area.x(), qint64(area.x()) + area.width()};
        const TSpan areaRows{area.y(), qint64(area.y()) + area.height()};
        // Both axes must overlap the same area; a grip split across two screens does not count.
        if (Shared(columns, areaColumns) >= needWidth && Shared(rows, areaRows) >= needHeight)
            return true;
    }
    return false;
}

QPoint NotePlace(qint32 storedTop, qint32 storedLeft, const QRect& workArea, const QSize& noteSize,
                 const QRect& grip, const QVector<QRect>& workAreas)
{
    const QPoint stored = StoredNotePlace(storedTop, storedLeft, workArea, noteSize);
    if (NoteGrabbable(stored, grip, workAreas))
        return stored;
    return DefaultNotePlace(workArea, noteSize);
}
