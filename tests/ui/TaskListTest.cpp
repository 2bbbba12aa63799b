// The task grid: columns, rows, order, done placement, filter, count, colours, focus.
#include "MainFormFixture.h"
#include "reminder/ImageList.h"
#include "ui/BaseFunc.h"

#include <QAccessible>
#include <QHeaderView>
#include <QImage>
#include <QProxyStyle>
#include <QStatusBar>
#include <stdexcept>

namespace {

// Fixture on top of MainFormTest; most tests put tasks into the store through XMLOperation before
// CreateForm or ShowForm, then call RefreshTaskList after each later change to the store or
// settings so the grid reads them again.
class TaskListTest : public MainFormTest
{
protected:
    // Reads the caption the grid's model gives for a horizontal section in the display role; a
    // column without a caption yields an empty string.
    QString HeaderText(int column) const
    {
        return Grid()->model()->headerData(column, Qt::Horizontal).toString();
    }
};

// Pads n to five digits with zeros after a fixed prefix, so Id(7) ends in "00007"; ids differ only
// in that tail, and each n names one task across a test.
QString Id(int n)
{
    return QStringLiteral("task202403150930%1").arg(n, 5, 10, QLatin1Char('0'));
}

TEST_F(TaskListTest, ColumnsHaveTheirHeadersWidthsAndOrderAndCannotBeRearranged)
{
    CreateForm();
    // One expected column: its model index, its caption, its least drawn width in pixels and the
    // alignment of its caption.
    struct Column
    {
        int index;
        const char* header;
        int width;
        Qt::Alignment headerAlignment;
    };
    // The six visible columns in screen order; the seventh model column, the task id, is checked
    // apart as hidden and without caption.
    const Column columns[] = {
        {CxTreeListColTaskState, "", 20, Qt::AlignCenter},
        {CxTreeListColPriority, "Priority", 40, Qt::AlignCenter},
        {CxTreeListColTaskName, "Task", 310, Qt::AlignLeft | Qt::AlignVCenter},
        {CxTreeListColCategory, "Catetory", 50, Qt::AlignCenter},
        {CxTreeListColReminder, "Reminder", 52, Qt::AlignCenter},
        {CxTreeListColDuedate, "Due Date", 65, Qt::AlignCenter},
    };
    QHeaderView* header = Grid()->header();
    // Seven model columns: the six listed plus the hidden id column.
    ASSERT_EQ(Grid()->model()->columnCount(), 7);
    EXPECT_TRUE(Grid()->isColumnHidden(CxTreeListColTaskID));
    EXPECT_TRUE(HeaderText(CxTreeListColTaskID).isEmpty());
    // Running sum of section sizes, so each column must start exactly where the one before it
    // ends; this holds only while visual order equals model order and no hidden section lies
    // between them.
    int screenPosition = 0;
    for (const Column& c : columns) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(HeaderText(c.index), QString::fromLatin1(c.header));
        // The drawn width is the least: a column grows to its caption (and the due date column
        // to the longest date of the regional format), the task's name gives up the room.
        if (c.index != CxTreeListColTaskName) {
            EXPECT_GE(header->sectionSize(c.index), c.width);
            // A column must fit its caption plus two pixels; for the state column, whose caption
            // is empty, this only asks for two pixels.
            EXPECT_GE(header->sectionSize(c.index), header->fontMetrics().horizontalAdvance(c.header) + 2);
        }
        // The alignment role comes back as an int and is compared as exact flags, so AlignLeft
        // alone would not match AlignLeft | AlignVCenter.
        EXPECT_EQ(Qt::Alignment(
                      Grid()->model()->headerData(c.index, Qt::Horizontal, Qt::TextAlignmentRole).toInt()),
                  c.headerAlignment);
        EXPECT_FALSE(Grid()->isColumnHidden(c.index));
        EXPECT_EQ(header->visualIndex(c.index), c.index); // defined order is the order on screen
        EXPECT_EQ(header->sectionResizeMode(c.index), QHeaderView::Fixed);
        EXPECT_EQ(header->sectionViewportPosition(c.index), screenPosition);
        screenPosition += header->sectionSize(c.index);
    }
    // 20 + 40 + 310 + 50 + 52 + 65 = 537 pixels in all, whatever width each single column reaches.
    EXPECT_EQ(screenPosition, 20 + 40 + 310 + 50 + 52 + 65); // the grid as wide as drawn
    // A ten-character date with two-digit month and day must fit the due date column.
    EXPECT_GE(header->sectionSize(CxTreeListColDuedate),
              header->fontMetrics().horizontalAdvance(QStringLiteral("12/28/2026")) + 2);
    // These checks lock the layout: sections cannot be dragged or clicked to sort, rows have no
    // branch marks, and no edit starts from any trigger.
    EXPECT_FALSE(header->sectionsMovable());
    EXPECT_FALSE(header->sectionsClickable());
    EXPECT_FALSE(Grid()->isSortingEnabled());
    EXPECT_FALSE(Grid()->rootIsDecorated());
    EXPECT_EQ(Grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(Grid()->font().pointSize(), 8);
}

// Three tasks stored before the form exists: one with a category that has an icon, a reminder and
// a due date, one with defaults, and one whose category id matches no stored category.
TEST_F(TaskListTest, EachRowShowsItsTaskLikeTheStoreHoldsIt)
{
    const QString work =
        CategoryWithIcon(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 9);
    // Priority "0" is High and state "true" ticks the box, as the sort and state tests below also
    // use them.
    TTaskInfo high =
        MakeTask(Id(1), QStringLiteral("Pay the rent"), QStringLiteral("0"), QStringLiteral("true"), work);
    high.TaskDueDate = QStringLiteral("3/31/2024");
    high.Reminder.State = true;
    high.Reminder.Date = DateToTDateTime(QDate(2024, 3, 30));
    high.Reminder.Time = TimeToTDateTime(QTime(8, 0));
    XMLOperation->AddTask(high);
    XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("Water the plants"), QStringLiteral("2")));
    XMLOperation->AddTask(MakeTask(Id(3), QStringLiteral("No such category"), QStringLiteral("1"),
                                   QStringLiteral("false"), QStringLiteral("category19990101000000000")));
    CreateForm();

    // No sort setting is changed, so the rows keep the store order.
    ASSERT_EQ(RowIds(), QStringList({Id(1), Id(2), Id(3)}));
    struct Expected
    {
        Qt::CheckState done;
        int priorityImage;
        const char* name;
        int categoryImage; // -1: none
        bool reminder;
        const char* due;
    };
    // The second task takes MakeTask's default category and shows image 4; a task without a due
    // date shows the text "none".
    const Expected rows[] = {
        {Qt::Checked, 0, "Pay the rent", 9, true, "3/31/2024"},
        {Qt::Unchecked, 2, "Water the plants", 4, false, "none"},
        {Qt::Unchecked, 1, "No such category", -1, false, "none"},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // GridRow wraps the model index of row i, column 0; its accessors read the other columns
        // of that row.
        const GridRow row(Grid()->model()->index(i, 0));
        const Expected& e = rows[i];
        EXPECT_EQ(row->checkState(CxTreeListColTaskState), e.done);
        // Icons are compared by cache key, so the cell must hold the same image list entry, not
        // only a picture that looks alike.
        EXPECT_EQ(row->icon(CxTreeListColPriority).cacheKey(), CategoryImage(e.priorityImage).cacheKey());
        EXPECT_EQ(row->text(CxTreeListColTaskName), QString::fromUtf8(e.name));
        if (e.categoryImage < 0)
            EXPECT_TRUE(row->icon(CxTreeListColCategory).isNull());
        else
            EXPECT_EQ(row->icon(CxTreeListColCategory).cacheKey(), CategoryImage(e.categoryImage).cacheKey());
        if (e.reminder)
            EXPECT_EQ(row->icon(CxTreeListColReminder).cacheKey(), CategoryImage(ImageReminder).cacheKey());
        else
            EXPECT_TRUE(row->icon(CxTreeListColReminder).isNull());
        // The reminder column shows only a mark; its text stays empty even when a reminder is set.
        EXPECT_TRUE(row->text(CxTreeListColReminder).isEmpty());
        EXPECT_EQ(row->text(CxTreeListColDuedate), QString::fromUtf8(e.due));
        // Only the done box can change; nothing is typed into a cell.
        EXPECT_FALSE(row->flags() & Qt::ItemIsEditable);
    }
}

