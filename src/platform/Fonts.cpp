#include "platform/Fonts.h"

#include "data/Language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Fonts {
namespace {

// The font the windows were drawn for.
const char* const DrawnFamily = "Tahoma";
constexpr qreal DrawnPointSize = 8;
constexpr qreal StandardDpi = 96;
// The height of a line of the drawn font at the standard resolution, as the windows were drawn.
constexpr int DrawnLineHeight = 13;
// The desktops' own default fonts (Qt's 9 points, GTK's and Plasma's 10) count as the default
// size; a larger one is the person's choice.
constexpr qreal LargestDefaultPointSize = 10;

bool DrawnFontInUse = true;

QFont DrawnFont()
{
    QFont font(QString::fromLatin1(DrawnFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(DrawnPointSize);
    return font;
}

qreal LogicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : StandardDpi;
}

qreal PointSizeOf(const QFont& font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / LogicalDpi() : DrawnPointSize;
}

// How much larger the program's font draws than the drawn font at the standard resolution.
qreal FontRatio()
{
    return PointSizeOf(QApplication::font()) * LogicalDpi() / (DrawnPointSize * StandardDpi);
}

// Whether the windows show a translation's texts, which may be longer than the English texts
// they were drawn for.
bool Translated()
{
    return ProgramLanguage() != QLatin1String("en");
}

// Whether the program's language is written in a script whose fonts have taller lines than the
// Latin font the windows were drawn for.
bool WrittenInTallerLines()
{
    if (!Translated())
        return false;
    switch (QLocale(ProgramLanguage()).script()) {
    case QLocale::HanScript:
    case QLocale::SimplifiedHanScript:
    case QLocale::TraditionalHanScript:
    case QLocale::JapaneseScript:
    case QLocale::KoreanScript:
        return true;
    default:
        return false;
    }
}

QString WithoutMnemonic(QString text)
{
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1); // "&&" leaves one "&", which the next step passes
    return text;
}

// Where a control draws its text: the room it gives it and the text's size, in the control's
// coordinates.
struct TTextPlace
{
    QString Text;
    QRect Room;
    QSize Size;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

QSize TextSize(const QFontMetrics& metrics, const QString& text)
{
    return metrics.size(Qt::TextShowMnemonic, text);
}

std::optional<TTextPlace> LabelPlace(const QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return std::nullopt;
    TTextPlace place;
    place.Text = label->buddy() ? WithoutMnemonic(label->text()) : label->text();
    const int margin = label->margin();
    place.Room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    place.Alignment = label->alignment();
    const QSize chrome = label->size() - place.Room.size();
    if (label->wordWrap())
        place.Size = label->fontMetrics()
                         .boundingRect(QRect(0, 0, place.Room.width(), 100000),
                                       int(place.Alignment) | Qt::TextWordWrap, place.Text)
                         .size();
    else if (!place.Text.contains(QLatin1Char('\n')) &&
             (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(place.Text)))
        place.Size =
            QSize(label->fontMetrics().horizontalAdvance(place.Text), (label->sizeHint() - chrome).height());
    else
        place.Size = label->sizeHint() - chrome;
    return place;
}

std::optional<TTextPlace> ButtonPlace(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return std::nullopt;
    if (const auto* tool = qobject_cast<const QToolButton*>(button))
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    TTextPlace place;
    place.Text = WithoutMnemonic(button->text());
    place.Size = TextSize(button->fontMetrics(), button->text());
    if (!button->icon().isNull())
        place.Size.rwidth() += button->iconSize().width() + 4;
    // A check box's caption shows up to the box's right edge.
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        const QRect contents = button->style()->subElementRect(qobject_cast<const QCheckBox*>(button)
                                                                   ? QStyle::SE_CheckBoxContents
                                                                   : QStyle::SE_RadioButtonContents,
                                                               &option, button);
        place.Room =
            QRect(contents.left(), contents.top(), button->width() - contents.left(), contents.height());
    } else {
        place.Room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        place.Alignment = Qt::AlignCenter;
    }
    return place;
}

std::optional<TTextPlace> GroupBoxPlace(const QGroupBox* box)
{
    if (box->title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    TTextPlace place;
    place.Text = WithoutMnemonic(box->title());
    place.Size = TextSize(box->fontMetrics(), box->title());
    place.Room =
        QRect(label.x(), label.y(), box->width() - 2 * label.x(), qMax(label.height(), place.Size.height()));
    return place;
}

QStyleOptionComboBox ComboOption(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    return option;
}

// A combo box's room and the size of `text` (with the current item's icon) in it.
TTextPlace ComboPlace(const QComboBox* combo, const QString& text)
{
    const QStyleOptionComboBox option = ComboOption(combo);
    TTextPlace place;
    place.Text = text;
    // The style draws the current item's text a pixel inside the edit field on either side.
    place.Room = combo->style()
                     ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                     .adjusted(1, 0, -1, 0);
    place.Size = QSize(combo->fontMetrics().horizontalAdvance(text), combo->fontMetrics().height());
    if (!option.currentIcon.isNull())
        place.Size.rwidth() += combo->iconSize().width() + 4;
    return place;
}

std::optional<TTextPlace> LineEditPlace(const QLineEdit* edit)
{
    if (edit->displayText().isEmpty())
        return std::nullopt;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QMargins margins = edit->textMargins();
    TTextPlace place;
    place.Text = edit->displayText();
    // The field keeps two pixels on either side of its text and one above and below it.
    place.Room = edit->style()
                     ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                     .marginsRemoved(margins)
                     .adjusted(2, 1, -2, -1);
    place.Size = QSize(edit->fontMetrics().horizontalAdvance(place.Text), edit->fontMetrics().height());
    place.Alignment = edit->alignment();
    return place;
}

std::optional<TTextPlace> TextPlaceOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return LabelPlace(label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return ButtonPlace(button);
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        return GroupBoxPlace(box);
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable() || combo->currentText().isEmpty()
                   ? std::nullopt
                   : std::optional<TTextPlace>(ComboPlace(combo, combo->currentText()));
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return LineEditPlace(edit);
    return std::nullopt;
}

// What a control needs to show its widest text whole: a combo box any of its items.
std::optional<TTextPlace> WidestTextPlaceOf(const QWidget* widget)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(widget); combo && !combo->isEditable()) {
        std::optional<TTextPlace> widest;
        for (int i = 0; i < combo->count(); ++i) {
            TTextPlace place = ComboPlace(combo, combo->itemText(i));
            if (!widest || place.Size.width() > widest->Size.width())
                widest = place;
        }
        return widest;
    }
    return TextPlaceOf(widget);
}

