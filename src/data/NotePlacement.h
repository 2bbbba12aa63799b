// Where a desktop note goes on the screen, free of windows.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

// Distance of the default place from the work area's top and from its right edge.
inline constexpr int NoteMargin = 50;

// The default place of a note's top-left corner: 50 pixels below the work area's top, and
// 50 pixels left of its right edge minus the note's width.
QPoint DefaultNotePlace(const QRect& workArea, const QSize& noteSize);

// The place from a stored top and left, where 0 means that no value is stored for that
// coordinate; each coordinate falls back to its default by itself.
QPoint StoredNotePlace(qint32 storedTop, qint32 storedLeft, const QRect& workArea, const QSize& noteSize);

// Whether a note whose top-left corner is at `place` can be seen and grabbed: a square of
// NoteMinVisible pixels (or the whole grip, if smaller) of its `grip` lies in one of the
// `workAreas`. The grip is the part of the note that a press of the mouse drags, relative to
// the note's top-left corner; a work area is a screen without its task bars and docked panels,
// which cover whatever lies under them. Every place of 32-bit coordinates is judged as it is,
// none wraps around. With no work area known every place counts as grabbable.
inline constexpr int NoteMinVisible = 16;
bool NoteGrabbable(const QPoint& place, const QRect& grip, const QVector<QRect>& workAreas);

// The place a note is shown at: the stored place, or the default place when the note could not
// be grabbed there (a monitor was unplugged, the resolution changed, a task bar covers it).
QPoint NotePlace(qint32 storedTop, qint32 storedLeft, const QRect& workArea, const QSize& noteSize,
                 const QRect& grip, const QVector<QRect>& workAreas);