TEST_F(TaskListTest, OnlyTheExactTextFalseLeavesTheBoxEmpty)
{
    // states[i] goes to the task Id(i), so Id(0) is the only task stored with "false".
    const char* states[] = {"false", "true", "", "False", "1"};
    for (int i = 0; i < 5; ++i)
        XMLOperation->AddTask(
            MakeTask(Id(i), QStringLiteral("t"), QStringLiteral("1"), QString::fromLatin1(states[i])));
    CreateForm();
    ASSERT_EQ(RowCount(), 5);
    EXPECT_EQ(Row(Id(0))->checkState(CxTreeListColTaskState), Qt::Unchecked);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Row(Id(i))->checkState(CxTreeListColTaskState), Qt::Checked) << states[i];
}

TEST_F(TaskListTest, SortColumnInAnyLetterCaseOrdersTheRows)
{
    // Store order: Normal "banana", High "Cherry", Low "apple", High "Avocado".
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("banana"), QStringLiteral("1")));
    XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("Cherry"), QStringLiteral("0")));
    XMLOperation->AddTask(MakeTask(Id(3), QStringLiteral("apple"), QStringLiteral("2")));
    XMLOperation->AddTask(MakeTask(Id(4), QStringLiteral("Avocado"), QStringLiteral("0")));
    struct Case
    {
        const char* column;
        QStringList order;
    };
    // Priority order is High "0" (Id2, Id4), then Normal "1" (Id1), then Low "2" (Id3); names the
    // sorter does not know, such as "default", keep the store order.
    const Case cases[] = {
        {"default", {Id(1), Id(2), Id(3), Id(4)}},
        // The exchange procedure puts the second High task first.
        {"Priority", {Id(2), Id(4), Id(1), Id(3)}},
        {"PRIORITY", {Id(2), Id(4), Id(1), Id(3)}},
        // apple and Avocado share the key "a"; "Cherry" comes after "banana".
        {"Task Name", {Id(3), Id(4), Id(1), Id(2)}},
        {"no such column", {Id(1), Id(2), Id(3), Id(4)}},
    };
    CreateForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // One form serves every case: only SortByColumn changes between refreshes, and each
        // refresh rebuilds the rows from the store.
        ChangeSetting([&](TSettingInfo& s) { s.SortByColumn = QString::fromLatin1(c.column); });
        RefreshTaskList(Grid());
        EXPECT_EQ(RowIds(), c.order);
    }
}