// Whether a widget places its children by hand (no layout, and children that are its parts
// as the program drew them, not those of a compound control).
bool PlacesChildrenByHand(const QWidget* widget)
{
    if (widget->layout())
        return false;
    const QMetaObject* meta = widget->metaObject();
    return widget->isWindow() || qobject_cast<const QGroupBox*>(widget) ||
           meta == &QWidget::staticMetaObject || meta == &QFrame::staticMetaObject ||
           (meta->superClass() == &QWidget::staticMetaObject &&
            !qobject_cast<const QAbstractButton*>(widget));
}

bool IsFixedWidth(const QWidget* widget)
{
    return widget->minimumWidth() > 0 && widget->minimumWidth() == widget->maximumWidth();
}

bool IsFixedHeight(const QWidget* widget)
{
    return widget->minimumHeight() > 0 && widget->minimumHeight() == widget->maximumHeight();
}

// Whether a control shows a text, or will (a field, a list of choices filled later), or holds
// one that does. (A tool bar's widgets are hidden until the tool bar is laid out.)
bool ShowsText(const QWidget* widget)
{
    const auto shows = [](const QWidget* w) {
        return qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
               WidestTextPlaceOf(w).has_value();
    };
    if (shows(widget))
        return true;
    const QList<QWidget*> children = widget->findChildren<QWidget*>();
    return std::any_of(children.cbegin(), children.cend(), shows);
}

struct TControls
{
    QList<QWidget*> Placed; // placed by hand in `window` or in its parts
    QList<QWidget*> Fixed;  // of a fixed width or height, in a layout, showing a text
};

void Collect(QWidget* parent, TControls& controls)
{
    const bool byHand = PlacesChildrenByHand(parent);
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow())
            continue;
        if (byHand)
            controls.Placed.append(child);
        else if ((IsFixedWidth(child) || IsFixedHeight(child)) && ShowsText(child))
            controls.Fixed.append(child);
        if (qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QComboBox*>(child) ||
            qobject_cast<QAbstractItemView*>(child))
            continue;
        Collect(child, controls);
    }
}

