// A store in a temporary folder, the main window over it, and helpers to read what the
// window shows.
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
#include "ui/MainForm.h"
#include "ui/TaskList.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QTreeView>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{' << texts.join(QStringLiteral(", ")).toStdString() << '}';
}

inline QDateTime MainFormNow()
{
    return QDateTime(QDate(2024, 3, 15), QTime(9, 30, 45, 123));
}

inline TFormatSettings MainFormFormats()
{
    TFormatSettings f;
    f.TwoDigitYearPivot = 2024;
    return f;
}

// Processes events until `done` holds or five seconds have passed; returns `done()`.
inline bool ProcessUntil(const std::function<bool()>& done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A task of the default category, not done, normal priority, no due date, no reminder.
inline TTaskInfo MakeTask(const QString& id, const QString& name,
                          const QString& priority = QStringLiteral("1"),
                          const QString& state = QStringLiteral("false"),
                          const QString& category = DefaultCategoryID)
{
    TTaskInfo task;
    task.ID = id;
    task.TaskName = name;
    task.TaskCategoryID = category;
    task.TaskPriorityID = priority;
    task.TaskDueDate = QStringLiteral("none");
    task.TaskState = state;
    return task;
}

// A row of the task grid, read through the model as the view reads it.
class GridRow
{
public:
    GridRow() = default;
    explicit GridRow(const QModelIndex& index) : FIndex(index) {}

    const GridRow* operator->() const { return this; }
    bool operator==(std::nullptr_t) const { return !FIndex.isValid(); }
    bool operator!=(std::nullptr_t) const { return FIndex.isValid(); }
    friend void PrintTo(const GridRow& row, std::ostream* out)
    {
        *out << (row.FIndex.isValid() ? "row " + std::to_string(row.FIndex.row()) : std::string("no row"));
    }

    QModelIndex Cell(int column) const { return QModelIndex(FIndex).siblingAtColumn(column); }
    QString text(int column) const { return Cell(column).data(Qt::DisplayRole).toString(); }
    QIcon icon(int column) const { return Cell(column).data(Qt::DecorationRole).value<QIcon>(); }
    Qt::CheckState checkState(int column) const
    {
        return Qt::CheckState(Cell(column).data(Qt::CheckStateRole).toInt());
    }
    QString toolTip(int column) const { return Cell(column).data(Qt::ToolTipRole).toString(); }
    Qt::ItemFlags flags() const { return FIndex.flags(); }

private:
    QPersistentModelIndex FIndex;
};

class MainFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Clock::SetSource([] { return MainFormNow(); });
        Process.emplace(Folder.Path(), MainFormFormats());
        TFrmMainForm::SetNotificationAreaCheck([this] { return TrayPresent; });
    }
    void TearDown() override
    {
        Form.reset();
        TFrmMainForm::SetNotificationAreaCheck({});
        // Notes and reminders that the window started belong to this test only.
        Process.reset();
        Clock::SetSource({});
    }

    // The main window as the program creates it, over what the store holds now.
    TFrmMainForm* CreateForm()
    {
        Form.reset();
        Form = std::make_unique<TFrmMainForm>();
        return Form.get();
    }
    TFrmMainForm* ShowForm()
    {
        CreateForm()->ShowAtStart();
        return Form.get();
    }

    void ChangeSetting(const std::function<void(TSettingInfo&)>& change)
    {
        TSettingInfo setting;
        XMLOperation->GetSetting(setting);
        change(setting);
        XMLOperation->SaveSetting(setting);
    }
    TSettingInfo Setting() const
    {
        TSettingInfo setting;
        XMLOperation->GetSetting(setting);
        return setting;
    }
    TTaskInfo StoredTask(const QString& id) const
    {
        TTaskInfo task;
        XMLOperation->GetTask(id, task);
        return task;
    }
    QString CategoryWithIcon(const QString& id, const QString& name, int icon)
    {
        TCategoryInfo category;
        category.ID = id;
        category.CategoryName = name;
        category.CategoryIconID = icon;
        XMLOperation->AddCategory(category);
        return id;
    }

    TTaskListView* Grid() const { return Form->TreeListTaskList; }
    int RowCount() const { return Grid()->model()->rowCount(); }
    // The task IDs of the grid's rows, top to bottom.
    QStringList RowIds() const
    {
        QStringList ids;
        for (int i = 0; i < RowCount(); ++i)
            ids << GridRow(Grid()->model()->index(i, 0)).text(CxTreeListColTaskID);
        return ids;
    }
    // The task of the row drawn as focused (the selected one); the current row is that one.
    QString FocusedId() const
    {
        const QModelIndexList selected = Grid()->selectionModel()->selectedRows();
        if (selected.isEmpty())
            return QString();
        EXPECT_EQ(selected.size(), 1);
        EXPECT_EQ(Grid()->currentIndex().row(), selected.first().row())
            << "the current row is not the one drawn";
        return GridRow(selected.first()).text(CxTreeListColTaskID);
    }
    // The row of a task as the view shows it; null when the task is not shown.
    GridRow Row(const QString& id) const
    {
        for (int i = 0; i < RowCount(); ++i) {
            const GridRow row(Grid()->model()->index(i, 0));
            if (row.text(CxTreeListColTaskID) == id)
                return row;
        }
        return GridRow();
    }
    QRect RowRect(const QString& id) const { return Grid()->visualRect(Row(id).Cell(CxTreeListColTaskName)); }
    QString CountText() const { return Form->StatusBarPanel0->text(); }
    // The colour of a row as drawn, at a point of its name cell past the end of the text.
    QRgb RowBackground(const QString& id) const
    {
        const QImage image = Grid()->viewport()->grab().toImage();
        const int x = Grid()->header()->sectionViewportPosition(CxTreeListColTaskName) + 300;
        return image.pixelColor(QPoint(x, RowRect(id).center().y()) * image.devicePixelRatio()).rgb();
    }
    // A point of the grid's empty area, below the last row.
    QPoint BelowTheRows() const
    {
        const QRect last = Grid()->visualRect(Grid()->model()->index(RowCount() - 1, CxTreeListColTaskName));
        return QPoint(last.center().x(), last.bottom() + 40);
    }

    // Clicks a row's task name, as a person picks a row.
    void ClickRow(const QString& id)
    {
        const GridRow row = Row(id);
        ASSERT_NE(row, nullptr) << id.toStdString();
        const QRect cell = RowRect(id);
        const int x = Grid()->header()->sectionViewportPosition(CxTreeListColTaskName) + 20;
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, cell.center().y()));
    }
    // The centre of a row's done box, in viewport coordinates.
    QPoint DoneBoxCentre(const QString& id) const
    {
        const QModelIndex index = Row(id).Cell(CxTreeListColTaskState);
        QStyleOptionViewItem option;
        option.initFrom(Grid()->viewport());
        option.widget = Grid();
        option.rect = Grid()->visualRect(index);
        auto* delegate = static_cast<TTaskListDelegate*>(Grid()->itemDelegate());
        return delegate->DoneBoxRect(option, index).center();
    }

    TestFolder Folder;
    std::optional<UiTestGuard> Process;
    bool TrayPresent = true;
    std::unique_ptr<TFrmMainForm> Form;
};