TEST_F(TaskListTest, DoneTasksGoBelowTheOthersOnlyWhenTheSettingSaysSo)
{
    XMLOperation->AddTask(
        MakeTask(Id(1), QStringLiteral("done high"), QStringLiteral("0"), QStringLiteral("true")));
    XMLOperation->AddTask(MakeTask(Id(2), QStringLiteral("low"), QStringLiteral("2")));
    XMLOperation->AddTask(MakeTask(Id(3), QStringLiteral("empty state"), QStringLiteral("1"), QString()));
    ChangeSetting([](TSettingInfo& s) { s.SortByColumn = QStringLiteral("priority"); });
    CreateForm();
    // With the setting off, priority alone decides: the done High task Id1, then Normal Id3, then
    // Low Id2.
    EXPECT_EQ(RowIds(), QStringList({Id(1), Id(3), Id(2)}));

    ChangeSetting([](TSettingInfo& s) { s.DoneTaskPutInBottom = true; });
    RefreshTaskList(Grid());
    // The done High task follows the not-done Low one; an empty state counts as not done
    // for the placement even though its box is ticked.
    EXPECT_EQ(RowIds(), QStringList({Id(3), Id(2), Id(1)}));
    EXPECT_EQ(Row(Id(3))->checkState(CxTreeListColTaskState), Qt::Checked);
}