// The room a control needs across and down for its text, with what it keeps around the text.
QSizeF Need(const QWidget* control)
{
    QSizeF need(0, 0);
    const auto add = [&](const TTextPlace& place, const QRect& room) {
        need.setWidth(qMax(need.width(), qreal(control->width() - room.width() + place.Size.width())));
        need.setHeight(qMax(need.height(), qreal(control->height() - room.height() + place.Size.height())));
    };
    const auto* label = qobject_cast<const QLabel*>(control);
    if (label && label->wordWrap())
        return need; // its lines wrap in the room it is given
    if (auto place = WidestTextPlaceOf(control))
        add(*place, place->Room);
    // A check box as wide as the style asks for its caption (its focus frame included).
    if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
        need.setWidth(qMax(need.width(), qreal(control->sizeHint().width())));
    // A spin box's text is its field's.
    if (qobject_cast<const QAbstractSpinBox*>(control))
        if (const auto* edit = control->findChild<const QLineEdit*>())
            if (auto place = TextPlaceOf(edit))
                add(*place, place->Room.translated(edit->pos()));
    return need;
}

int Scaled(int value, qreal factor)
{
    return int(std::lround(value * factor));
}

QRect Scaled(const QRect& rect, qreal fx, qreal fy)
{
    const int left = Scaled(rect.x(), fx);
    const int top = Scaled(rect.y(), fy);
    return QRect(left, top, Scaled(rect.x() + rect.width(), fx) - left,
                 Scaled(rect.y() + rect.height(), fy) - top);
}

QFont ProgramFontFor(const QFont& own)
{
    if (qAbs(PointSizeOf(own) - DrawnPointSize) < 0.01) {
        QFont font = QApplication::font();
        font.setBold(own.bold());
        font.setItalic(own.italic());
        font.setUnderline(own.underline());
        font.setStretch(own.stretch());
        return font;
    }
    QFont font = own;
    const qreal ratio = FontRatio();
    if (own.pointSizeF() > 0)
        font.setPointSizeF(own.pointSizeF() * ratio);
    else if (own.pixelSize() > 0)
        font.setPixelSize(Scaled(own.pixelSize(), ratio));
    return font;
}

QJsonArray Rect(const QRect& rect)
{
    return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
}

