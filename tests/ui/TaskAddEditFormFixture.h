// A store in a temporary folder, a fixed clock, and helpers to drive the modal dialogs of
// the task and category editors as a person would.
#pragma once

#include "TestFolder.h"
#include "UiTestSupport.h"
#include "data/BaseAppVar.h"
#include "data/Clock.h"
#include "data/FormatSettings.h"
#include "data/uXMLOperate.h"
#include "reminder/MarkForm.h"
#include "reminder/ReminderThread.h"
#include "ui/BaseFunc.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>

// Readable failure messages for Qt values.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QTime& time, std::ostream* os)
{
    *os << time.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString();
}
inline void PrintTo(const QDate& date, std::ostream* os)
{
    *os << date.toString(Qt::ISODate).toStdString();
}

// The moment every test runs at.
inline QDateTime FixedNow()
{
    return QDateTime(QDate(2024, 3, 15), QTime(9, 30, 45, 123));
}

inline TFormatSettings UsFormats()
{
    TFormatSettings f;
    f.TwoDigitYearPivot = 2024;
    return f;
}

inline TFormatSettings GermanFormats()
{
    TFormatSettings f;
    f.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    f.DateSeparator = QLatin1Char('.');
    f.LongTimeFormat = QStringLiteral("HH:mm:ss");
    f.TwoDigitYearPivot = 2024;
    return f;
}

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::SetSource([] { return FixedNow(); });
        Process.emplace(Folder.Path(), UsFormats());
    }
    void TearDown() override
    {
        Process.reset();
        Clock::SetSource({});
    }
    // Starts again over the test's folder with `formats`, as the next start of the program.
    void OpenStore(const TFormatSettings& formats) { Process->Restart(Folder.Path(), formats); }

    // The task's reminder object and note window, if any.
    static TReminderThread* ReminderOf(const QString& id)
    {
        const int i = ReminderThreadList->IndexOf(id);
        return i < 0 ? nullptr : ReminderThreadList->Objects(i);
    }
    static TFrmMarkInfoForm* NoteOf(const QString& id)
    {
        const int i = MarkFormList->IndexOf(id);
        return i < 0 ? nullptr : MarkFormList->Objects(i);
    }
    // Stores the task and gives it its running reminder and desktop note, as at start-up.
    TTaskInfo StoreRunningTask(const QString& id, const QString& name,
                               const QString& categoryId = DefaultCategoryID)
    {
        TTaskInfo task;
        task.ID = id;
        task.TaskName = name;
        task.TaskCategoryID = categoryId;
        task.TaskPriorityID = QStringLiteral("1");
        task.TaskDueDate = QStringLiteral("none");
        task.Reminder = {true, DateToTDateTime(QDate(2024, 4, 2)), TimeToTDateTime(QTime(7, 45, 10))};
        task.MarkFormState = true;
        task.TaskState = QStringLiteral("false");
        XMLOperation->AddTask(task);
        StartTaskReminder(task);
        qint32 top = 0;
        qint32 left = 0;
        ShowDesktopNote(task, top, left);
        return task;
    }

    QByteArray TaskFile() const { return Folder.Read(TaskFileName); }
    QByteArray CategoryFile() const { return Folder.Read(CategoryFileName); }

    TTaskInfoList Tasks() const
    {
        TTaskInfoList list;
        XMLOperation->GetTaskList(list);
        return list;
    }
    Tcategorylist Categories() const
    {
        Tcategorylist list;
        XMLOperation->GetCategoryList(list);
        return list;
    }

    // The texts of one record's child elements as they stand in the file.
    QHash<QString, QString> StoredElements(const QString& fileName, const QString& id) const
    {
        QHash<QString, QString> result;
        QXmlStreamReader xml(Folder.Read(fileName));
        int depth = 0;
        bool inside = false;
        while (!xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                if (depth == 2) {
                    inside = xml.name() == id;
                } else if (depth == 3) {
                    const QString name = xml.name().toString();
                    const QString text = xml.readElementText(); // reads up to its end element
                    --depth;
                    if (inside && !result.contains(name))
                        result.insert(name, text);
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        return result;
    }

    TTaskInfo StoreTask(const QString& id, const QString& name, const QString& categoryId = DefaultCategoryID)
    {
        TTaskInfo task;
        task.ID = id;
        task.TaskName = name;
        task.TaskCategoryID = categoryId;
        task.TaskPriorityID = QStringLiteral("1");
        task.TaskState = QStringLiteral("false");
        XMLOperation->AddTask(task);
        return task;
    }
    void StoreCategory(const QString& id, const QString& name, int icon)
    {
        XMLOperation->AddCategory({id, name, icon});
    }

    TestFolder Folder;
    std::optional<UiTestGuard> Process;
};

inline void ClickCentre(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Clicks the row of `list` whose column `column` shows `text`; false when there is none.
inline bool ClickRow(QTreeWidget* list, int column, const QString& text, bool twice = false)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list->topLevelItem(i);
        if (row->text(column) != text)
            continue;
        const QPoint at = list->visualItemRect(row).center();
        // A double click arrives as a click followed by the double-click event.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        return true;
    }
    return false;
}

// Every control of `dialog` lies inside its parent and shows its whole caption.
inline void ExpectNothingClipped(QWidget* dialog)
{
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dialog) || w->isWindow())
            continue;
        const std::string name = w->objectName().toStdString();
        if (!w->objectName().isEmpty() && w->parentWidget()) {
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name;
        }
        if (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w)) {
            EXPECT_LE(w->sizeHint().width(), w->width()) << name;
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const QString caption = button->text().remove(QLatin1Char('&'));
            EXPECT_LE(button->fontMetrics().horizontalAdvance(caption) + 8, button->width()) << name;
        }
    }
}

// The texts of one column, top to bottom.
inline QStringList ColumnTexts(QTreeWidget* list, int column)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts.append(list->topLevelItem(i)->text(column));
    return texts;
}