TEST_F(TaskListTest, DisplayFilterChoosesTheRowsAndTheCountFollowsThem)
{
    const QString work =
        CategoryWithIcon(QStringLiteral("category20240101000000000"), QStringLiteral("Work"), 5);
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("home 1")));
    XMLOperation->AddTask(
        MakeTask(Id(2), QStringLiteral("work 1"), QStringLiteral("1"), QStringLiteral("false"), work));
    XMLOperation->AddTask(MakeTask(Id(3), QStringLiteral("home 2")));
    CreateForm();
    struct Case
    {
        QString filter;
        QStringList rows;
    };
    // "all" shows every task and DefaultCategoryID shows the two made with MakeTask's default
    // category.
    const Case cases[] = {
        {QStringLiteral("all"), {Id(1), Id(2), Id(3)}},
        {DefaultCategoryID, {Id(1), Id(3)}},
        {work, {Id(2)}},
        // Letter case counts: this names no category, so every task shows.
        {work.toUpper(), {Id(1), Id(2), Id(3)}},
        // A filter naming a deleted category shows every task as well.
        {QStringLiteral("category20000101000000000"), {Id(1), Id(2), Id(3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.toStdString());
        // The filter is saved through the store and read back by the refresh, not set on the grid.
        XMLOperation->SaveDisplayFilter(c.filter);
        RefreshTaskList(Grid());
        EXPECT_EQ(RowIds(), c.rows);
        // The count text begins with a space and follows the rows shown, not the tasks stored.
        EXPECT_EQ(CountText(), QStringLiteral(" Task Count : %1").arg(c.rows.size()));
    }
    // After the last case the saved filter still names the deleted category; the refresh does not
    // reset it to "all".
    EXPECT_EQ(Setting().DisplayFilter, QStringLiteral("category20000101000000000")); // nothing rewritten
}

TEST_F(TaskListTest, AnEmptyListCountsZero)
{
    CreateForm();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(CountText(), QStringLiteral(" Task Count : 0"));
    // The first status panel keeps a width of 200 pixels and the second holds no text.
    EXPECT_EQ(Form->StatusBarPanel0->width(), 200);
    EXPECT_TRUE(Form->StatusBarPanel1->text().isEmpty());
}

TEST_F(TaskListTest, TheFocusedTaskStaysFocusedAcrossRefreshesByItsId)
{
    for (int i = 1; i <= 3; ++i)
        XMLOperation->AddTask(MakeTask(Id(i), QStringLiteral("task %1").arg(i), QString::number(i)));
    // ShowForm is used here, as in each test in this file that clicks a row.
    ShowForm();
    EXPECT_TRUE(FocusedId().isEmpty()); // nothing focused at first
    ClickRow(Id(3));
    ASSERT_EQ(FocusedId(), Id(3));
    EXPECT_EQ(Grid()->currentIndex().column(), CxTreeListColTaskState); // the box column holds the focus

    // An edit that moves the task to the top keeps it focused.
    TTaskInfo edited = StoredTask(Id(3));
    edited.TaskPriorityID = QStringLiteral("0");
    edited.TaskName = QStringLiteral("edited");
    XMLOperation->UpdateTask(edited);
    ChangeSetting([](TSettingInfo& s) { s.SortByColumn = QStringLiteral("priority"); });
    RefreshTaskList(Grid());
    EXPECT_EQ(RowIds().first(), Id(3));
    EXPECT_EQ(FocusedId(), Id(3));
    // After the refresh the task's row is selected as well as current, not only focused.
    EXPECT_TRUE(Grid()->selectionModel()->isRowSelected(Grid()->currentIndex().row(), QModelIndex()));

    // Deleting another task keeps it; deleting it leaves nothing focused.
    XMLOperation->DeleteTask(Id(1));
    RefreshTaskList(Grid());
    EXPECT_EQ(FocusedId(), Id(3));
    XMLOperation->DeleteTask(Id(3));
    RefreshTaskList(Grid());
    // Deleting the focused task clears the current row and leaves no row selected.
    EXPECT_TRUE(FocusedId().isEmpty());
    EXPECT_TRUE(Grid()->selectionModel()->selectedRows().isEmpty());

    // A task filtered out of view cannot stay focused.
    ClickRow(Id(2));
    ASSERT_EQ(FocusedId(), Id(2));
    const QString other =
        CategoryWithIcon(QStringLiteral("category20240101000000000"), QStringLiteral("Other"), 6);
    // The new category has no tasks, so filtering by it empties the grid; when "all" brings Id(2)
    // back, its focus is not restored.
    XMLOperation->SaveDisplayFilter(other);
    RefreshTaskList(Grid());
    EXPECT_EQ(RowCount(), 0);
    XMLOperation->SaveDisplayFilter(QStringLiteral("all"));
    RefreshTaskList(Grid());
    EXPECT_TRUE(FocusedId().isEmpty());
}

// A style that cannot give the warning mark of a task whose reminder does not read.
class NoWarningMarkStyle : public QProxyStyle
{
public:
    // Fails only when the warning icon is asked for and hands every other request to the base
    // style; the exception leaves RefreshTaskList uncaught, which the test relies on.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_MessageBoxWarning)
            throw std::runtime_error("no warning mark");
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

// The rows are appended one by one: a refresh that fails at one row keeps the rows before it
// and counts them.
TEST_F(TaskListTest, ARefreshThatFailsPartWayKeepsTheRowsBeforeTheFailure)
{
    TTaskInfo unreadable = MakeTask(Id(2), QStringLiteral("unreadable"));
    unreadable.Reminder.State = true;
    unreadable.Reminder.Date = DateToTDateTime(QDate(2024, 3, 30));
    unreadable.Reminder.Time = TimeToTDateTime(QTime(8, 0));
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("before")));
    XMLOperation->AddTask(unreadable);
    XMLOperation->AddTask(MakeTask(Id(3), QStringLiteral("after")));
    QByteArray file = Folder.Read(TaskFileName);
    // The date text occurs once in the task file, so the replacement changes only this task's
    // reminder date and leaves the others readable.
    ASSERT_EQ(file.count("3/30/2024"), 1);
    file.replace("3/30/2024", "next Friday");
    Folder.Write(TaskFileName, file);
    // The store is reloaded from the rewritten folder before the form reads it.
    Process->Restart(Folder.Path(), MainFormFormats());
    CreateForm();
    ASSERT_EQ(RowIds(), QStringList({Id(1), Id(2), Id(3)}));
    // A reminder that does not read shows a mark in the reminder column and a tooltip quoting the
    // stored text.
    EXPECT_FALSE(Row(Id(2)).icon(CxTreeListColReminder).isNull()); // the warning mark
    EXPECT_TRUE(Row(Id(2)).toolTip(CxTreeListColTaskName).contains(QStringLiteral("'next Friday'")));

    auto* style = new NoWarningMarkStyle();
    // QWidget::setStyle takes no ownership of the style, so parenting it to the grid frees it with
    // the grid.
    style->setParent(Grid());
    Grid()->setStyle(style);
    // The throw comes while Id(2)'s row is built, after Id(1)'s row was appended and before
    // Id(3)'s.
    EXPECT_THROW(RefreshTaskList(Grid()), std::runtime_error);
    EXPECT_EQ(RowIds(), QStringList({Id(1)}));
    EXPECT_EQ(CountText(), QStringLiteral(" Task Count : 1"));
    // A null style returns the grid to the application style, so the warning icon is available
    // again and every row is rebuilt.
    Grid()->setStyle(nullptr);
    RefreshTaskList(Grid());
    EXPECT_EQ(RowIds(), QStringList({Id(1), Id(2), Id(3)}));
}