QString PathOf(const QWidget* widget, const QWidget* window)
{
    QStringList names;
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        QString name = w->objectName();
        if (name.isEmpty()) {
            const QWidget* parent = w->parentWidget();
            const int index = parent ? int(parent->children().indexOf(const_cast<QWidget*>(w))) : 0;
            name =
                QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + QString::number(index);
        }
        names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

QJsonObject Item(const QString& path, const QRect& rect, std::optional<TTextPlace> place,
                 const QPoint& origin, bool focus, const QFontMetrics& metrics)
{
    QJsonObject item{{QStringLiteral("path"), path},
                     {QStringLiteral("rect"), Rect(rect)},
                     {QStringLiteral("focus"), focus}};
    if (place) {
        const QRect room = place->Room.translated(origin);
        item.insert(QStringLiteral("text"), place->Text);
        item.insert(QStringLiteral("room"), Rect(room));
        const QRect text = QStyle::alignedRect(Qt::LeftToRight, place->Alignment, place->Size, room);
        item.insert(QStringLiteral("text_rect"), Rect(text));
        // What the letters cover: from the top of the capitals of the first line to the bottom
        // of the descenders of the last.
        QRect ink = text.adjusted(0, qMax(0, metrics.ascent() - metrics.capHeight()), 0, 0);
        if (!place->Text.contains(QLatin1Char('\n')) &&
            place->Size.width() == metrics.horizontalAdvance(place->Text)) {
            // One line: just what its glyphs cover, around its baseline.
            const QRect glyphs = metrics.tightBoundingRect(place->Text);
            const int baseline = text.top() + (text.height() - metrics.height()) / 2 + metrics.ascent();
            ink =
                QRect(text.left() + glyphs.left(), baseline + glyphs.top(), glyphs.width(), glyphs.height());
        }
        item.insert(QStringLiteral("ink_rect"), Rect(ink));
    }
    return item;
}

// The header sections and the visible cells of a list or grid with plain texts.
void AddViewItems(const QAbstractItemView* view, const QWidget* window, const QString& path,
                  QJsonArray& items)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QHeaderView* header = nullptr;
    if (const auto* tree = qobject_cast<const QTreeView*>(view))
        header = tree->header();
    if (header && header->isVisible()) {
        const QPoint origin = header->mapTo(window, QPoint());
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text = model->headerData(section, Qt::Horizontal).toString();
            const QRect rect(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                             header->height());
            TTextPlace place;
            place.Text = text;
            place.Room = rect; // a caption shows as far as its section's edges
            place.Size = QSize(header->fontMetrics().horizontalAdvance(text), header->fontMetrics().height());
            const QVariant alignment = model->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole);
            place.Alignment =
                alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header->defaultAlignment();
            QJsonObject item = Item(
                path + QStringLiteral("/header/") + QString::number(section), rect.translated(origin),
                text.isEmpty() ? std::nullopt : std::optional(place), origin, false, header->fontMetrics());
            item.insert(QStringLiteral("cell"), true);
            items.append(item);
        }
    }
    const QWidget* viewport = view->viewport();
    const QPoint origin = viewport->mapTo(window, QPoint());
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QRect rect = view->visualRect(index);
            if (rect.isEmpty() || !viewport->rect().intersects(rect) ||
                (header && header->isSectionHidden(column)))
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || !index.data(Qt::DecorationRole).isNull())
                continue;
            const QVariant ownFont = index.data(Qt::FontRole);
            const QFontMetrics metrics(ownFont.isValid() ? ownFont.value<QFont>() : view->font());
            TTextPlace place;
            place.Text = text;
            place.Room = rect.adjusted(margin, 0, -margin, 0);
            place.Size = QSize(metrics.horizontalAdvance(text), metrics.height());
            QJsonObject item = Item(path + QStringLiteral("/cell/%1/%2").arg(row).arg(column),
                                    rect.translated(origin), place, origin, false, metrics);
            item.insert(QStringLiteral("cell"), true);
            items.append(item);
        }
}

void WriteReport(QWidget* window, const QString& file)
{
    QJsonArray items;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (widget->isWindow() || widget->window() != window || !widget->isVisibleTo(window))
            continue;
        const QString path = PathOf(widget, window);
        const QPoint origin = widget->mapTo(window, QPoint());
        const std::optional<TTextPlace> place = TextPlaceOf(widget);
        const bool focus = widget->focusPolicy() != Qt::NoFocus && widget->isEnabled();
        if (place || focus)
            items.append(
                Item(path, QRect(origin, widget->size()), place, origin, focus, widget->fontMetrics()));
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
            AddViewItems(view, window, path, items);
    }
    const QJsonObject record{
        {QStringLiteral("title"), window->windowTitle()},
        {QStringLiteral("class"), QString::fromLatin1(window->metaObject()->className())},
        {QStringLiteral("size"), QJsonArray{window->width(), window->height()}},
        {QStringLiteral("font"), QApplication::font().toString()},
        {QStringLiteral("items"), items}};
    QFile out(file);
    if (out.open(QIODevice::Append))
        out.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n');
}

class TLayoutReporter : public QObject
{
public:
    explicit TLayoutReporter(QString file) : QObject(qApp), FFile(std::move(file)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            QPointer<QWidget> window = static_cast<QWidget*>(watched);
            // Once the window has taken its texts and the window manager its place.
            QTimer::singleShot(300, this, [this, window] {
                if (window && window->isVisible())
                    WriteReport(window, FFile);
            });
        }
        return false;
    }

private:
    QString FFile;
};

} // namespace

void ChooseProgramFont()
{
    // Before the program sets its own, the application's font is the desktop's.
    const qreal desktop = PointSizeOf(QGuiApplication::font());
    QFont font = DrawnFont();
    if (desktop > LargestDefaultPointSize)
        font.setPointSizeF(desktop);
    QApplication::setFont(font);
    DrawnFontInUse = font.pointSizeF() == DrawnPointSize && LogicalDpi() == StandardDpi;
}

bool IsDrawnFont()
{
    return DrawnFontInUse;
}