TEST_F(TaskListTest, CellsAreColouredForTheFocusedRowAndForDoneRows)
{
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("open")));
    XMLOperation->AddTask(
        MakeTask(Id(2), QStringLiteral("done"), QStringLiteral("1"), QStringLiteral("true")));
    XMLOperation->AddTask(MakeTask(Id(3), QStringLiteral("focused")));
    XMLOperation->AddTask(
        MakeTask(Id(4), QStringLiteral("focused and done"), QStringLiteral("1"), QStringLiteral("true")));
    ShowForm();

    // A point in the task name cell past the end of its text: only the background shows there.
    const auto background = [this](const QString& id) {
        // Grab coordinates are in device pixels, so each logical point is scaled by the image's
        // pixel ratio before reading.
        const QImage image = Grid()->viewport()->grab().toImage();
        const QRect cell = RowRect(id);
        // 300 pixels into the name column lies past the end of these short names.
        const int x = Grid()->header()->sectionViewportPosition(CxTreeListColTaskName) + 300;
        return image.pixelColor(QPoint(x, cell.center().y()) * image.devicePixelRatio()).rgb();
    };
    const QPalette palette = Grid()->palette();
    const QRgb base = palette.color(QPalette::Base).rgb();
    const QRgb highlight = palette.color(QPalette::Active, QPalette::Highlight).rgb();
    // DoneRowColour derives the done colour from the grid's palette; the two asserts make sure the
    // three colours can be told apart.
    const QRgb done = DoneRowColour(palette).rgb();
    ASSERT_NE(done, base);
    ASSERT_NE(done, highlight);

    EXPECT_EQ(background(Id(1)), base);
    EXPECT_EQ(background(Id(2)), done);
    ClickRow(Id(3));
    EXPECT_EQ(background(Id(3)), highlight);
    EXPECT_EQ(background(Id(1)), base);
    ClickRow(Id(4));
    EXPECT_EQ(background(Id(4)), done); // done replaces the selection colour
    // Moving the focus to Id(4) returns Id(3) to the base colour.
    EXPECT_EQ(background(Id(3)), base);
}

TEST_F(TaskListTest, TheFocusedRowIsWrittenInBlack)
{
    // Twenty wide letters fill the first 150 pixels of the name cell with text.
    XMLOperation->AddTask(MakeTask(Id(1), QStringLiteral("WWWWWWWWWWWWWWWWWWWW")));
    ShowForm();
    ClickRow(Id(1));
    const QImage image = Grid()->viewport()->grab().toImage();
    const QRect cell = RowRect(Id(1));
    const int left = Grid()->header()->sectionViewportPosition(CxTreeListColTaskName);
    // 765 is the largest red + green + blue sum; the scan keeps the smallest sum found over the
    // cell.
    int darkest = 255 * 3;
    for (int x = left; x < left + 150; ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            const QColor c = image.pixelColor(QPoint(x, y) * image.devicePixelRatio());
            darkest = std::min(darkest, c.red() + c.green() + c.blue());
        }
    // The darkest pixel must come from the text, as the highlight background is lighter than this
    // bound.
    EXPECT_LT(darkest, 60); // black text on the caption colour, not the palette's light text
}

} // namespace

namespace {

// Collects the accessible name of each cell of one row, left to right, through the table
// interface.
QStringList CellNames(QAccessibleInterface* grid, int row)
{
    QStringList names;
    QAccessibleTableInterface* table = grid->tableInterface();
    for (int column = 0; column < table->columnCount(); ++column)
        names << table->cellAt(row, column)->text(QAccessible::Name);
    return names;
}

} // namespace