void FitToFont(QWidget* window)
{
    // Fonts of their own (the 8 points the window was drawn with, a title's larger one).
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    QList<QLabel*> asLargeAsTheirText;
    for (QWidget* widget : all)
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && !label->wordWrap() && label->pixmap().isNull() && label->size() == label->sizeHint())
            asLargeAsTheirText.append(label);
    if (!DrawnFontInUse)
        for (QWidget* widget : all)
            if (widget->testAttribute(Qt::WA_SetFont))
                widget->setFont(ProgramFontFor(widget->font()));

    TControls controls;
    Collect(window, controls);
    const qreal ratio = qMax<qreal>(1, FontRatio());
    qreal fx = ratio;
    // Lines stacked as closely as the drawn font's lines were stay apart in whole pixels, also
    // where the language's letters come from a font with taller lines (Japanese, Chinese), in
    // which the drawn font itself resolves to that font.
    qreal drawnLine = QFontMetrics(DrawnFont()).height();
    if (WrittenInTallerLines())
        drawnLine = qMin<qreal>(drawnLine, DrawnLineHeight);
    const qreal lines =
        qreal(QFontMetrics(QApplication::font()).height()) / (drawnLine * LogicalDpi() / StandardDpi);
    qreal fy = qMax(ratio, lines);
    for (const QWidget* control : controls.Placed + controls.Fixed) {
        if (!control->isVisibleTo(window) || control->width() <= 0 || control->height() <= 0)
            continue;
        const QSizeF need = Need(control);
        const bool label = asLargeAsTheirText.contains(control);
        if (!label && (controls.Placed.contains(control) || IsFixedWidth(control)))
            fx = qMax(fx, need.width() / control->width());
        if (controls.Placed.contains(control) || IsFixedHeight(control))
            fy = qMax(fy, need.height() / control->height());
    }
    // With the drawn font, a window keeps its drawn geometry to the pixel under English, and
    // under a translation while its texts fit; a longer text widens it as a larger font would.
    if (DrawnFontInUse && (!Translated() || (fx <= 1 && fy <= 1)))
        return;

    for (QWidget* control : controls.Placed) {
        const QRect place = Scaled(control->geometry(), fx, fy);
        if (IsFixedWidth(control) || IsFixedHeight(control))
            control->setFixedSize(place.size());
        control->setGeometry(place);
    }
    for (QWidget* control : controls.Fixed) {
        if (IsFixedWidth(control))
            control->setFixedWidth(Scaled(control->minimumWidth(), fx));
        if (IsFixedHeight(control))
            control->setFixedHeight(Scaled(control->minimumHeight(), fy));
    }
    for (QLabel* label : asLargeAsTheirText)
        label->resize(label->sizeHint());
    // The columns of lists and grids that do not size themselves.
    for (QHeaderView* header : window->findChildren<QHeaderView*>()) {
        if (header->orientation() != Qt::Horizontal)
            continue;
        for (int section = 0; section < header->count(); ++section) {
            const QHeaderView::ResizeMode mode = header->sectionResizeMode(section);
            if (mode == QHeaderView::Fixed || mode == QHeaderView::Interactive)
                header->resizeSection(section, Scaled(header->sectionSize(section), fx));
        }
    }
    // A fixed header or tool bar height (the main window's) is among the fixed controls; the
    // window itself last.
    const QSize size(Scaled(window->width(), fx), Scaled(window->height(), fy));
    if (IsFixedWidth(window) && IsFixedHeight(window))
        window->setFixedSize(size);
    else {
        if (!window->minimumSize().isEmpty())
            window->setMinimumSize(Scaled(window->minimumWidth(), fx), Scaled(window->minimumHeight(), fy));
        window->resize(size);
    }
}

int DateColumnWidth(const QWidget* view, const QString& format, int least)
{
    const QFontMetrics metrics = view->fontMetrics();
    const QLocale locale = QLocale::c();
    int widest = 0;
    // Every month (its name may be in the format) on a two-digit day, in a year of four digits.
    for (int month = 1; month <= 12; ++month)
        for (int day : {22, 28})
            widest =
                qMax(widest, metrics.horizontalAdvance(locale.toString(QDate(2028, month, day), format)));
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return qMax(least, widest + 2 * margin + 2);
}

void ReportLayoutsWhenAsked()
{
    const QString file = qEnvironmentVariable("TASKWICK_LAYOUT_REPORT");
    if (file.isEmpty())
        return;
    qApp->installEventFilter(new TLayoutReporter(file));
}

} // namespace Fonts