// A screen reader meets a table named "Tasks" of the six columns a person sees, each cell read
// by its meaning; the hidden identifier column is not there.
TEST_F(TaskListTest, AScreenReaderReadsTheGridByTheMeaningOfItsCells)
{
    // Category "cat1" gets icon 5; Id(3) names the unstored category "gone" and the unknown
    // priority "x".
    CategoryWithIcon(QStringLiteral("cat1"), QStringLiteral("Work"), 5);
    TTaskInfo reminded = MakeTask(Id(1), QStringLiteral("Send the report"), QStringLiteral("0"),
                                  QStringLiteral("false"), QStringLiteral("cat1"));
    reminded.Reminder.State = true;
    reminded.Reminder.Date = DateToTDateTime(QDate(2026, 12, 18));
    reminded.Reminder.Time = TimeToTDateTime(QTime(17, 0));
    reminded.TaskDueDate = QStringLiteral("12/20/2026");
    XMLOperation->AddTask(reminded);
    XMLOperation->AddTask(
        MakeTask(Id(2), QStringLiteral("Old one"), QStringLiteral("2"), QStringLiteral("true")));
    XMLOperation->AddTask(MakeTask(Id(3), QStringLiteral("Odd priority"), QStringLiteral("x"),
                                   QStringLiteral("false"), QStringLiteral("gone")));
    // US English gives the reminder text "12/18/2026 5:00 PM"; the C locale is set back at the
    // end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ShowForm();

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("Tasks"));
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 6);
    EXPECT_EQ(table->rowCount(), 3);
    // 24 children: six header cells plus three rows of six cells.
    EXPECT_EQ(grid->childCount(), 6 * 4); // a header cell over each column
    QStringList headers;
    for (int column = 0; column < 6; ++column)
        headers << table->columnDescription(column);
    EXPECT_EQ(headers, QStringList({"Done", "Priority", "Task", "Category", "Reminder", "Due Date"}));

    // The accessible row is taken from the grid row of the task, not from its place in the store.
    const int reportRow = Row(Id(1)).Cell(0).row();
    EXPECT_EQ(CellNames(grid, reportRow),
              QStringList({"Done", "Priority: High", "Send the report", "Category: Work",
                           "Reminder: 12/18/2026 5:00 PM", "Due Date: 12/20/2026"}));
    EXPECT_EQ(CellNames(grid, Row(Id(2)).Cell(0).row()),
              QStringList(
                  {"Done", "Priority: Low", "Old one", "Category: Personal", "No reminder", "No due date"}));
    EXPECT_EQ(
        CellNames(grid, Row(Id(3)).Cell(0).row()),
        QStringList({"Done", "Priority: x", "Odd priority", "No category", "No reminder", "No due date"}));

    // The done box is a check box's cell: ticked or not, focusable, and no cell is unnamed or
    // hidden.
    EXPECT_TRUE(table->cellAt(Row(Id(2)).Cell(0).row(), 0)->state().checked);
    EXPECT_FALSE(table->cellAt(reportRow, 0)->state().checked);
    // Every child, header cells included, must have a name, be visible, have width and map back to
    // its own index under the grid.
    for (int i = 0; i < grid->childCount(); ++i) {
        QAccessibleInterface* cell = grid->child(i);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_FALSE(cell->text(QAccessible::Name).isEmpty()) << i;
        EXPECT_FALSE(cell->state().invisible) << i;
        EXPECT_GT(cell->rect().width(), 0) << i;
        EXPECT_EQ(grid->indexOfChild(cell), i);
        EXPECT_EQ(cell->parent(), grid);
    }
    // One index past the last child yields no interface.
    EXPECT_EQ(grid->child(grid->childCount()), nullptr);

    // The focused cell is the focused row's done box, and follows the row.
    ClickRow(Id(1));
    QAccessibleInterface* focused = grid->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->tableCellInterface()->rowIndex(), reportRow);
    EXPECT_EQ(focused->tableCellInterface()->columnIndex(), 0);
    EXPECT_TRUE(focused->tableCellInterface()->isSelected());
    // Only the clicked row is selected.
    EXPECT_EQ(table->selectedRows(), QList<int>{reportRow});

    // A change of the rows makes the cells anew: the names follow the tasks.
    XMLOperation->DeleteTask(Id(2));
    RefreshTaskList(Grid());
    EXPECT_EQ(table->rowCount(), 2);
    // Two rows of six cells plus six header cells give 18 children.
    EXPECT_EQ(grid->childCount(), 6 * 3);
    EXPECT_EQ(CellNames(grid, Row(Id(1)).Cell(0).row()).value(2), QStringLiteral("Send the report"));
    QLocale::setDefault(QLocale::c());
}
